#pragma once

// The RS-232 control code calculator: the user picks a command, a unit ID and
// its parameters and reads the 9-byte remote-control frame as 18 hex digits.
// It sends nothing and reads nothing of the editor. The text shown in
// edRemoteCtrl is the working value: each picker rewrites only its digits.
// One implementation; the English and the Chinese form differ in captions.

#include "dialogs/Rs232CmdTable.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/Form.h"

#include <array>

class DropDownList;
class Image;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

class TRs232Calculator : public TForm
{
    Q_OBJECT

public:
    Image* imLinkSelIn = nullptr;
    QGroupBox* gbCommand = nullptr;
    QLabel* lbType = nullptr;
    DropDownList* cbType = nullptr;
    QLabel* lbId = nullptr;
    DropDownList* cbId = nullptr;
    QGroupBox* gbParameter = nullptr;
    QLabel* lbValue1 = nullptr;
    QLabel* lbValue2 = nullptr;
    QLabel* lbValue3 = nullptr;
    QFrame* gbMatrix = nullptr;
    QFrame* gbMatrixOut = nullptr;
    QFrame* gbExtraMatrix = nullptr;
    QLabel* lbRemoteCtrl = nullptr;
    QLineEdit* edRemoteCtrl = nullptr;

    // Every named control of the form (pickers, boxes, panels, labels).
    template <class T>
    T* Find(const QString& name) const
    {
        return m_controls.Find<T>(name);
    }
    DropDownList* Picker(const QString& name) const;
    // The picker in front in value row 1-3.
    DropDownList* ShownPicker(int valueRow) const;
    int ChannelMask() const { return FChannelMask; }
    rs232::Captions CaptionSet() const { return m_captions; }

    void FormShow() override {}
    void cbTypeChange();
    void cbIdChange();
    void cb1FactoryUserSelChange();
    void cb1InOutSelChange();
    void cb1InOutAuxSelChange();
    void cb1InChannelSelChange();
    void cb1OutChannelSelChange();
    void cb1AuxEffSelChange();
    void cb1AuxCameraMixEffSelChange();
    void cb1GroupSelChange();
    void cb1GroupSelMatrixChange();
    void cb1GroupSelInChange();
    void cb2PresetSelChange();
    void cb2InChSelChange();
    void cb2OutChSelChange();
    void cb2InChAuxEffSelChange();
    void cb2InChFbqSelChange();
    void cb2VolumeChange();
    void cb2GainChange();
    void cb2IncDecSelChange();
    void cb2MuteSelChange();
    void cb2CameraMixEffChange();
    void cb2AuxCameraMixEffSelChange();
    void cb3IncDecSelChange();
    void cb3MuteSelChange();
    void cb3OnOffSelChange();
    void cb3LevelSelChange();
    // The channel boxes: input and output boxes, and the Dante-input boxes.
    void ckb2In1Click(QObject* sender);
    void ckb2In17Click(QObject* sender);

protected:
    TRs232Calculator(rs232::Captions captions, const char* formName, QWidget* parent);

private:
    void BuildCommandGroup();
    void BuildParameterGroup();
    void BuildPanels();
    QCheckBox* AddBox(QFrame* panel, const QString& name, const QString& caption, int tag, int slot);
    void Register(QObject* control);

    // Brings a picker (null: its row's blank one) to the front of its row.
    void ShowPicker(int valueRow, const char* name);
    void ResetPickers(std::initializer_list<const char*> names);
    // The picker's value (index + offset) into its field.
    void WritePicker(const char* name);
    void WriteCode(rs232::Field field, int value);
    int Index(const char* name) const;
    int Row() const;
    void ClearBoxes(std::initializer_list<QFrame*> panels);

    const rs232::Captions m_captions;
    ControlRegistry m_controls;
    std::array<QStackedWidget*, 3> m_valueRows{};
    int FChannelMask = 0;
    bool FUpdatingChecks = false;
};
