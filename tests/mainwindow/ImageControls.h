#pragma once

// A crafted parameter image with its own value in every family, and the check
// that the window's controls show the image it holds, control by control.

#include "controls/MyPEQAllpassBandPassStop.h"
#include "mainwindow/FMain.h"
#include "model/GridConvert.h"
#include "model/Lunitcontrol.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/UpDown.h"

#include <gtest/gtest.h>

#include <vector>

namespace imagecontrols {

inline QChar Letter(int index)
{
    return QChar(char16_t(u'A' + index));
}

// What a channel copy carries: an input's record after its name, up to its
// link word.
inline ByteVector CopiedSettings(const std::uint8_t* image, int channel)
{
    const std::uint8_t* record = image + img::RecordOffset(channel);
    return ByteVector(record + img::in::kPhantom, record + img::in::kLink);
}

// Variant k of the image: every value in range, none the default, and each
// variant's values differ from the other variants'. Every channel is its
// own group, so each keeps its own values. Hold the fill around it.
inline void Craft(LUnitControl& u, int k)
{
    for (int c = 0; c < 16; ++c)
        u.SetLink(c, std::uint16_t(1u << c));
    for (int c = 26; c < 34; ++c)
        u.SetLink(c, std::uint16_t(1u << (c - 26)));
    for (int c : {24, 25}) {
        for (int b = 0; b < 5; ++b)
            u.SetPeqBand(c, b,
                         LPeqBand{.gain = std::uint16_t(130 + 6 * k + b + (c - 24) * 3),
                                  .frequency = std::uint16_t(60 + 17 * k + 9 * b + c),
                                  .q = std::uint8_t(12 + 5 * k + b + (c - 24) * 2)},
                         false);
        u.SetGain(c, std::uint16_t(300 + 7 * k + c));
    }
    for (int c = 0; c < 42; ++c) {
        if (c == 24 || c == 25)
            continue;
        u.SetGain(c, std::uint16_t(100 + 9 * k + c));
        if (c < 16 || (c >= 26 && c < 34))
            for (int b = 0; b < 5; ++b)
                u.SetPeqBand(c, b,
                             LPeqBand{.gain = std::uint16_t(110 + 4 * k + b),
                                      .frequency = std::uint16_t(40 + 11 * k + 7 * b + c % 8),
                                      .q = std::uint8_t(20 + 3 * k + b)},
                             false);
        if (c < 16)
            u.SetGate(c, LGateRecord{std::uint16_t(10 + k), std::uint16_t(100 + k), std::uint16_t(20 + k),
                                     std::uint16_t(30 + 5 * k + c)});
        if (c >= 26) {
            u.SetComp(c, LCompRecord{std::uint16_t((k + c) % 15), std::uint16_t(30 + k), std::uint16_t(200 + k),
                                     std::uint16_t(90 + 3 * k + c % 8)});
            u.SetDelay(c, std::uint16_t(500 * k + 37 * (c - 26)));
            u.SetHighPass(c, LCutFilter{std::uint16_t(1 + (k + c) % 10), std::uint16_t(20 + 13 * k + c % 8)});
            for (int source = 0; source < 26; ++source)
                u.SetMix(c, source, std::uint16_t((31 * k + 7 * source + c) % 281));
        }
    }
}

// The controls show the image the window holds: the band editors' rows, the
// Aux and Eff side faders of their first band, and the faders, up-downs and
// cut filters of every channel.
inline void ExpectShowsImage(TfmMain& w)
{
    const LUnitControl& u = w.UnitControl();
    auto bar = [&](const QString& name) {
        auto* found = w.Find<TrackBar>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found != nullptr ? found->Position() : INT_MIN;
    };
    // The shared editor of the selected channel's kind shows that channel.
    std::vector<std::pair<const char*, int>> editors{{"Aux", 24}, {"Eff", 25}};
    if (const int selected = w.SelectedChannel(); selected >= 0 && selected < 16)
        editors.emplace_back("InA", selected);
    else if (selected >= 26 && selected < 34)
        editors.emplace_back("OutA", selected);
    for (const auto& [suffix, c] : editors) {
        SCOPED_TRACE(suffix);
        auto* editor = w.Find<TMyPEQAllpassBandPassStop>(QStringLiteral("peqPeq") + QLatin1String(suffix));
        ASSERT_NE(editor, nullptr);
        for (int b = 0; b < 5; ++b) {
            const LPeqBand band = u.GetPeqBand(c, b);
            EXPECT_EQ(grids::FrequencyToIndex(editor->GetFreqValue(b)), band.frequency) << "band " << b;
            EXPECT_EQ(grids::GainToIndex(editor->GetGainValue(b)), band.gain) << "band " << b;
            EXPECT_EQ(grids::QToIndex(editor->GetQValue(b)), band.q) << "band " << b;
        }
    }
    for (const auto& [suffix, c] : {std::pair{"Aux", 24}, std::pair{"Eff", 25}}) {
        SCOPED_TRACE(suffix);
        const LPeqBand band = u.GetPeqBand(c, 0);
        EXPECT_EQ(bar(QStringLiteral("isEqFreq") + QLatin1String(suffix)), band.frequency);
        EXPECT_EQ(bar(QStringLiteral("isEqGain") + QLatin1String(suffix)), band.gain);
        EXPECT_EQ(bar(QStringLiteral("isEqBw") + QLatin1String(suffix)), band.q);
        EXPECT_EQ(bar(QStringLiteral("isGain") + QLatin1String(suffix)), u.GetGain(c) - 280);
    }
    for (int c = 0; c < 24; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(bar(QStringLiteral("isGainBackupIn") + Letter(c)), u.GetGain(c) - 280);
        if (c < 16) {
            EXPECT_EQ(bar(QStringLiteral("isGateThresholdIn") + Letter(c)), u.GetGate(c).threshold - 180);
        }
    }
    for (int c = 26; c < 42; ++c) {
        SCOPED_TRACE(c);
        const QChar x = Letter(c - 26);
        EXPECT_EQ(bar(QStringLiteral("isGainBackupOut") + x), u.GetGain(c) - 280);
        EXPECT_EQ(bar(QStringLiteral("isCompRatioOut") + x), u.GetComp(c).ratio);
        EXPECT_EQ(bar(QStringLiteral("isCompThresholdOut") + x), u.GetComp(c).threshold - 180);
        EXPECT_EQ(bar(QStringLiteral("isDelayOut") + x), u.GetDelay(c));
        if (c >= 34) {
            EXPECT_EQ(bar(QStringLiteral("isLowCutFreqOut") + x), u.GetCutFilters(c).highPass.frequency);
        }
        for (int source = 0; source < 26; ++source) {
            const QString name = source < 24 ? QStringLiteral("ud") + Letter(source) + QStringLiteral("MatrixOut") + x
                                 : source == 24 ? QStringLiteral("udAuxMatrixOut") + x
                                                : QStringLiteral("udEffMatrixOut") + x;
            auto* ud = w.Find<UpDown>(name);
            ASSERT_NE(ud, nullptr) << name.toStdString();
            EXPECT_EQ(ud->Position(), u.GetMix(c, source) + ud->Min()) << name.toStdString();
        }
    }
}

} // namespace imagecontrols
