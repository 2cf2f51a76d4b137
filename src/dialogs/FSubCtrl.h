#pragma once

// The sub controls of the input side and the output side: a volume in
// percent, a mute and the selected channels of each. The dialog keeps its
// own copy of both records; the controls follow it at each show, and every
// change goes at once to the main window.

#include "model/UnitImage.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/Form.h"

#include <array>
#include <cstdint>

class GroupCtrlHost;

class TfmSubCtrl : public TForm
{
    Q_OBJECT

public:
    explicit TfmSubCtrl(GroupCtrlHost& host, QWidget* parent = nullptr);

    // side 0 inputs, 1 outputs: volume (low byte), mute, select mask; others
    // are ignored.
    void SetSubCtrlRecord(int side, std::uint32_t record);
    std::uint32_t SubCtrlRecord(int side) const;

    template <class T>
    T* Find(const QString& name) const
    {
        return m_controls.Find<T>(name);
    }

    void FormShow() override;
    void isInSubCtrlVolChange(QObject* sender);
    void rzbInSubCtrlMuteClick(QObject* sender);
    void rzbInSubCtrlSelAClick(QObject* sender);

private:
    void BuildSide(int side, const QRect& geometry);
    void ShowVolumeText(int side);
    LSubCtrlRecord& Record(int side) { return side == 0 ? FInSubCtrl : FOutSubCtrl; }

    GroupCtrlHost& m_host;
    ControlRegistry m_controls;
    std::uint32_t FUpdatingControls = 0;
    LSubCtrlRecord FInSubCtrl{100, 0, 0};
    LSubCtrlRecord FOutSubCtrl{100, 0, 0};
};
