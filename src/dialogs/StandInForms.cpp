#include "dialogs/StandInForms.h"

namespace {
QString Numbered(const char* stem, int input)
{
    return QLatin1String(stem) + QString::asprintf("%02d", input + 1);
}

QString Lettered(const char* stem, int input)
{
    return QLatin1String(stem) + QChar(u'A' + input);
}

bool IsInput(int input)
{
    return input >= 0 && input < 16;
}
} // namespace

// name, title key (or null) and fixed title of each stand-in
#define TOLVEN_STAND_IN(Class, Base, form, key, fixed)                                                                 \
    Class::Class(DialogTextHost& host, QWidget* parent)                                                                \
        : Base(host, form, key, fixed, parent)                                                                         \
    {                                                                                                                  \
    }

TOLVEN_STAND_IN(TfmRs232Code, TStandInForm, "fmRs232Code", "SID_RS232_CODE", nullptr)
TOLVEN_STAND_IN(TfmRs232CodeEnglish, TStandInForm, "fmRs232CodeEnglish", "SID_RS232_CODE", nullptr)
TOLVEN_STAND_IN(TfmRs232Cmd, TStandInForm, "fmRs232Cmd", nullptr, "232通讯协议代码")
TOLVEN_STAND_IN(TfmRs232CmdEnglish, TStandInForm, "fmRs232CmdEnglish", nullptr, "RS232 Remote Control Code")
TOLVEN_STAND_IN(TfmLinkSel, TStandInForm, "fmLinkSel", "SID_LINK_TITLE", nullptr)
TOLVEN_STAND_IN(TfmSubCtrl, TStandInForm, "fmSubCtrl", "SID_SUB_CTRL_TITLE", nullptr)
TOLVEN_STAND_IN(TfmGroupCtrl, TStandInForm, "fmGroupCtrl", "SID_GROUP_CTRL_TITLE", nullptr)
TOLVEN_STAND_IN(TfmComp, TMirrorStandInForm, "fmComp", "SID_COMP_TITLE", nullptr)
TOLVEN_STAND_IN(TfmAutoMix, TMirrorStandInForm, "fmAutoMix", "SID_AUTOMIX_TITLE", nullptr)
TOLVEN_STAND_IN(TfmCamera, TMirrorStandInForm, "fmCamera", "SID_CAMERA_TITLE", nullptr)

#undef TOLVEN_STAND_IN

void TfmLinkSel::ShowLinkMask(int channel, std::uint16_t linkWord)
{
    if (channel >= 0 && channel < int(m_linkWords.size()))
        m_linkWords[std::size_t(channel)] = linkWord;
}

std::uint16_t TfmLinkSel::LinkMask(int channel) const
{
    return channel >= 0 && channel < int(m_linkWords.size()) ? m_linkWords[std::size_t(channel)] : 0;
}

void TfmSubCtrl::SetSubCtrlRecord(int side, std::uint32_t record)
{
    if (side == 0 || side == 1)
        m_records[std::size_t(side)] = record;
}

std::uint32_t TfmSubCtrl::SubCtrlRecord(int side) const
{
    return side == 0 || side == 1 ? m_records[std::size_t(side)] : 0;
}

void TfmGroupCtrl::SetGroupRecord(int group, std::uint32_t head, std::uint16_t danteMembers)
{
    if (group >= 0 && group < int(m_records.size()))
        m_records[std::size_t(group)] = {head, danteMembers};
}

std::pair<std::uint32_t, std::uint16_t> TfmGroupCtrl::GroupRecord(int group) const
{
    return group >= 0 && group < int(m_records.size()) ? m_records[std::size_t(group)]
                                                       : std::pair<std::uint32_t, std::uint16_t>{};
}

void TfmComp::ShowCompRecord(const LCompRecord& record)
{
    Show(QStringLiteral("isThreshold"), int(record.threshold) - 180);
    Show(QStringLiteral("isAttack"), record.attack);
    Show(QStringLiteral("isRelease"), record.release);
    Show(QStringLiteral("isRatio"), record.ratio);
}

void TfmComp::SetCompLed(bool active)
{
    Show(QStringLiteral("ilrCompLed"), active);
}

void TfmAutoMix::SetInputWeight(int input, int word)
{
    if (IsInput(input))
        Show(Numbered("kbDuganWeightIn", input), word - 280);
}

void TfmAutoMix::SetInputLevel(int input, int level)
{
    if (IsInput(input))
        Show(Numbered("pbLevelIn", input), m_record.word4 != 0 ? level + 20 : -100);
}

void TfmAutoMix::ShowAuxGain(int gainCode)
{
    Show(QStringLiteral("isGainAux"), gainCode - 280);
}

void TfmAutoMix::ShowDugan()
{
    const bool automatic = m_record.ratio == 0;
    Show(QStringLiteral("isDuganTime"), m_record.sampleTime);
    Show(QStringLiteral("rzbDuganAuto"), automatic);
    Show(QStringLiteral("isDuganRatio.Enabled"), !automatic);
    if (!automatic)
        Show(QStringLiteral("isDuganRatio"), m_record.ratio);
}

void TfmCamera::SetInputLed(int input, bool on)
{
    if (IsInput(input))
        Show(Lettered("iledIn", input), on && (m_params.inputMask >> input & 1) != 0);
}

void TfmCamera::ShowParams(int cameraDefault)
{
    Show(QStringLiteral("isThreshold"), int(m_params.threshold) - 180);
    Show(QStringLiteral("isAttack"), m_params.attack);
    Show(QStringLiteral("isRelease"), m_params.release);
    Show(QStringLiteral("rzcCameraDefault"), cameraDefault - 1);
}

void TfmCamera::ShowCameraPosition(int input)
{
    Show(QStringLiteral("lbCameraPos"), input == 0 ? QStringLiteral("None") : QStringLiteral("In%1").arg(input));
}

