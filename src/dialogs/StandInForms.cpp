#include "dialogs/StandInForms.h"

#include "controls/LevelSegments.h"

namespace {
QString Numbered(const char* stem, int input)
{
    return QLatin1String(stem) + QString::asprintf("%02d", input + 1);
}

QString Lettered(const char* stem, int input)
{
    return QLatin1String(stem) + QChar(u'A' + input);
}

QString DbText(int level)
{
    return QString::asprintf("%4d dB", level);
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

TOLVEN_STAND_IN(TfmChNameList, TStandInForm, "fmChNameList", "SID_CH_NAME_LIST", nullptr)
TOLVEN_STAND_IN(TfmCopy, TStandInForm, "fmCopy", "SID_COPY_TITLE", nullptr)
TOLVEN_STAND_IN(TfmPhantomPotent, TStandInForm, "fmPhantomPotent", nullptr, "Phantom and  Potentiometer Control")
TOLVEN_STAND_IN(TfmChannelName, TStandInForm, "fmChannelName", "SID_CH_NAME", nullptr)
TOLVEN_STAND_IN(TfmTest, TStandInForm, "fmTest", "SID_TEST_TITLE", nullptr)
TOLVEN_STAND_IN(TfmLinkSel, TStandInForm, "fmLinkSel", "SID_LINK_TITLE", nullptr)
TOLVEN_STAND_IN(TfmRvb, TMirrorStandInForm, "fmRvb", "SID_EFFECT_TITLE", nullptr)
TOLVEN_STAND_IN(TfmSubCtrl, TStandInForm, "fmSubCtrl", "SID_SUB_CTRL_TITLE", nullptr)
TOLVEN_STAND_IN(TfmGroupCtrl, TStandInForm, "fmGroupCtrl", "SID_GROUP_CTRL_TITLE", nullptr)
TOLVEN_STAND_IN(TfmComp, TMirrorStandInForm, "fmComp", "SID_COMP_TITLE", nullptr)
TOLVEN_STAND_IN(TfmAutoMix, TMirrorStandInForm, "fmAutoMix", "SID_AUTOMIX_TITLE", nullptr)
TOLVEN_STAND_IN(TfmCamera, TMirrorStandInForm, "fmCamera", "SID_CAMERA_TITLE", nullptr)
TOLVEN_STAND_IN(TfmAec, TMirrorStandInForm, "fmAec", "SID_AEC_TITLE", nullptr)

#undef TOLVEN_STAND_IN

void TfmTest::ShowTestSignal(int kind, int sineIndex)
{
    static const char* const kRadios[] = {"rbAnalogIn", "rbPinkNoise", "rbWhiteNoise", "rbSineWave"};
    for (int i = 0; i < 4; ++i)
        Show(QLatin1String(kRadios[i]), i == kind);
    Show(QStringLiteral("cbSineFreq"), sineIndex);
}

void TfmLinkSel::ShowLinkMask(int channel, std::uint16_t linkWord)
{
    if (channel >= 0 && channel < int(m_linkWords.size()))
        m_linkWords[std::size_t(channel)] = linkWord;
}

std::uint16_t TfmLinkSel::LinkMask(int channel) const
{
    return channel >= 0 && channel < int(m_linkWords.size()) ? m_linkWords[std::size_t(channel)] : 0;
}

void TfmRvb::ShowFaders(int effectVolume)
{
    Show(QStringLiteral("isEchoGain"), m_echo.gain);
    Show(QStringLiteral("isEchoRepeat"), m_echo.repeat);
    Show(QStringLiteral("isEchoDelay"), m_echo.delay);
    Show(QStringLiteral("isEchoPreDelay"), m_echo.preDelay);
    Show(QStringLiteral("isRvbGain"), m_reverb.gain);
    Show(QStringLiteral("isRvbReflect"), m_reverb.reflect);
    Show(QStringLiteral("isRvbTime"), m_reverb.time);
    Show(QStringLiteral("isRvbPreDelay"), m_reverb.preDelay);
    Show(QStringLiteral("isEffectVol"), effectVolume);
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

void TfmAec::ShowAecParams(const std::array<std::uint8_t, 6>& bytes)
{
    Show(QStringLiteral("isAecGainInput"), -int(bytes[0]));
    Show(QStringLiteral("isAecGainOutput"), -int(bytes[1]));
    Show(QStringLiteral("isAecGainVcsIn"), int(bytes[2]) - 2);
    Show(QStringLiteral("isAecGainVcsOut"), 1 - int(bytes[3]));
    for (int i = 0; i < 5; ++i)
        Show(QStringLiteral("rzbAecLevel%1").arg(i), bytes[4] == i);
}

void TfmAec::ShowAecLevels(int micIn, int vcsIn, int aecOut, int spkOut)
{
    // The bars light by the 9-segment rule, some with the level shifted.
    const auto bar = [](int level) { return LevelToSegments(level, MeterThresholds, 9); };
    Show(QStringLiteral("lbMic0Level"), DbText(micIn));
    Show(QStringLiteral("pbAecLevelInput"), bar(micIn - 6));
    Show(QStringLiteral("lbSpkOutLevel"), DbText(spkOut));
    Show(QStringLiteral("pbAecLevelOutput"), bar(spkOut));
    Show(QStringLiteral("lbLineInLevel"), DbText(vcsIn));
    Show(QStringLiteral("pbAecLevelVcsIn"), bar(vcsIn - 6));
    Show(QStringLiteral("lbLineOutLevel"), DbText(aecOut));
    Show(QStringLiteral("pbAecLevelVcsOut"), bar(aecOut + 6));
}

void TfmAec::ClearAecBars()
{
    for (const char* bar : {"pbAecLevelInput", "pbAecLevelVcsIn", "pbAecLevelVcsOut", "pbAecLevelOutput"})
        Show(QLatin1String(bar), 0);
}

void TfmAec::ShowReadData(std::uint16_t value)
{
    Show(QStringLiteral("lbReadData"), QString::asprintf("%04x", unsigned(value)));
}
