#include "dialogs/StandInForms.h"

#include "controls/LevelSegments.h"

namespace {
QString DbText(int level)
{
    return QString::asprintf("%4d dB", level);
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
TOLVEN_STAND_IN(TfmRvb, TMirrorStandInForm, "fmRvb", "SID_EFFECT_TITLE", nullptr)
TOLVEN_STAND_IN(TfmAec, TMirrorStandInForm, "fmAec", "SID_AEC_TITLE", nullptr)

#undef TOLVEN_STAND_IN

void TfmTest::ShowTestSignal(int kind, int sineIndex)
{
    static const char* const kRadios[] = {"rbAnalogIn", "rbPinkNoise", "rbWhiteNoise", "rbSineWave"};
    for (int i = 0; i < 4; ++i)
        Show(QLatin1String(kRadios[i]), i == kind);
    Show(QStringLiteral("cbSineFreq"), sineIndex);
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
