#pragma once

// The group controls: four input groups and four output groups, each with a
// volume in percent, a mute and its member channels (analogue and Dante).
// The dialog keeps its own copy of the eight records; the controls follow
// it at each show, and every change goes at once to the main window.

#include "model/UnitImage.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/Form.h"

#include <array>
#include <cstdint>
#include <utility>

class GroupCtrlHost;

class TfmGroupCtrl : public TForm
{
    Q_OBJECT

public:
    explicit TfmGroupCtrl(GroupCtrlHost& host, QWidget* parent = nullptr);

    // group 0-7: the record's first four bytes (volume, mute, member mask in
    // the high 16 bits) and its Dante member mask; others are ignored.
    void SetGroupRecord(int group, std::uint32_t head, std::uint16_t danteMembers);
    std::pair<std::uint32_t, std::uint16_t> GroupRecord(int group) const;

    template <class T>
    T* Find(const QString& name) const
    {
        return m_controls.Find<T>(name);
    }
    // "InA".."InD" for groups 0-3, "Out1".."Out4" for 4-7.
    static QString GroupSuffix(int group);

    void FormShow() override;
    void isGroupCtrlVolInAChange(QObject* sender);
    void rzbGroupCtrlMuteInAClick(QObject* sender);
    void rzbGroupCtrlSel01InAClick(QObject* sender);

private:
    void BuildGroup(int group, const QRect& geometry);
    void ShowVolumeText(int group);

    GroupCtrlHost& m_host;
    ControlRegistry m_controls;
    std::uint32_t FUpdatingControls = 0;
    std::array<LGroupCtrlRecord, 8> FGroupRecords{};
};
