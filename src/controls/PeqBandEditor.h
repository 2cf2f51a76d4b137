#pragma once

#include "platform/TColor.h"
#include "platform/widgets/MouseShift.h"
#include "platform/widgets/UpDown.h"

#include <QGroupBox>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class ExitEdit;
class ShapeFrame;
class DropDownList;
class ColorButton;
class QCheckBox;
class QLabel;

// The parametric-EQ band editor: one row per band with frequency, Q and gain
// boxes, a type list and a bypass control. Values live as positions of the
// rows' spinners on the unit's grids; every change is reported through
// OnChange with the editor as sender, and the owner reads the current row back.
//
// One implementation serves three editors: TMyPEQAllpassBandPassStop (nine
// types), TMyPEQGain (five types) and the older TMyPEQ, which differs in its
// layout, controls, gain steps and entry rules. Each subclass makes public
// what its editor offers.
class PeqBandEditor : public QGroupBox
{
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(QObject* sender)>;
    using TEditMouseDownEvent =
        std::function<void(QObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
    using TPeqTypeMouseWheelEvent = std::function<void(QObject* sender, TShiftState shift, int wheelDelta,
                                                       QPoint mousePos, bool& handled)>;

    // The font colour of the selected row's boxes and a bypassed band's button.
    static constexpr TColor kSelectedFontColor = 0x00B000;
    static constexpr TColor kBypassedColor = 0x8080FF;
    // Row r's number takes entry r mod 14, as band r's handle on a plot.
    static const std::array<TColor, 14> RowNumberColours;

    ~PeqBandEditor() override;

    // The channel the owner shows in this editor (0 inputs, 26 outputs, 24 Aux, 25 Eff).
    int Tag = 0;

    // Value interface; band is the row, 0 .. RowCapacity() - 1 (others are ignored).
    double GetFreqValue(int band) const;
    double GetQValue(int band) const;
    double GetGainValue(int band) const;
    int GetTypeValue(int band) const;
    bool GetBypassValue(int band) const;
    void SetFreqValue(int band, double freqHz);
    void SetQValue(int band, double qIndex);
    void SetGainValue(int band, double gainDb);
    void SetTypeValue(int band, int type);
    void SetBypassValue(int band, bool bypass);

    int ChannelNumber() const { return FChannelNumber; }
    void SetChannelNumber(int rows);

    int GetNowIndex() const { return FNowIndex; }
    void SetNowIndex(int row);
    void SetColor(int row, TColor color);

    // Lays the rows out when the size changed since the last layout.
    void RePaint();

    // Raises OnChange (after bringing the bypass colours up to date).
    virtual void Change();

    TNotifyEvent OnChange;

    int RowCapacity() const { return static_cast<int>(FFrequencyEdit.size()); }
    int TypeCount() const { return static_cast<int>(FEqTypeString.size()); }
    double CurFrequency() const { return FCurFrequency; }
    double CurGain() const { return FCurGain; }

    // The row controls, for the owner's band buttons and for tests.
    ExitEdit* FrequencyEdit(int row) const { return FFrequencyEdit.at(static_cast<std::size_t>(row)); }
    ExitEdit* QfactorEdit(int row) const { return FQfactorEdit.at(static_cast<std::size_t>(row)); }
    ExitEdit* GainEdit(int row) const { return FGainEdit.at(static_cast<std::size_t>(row)); }
    UpDown* FrequencyUpDown(int row) const { return FFrequencyUpDown.at(static_cast<std::size_t>(row)); }
    UpDown* QfactorUpDown(int row) const { return FQfactorUpDown.at(static_cast<std::size_t>(row)); }
    UpDown* GainUpDown(int row) const { return FGainUpDown.at(static_cast<std::size_t>(row)); }
    ShapeFrame* FrequencyFrame(int row) const;
    DropDownList* PeqType(int row) const { return FPeqType.at(static_cast<std::size_t>(row)); }
    ColorButton* ByPassButton(int row) const;
    QCheckBox* ByPassCheck(int row) const;
    QLabel* NumberLabel(int row) const { return FNumberLabel.at(static_cast<std::size_t>(row)); }
    QLabel* TitleLabel(int index) const { return FTitleLabel.at(static_cast<std::size_t>(index)); }
    int TitleLabelCount() const { return static_cast<int>(FTitleLabel.size()); }

protected:
    struct Variant {
        int rows;
        QSize size;
        QStringList typeNames;
        bool legacy; // the older design of TMyPEQ
    };
    PeqBandEditor(const Variant& variant, QWidget* parent);

    void SetEqParamValue(int band, double freqHz, double qIndex, double gainDb, int type, bool bypass);

    bool UpdownVisable() const { return FUpdownVisable; }
    void SetUpdownVisable(bool visible);
    bool TitleVisable() const { return FTitleVisable; }
    void SetTitleVisable(bool visible);
    int TopBottomSpace() const { return FTopBottomSpace; }
    void SetTopBottomSpace(int pixels) { FTopBottomSpace = pixels; }
    TColor LabelColor() const { return FLabelColor; }
    void SetLabelColor(TColor color);
    TColor EditBackColor() const { return FEditBackColor; }
    void SetEditBackColor(TColor color);
    TColor BypassBackColor() const { return FBypassBackColor; }
    void SetBypassBackColor(TColor color);

    void SetEqTypeString(const QString& text, int index);
    void SetBypassString(const QString& text);
    void ChangeLanguage();

    TEditMouseDownEvent OnEditMouseDown;
    TPeqTypeMouseWheelEvent OnPeqTypeMouseWheel;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createRow(int r);
    void layOut(int width, int height);
    void layOutLegacy(int width, int height);
    bool validRow(int band) const { return band >= 0 && band < RowCapacity(); }
    void makeCurrent(int row);
    void finishRowEdit(int row);
    void finishSpinnerClick(UpDown* spinner);
    void setFrequencyPosition(int row, int position);
    int gainPosition(int row) const;
    double gainStep() const;
    double qOfPosition(int position) const;
    void showGainPosition(int row);
    void fitTypeNames(int row);

    // Row handlers.
    void FrequencyExit(QObject* sender);
    void FrequencyKeyDown(QObject* sender, std::uint16_t& key, TShiftState shift);
    void FrequencyUpDownClick(QObject* sender, UpDown::TUDBtnType button);
    void QfactorExit(QObject* sender);
    void QfactorKeyDown(QObject* sender, std::uint16_t& key, TShiftState shift);
    void QfactorUpDownClick(QObject* sender, UpDown::TUDBtnType button);
    void GainExit(QObject* sender);
    void GainKeyDown(QObject* sender, std::uint16_t& key, TShiftState shift);
    void GainUpDownClick(QObject* sender, UpDown::TUDBtnType button);
    void PeqTypeChange(QObject* sender);
    void PeqTypeMouseWheel(QObject* sender, TShiftState shift, int wheelDelta, QPoint mousePos,
                           bool& handled);
    void ByPassClick(QObject* sender);
    void EditMouseDown(QObject* sender, TMouseButton button, TShiftState shift, int x, int y);

    const bool legacy_;
    std::vector<QLabel*> FTitleLabel;
    std::vector<ExitEdit*> FFrequencyEdit;
    std::vector<ExitEdit*> FGainEdit;
    std::vector<ExitEdit*> FQfactorEdit;
    std::vector<QLabel*> FNumberLabel;
    std::vector<UpDown*> FFrequencyUpDown;
    std::vector<ShapeFrame*> FFrequencyFrame;
    std::vector<UpDown*> FGainUpDown;
    std::vector<ShapeFrame*> FGainFrame;
    std::vector<UpDown*> FQfactorUpDown;
    std::vector<ShapeFrame*> FQfactorFrame;
    std::vector<DropDownList*> FPeqType;
    std::vector<ColorButton*> FByPass;
    std::vector<QCheckBox*> FByPassCheck;
    std::vector<bool> FBypassState;
    double FCurGain = 0.0;
    double FCurFrequency = 1000.0;
    bool FTitleVisable = false;
    bool FUpdownVisable = false;
    int FTopBottomSpace = 15;
    int FChannelNumber;
    TColor FLabelColor = colors::clBlack;
    TColor FEditBackColor = colors::clWindow;
    TColor FBypassBackColor = colors::clWindow;
    int FLastWidth = 0;
    int FLastHeight = 0;
    int FNowIndex = 0;
    int FPrevIndex = 0;
    QStringList FEqTypeString;
    QString FBypassString;
    TColor FNormalFontColor = colors::clWindowText;
};
