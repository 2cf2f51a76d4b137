/*
 * Draws compressor and gate transfer curves on XYPlot widgets from a channel's threshold and ratio
 * faders, and sets the titles above them. Compressor channels 26–33 draw on ipComp, 34–41 on
 * ipDanteComp, and gate channels 0–15 on ipGate. The Draw functions also select the channel: they
 * set the page header and store it in the hub's FCompChannel, FDanteCompChannel or FGateChannel.
 * The Show functions only redraw the plot and its title.
 */
#include "mainwindow/TransferCurves.h"

#include "mainwindow/FMain.h"
#include "model/GridConvert.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/XYPlot.h"

#include <algorithm>

namespace {
QChar Letter(int index)
{
    return QChar(char16_t(u'A' + index));
}
} // namespace

// The threshold t is half the fader position, in dB. Above it, the line rises by 1/ratio per dB up
// to a 20 dB input, and at the ratio fader's maximum it stays flat. Example: position -20 gives t
// = -10, and a table ratio of 4 gives top = -10 + 30/4 = -2.5.
void TransferCurves::CompTrace(XYPlot& plot, int thresholdPosition, int ratioPosition, int ratioMax)
{
    const double t = thresholdPosition * 0.5;
    double top = t;
    if (ratioPosition != ratioMax) {
        const int r = std::clamp(ratioPosition, 0, grids::kCompRatioCount - 1);
        top = t + ((20 - t) * 1.0) / grids::CompRatioTable[std::size_t(r)];
    }
    // DeletePoints gets the same counts as the points added below: three on channel 0 and one knee
    // marker on channel 1.
    plot.Channel(0).DeletePoints(3);
    plot.Channel(0).AddXY(20, top);
    plot.Channel(0).AddXY(t, t);
    plot.Channel(0).AddXY(-100, -100);
    plot.Channel(1).DeletePoints(1);
    plot.Channel(1).AddXY(t + 0.2, t - 0.4);
}

// Draws a unity line from 20 dB down to the threshold, then a vertical drop to -100 dB.
void TransferCurves::GateTrace(XYPlot& plot, int thresholdPosition)
{
    const double t = thresholdPosition * 0.5;
    plot.Channel(0).DeletePoints(3);
    plot.Channel(0).AddXY(20, 20);
    plot.Channel(0).AddXY(t, t);
    plot.Channel(0).AddXY(t, -100);
    plot.Channel(1).DeletePoints(1);
    plot.Channel(1).AddXY(t + 0.2, t - 0.4);
}

// Accepts 26–41 whichever plot is asked for, and the wrappers keep 26–33 for ipComp and 34–41 for
// ipDanteComp. Returns false when the channel is out of range or a fader or the plot is missing.
bool TransferCurves::CompCurve(int channel, bool dante, bool select)
{
    if (channel < 26 || channel > 41)
        return false;
    // Channel 26 reads the faders ending in A, and 34 those ending in I.
    const QChar x = Letter(channel - 26);
    auto* threshold = m_hub.Find<TrackBar>(QStringLiteral("isCompThresholdOut") + x);
    auto* ratio = m_hub.Find<TrackBar>(QStringLiteral("isCompRatioOut") + x);
    auto* plot = m_hub.Find<XYPlot>(dante ? QStringLiteral("ipDanteComp") : QStringLiteral("ipComp"));
    if (threshold == nullptr || ratio == nullptr || plot == nullptr)
        return false;
    CompTrace(*plot, threshold->Position(), ratio->Position(), ratio->Max());
    const QString compText = m_hub.GetLanguageText(QStringLiteral("SID_COMP"));
    QString text;
    // Labels count from 1: channel 26 is Out 1, and 34 is Dante 1 when selected or Dante Out 1
    // when only shown.
    if (select)
        text = dante ? QStringLiteral("Dante %1").arg(channel - 33) : QStringLiteral("Out %1").arg(channel - 25);
    else
        text = dante ? QStringLiteral("Dante Out %1").arg(channel - 33) : QStringLiteral("Out %1").arg(channel - 25);
    if (auto* title = m_hub.Find<Label>(dante ? QStringLiteral("lbDanteCompName") : QStringLiteral("lbCompName")))
        title->SetCaption(text + QLatin1Char(' ') + compText);
    if (!select)
        return true;
    if (auto* header = m_hub.Find<Label>(dante ? QStringLiteral("lbHeadDanteCompOut") : QStringLiteral("lbHeadCompOut")))
        header->SetCaption(text);
    (dante ? m_hub.FDanteCompChannel : m_hub.FCompChannel) = channel;
    return true;
}

bool TransferCurves::GateCurve(int channel, bool select)
{
    if (channel < 0 || channel > 15)
        return false;
    // The gate channel is stored before the controls are looked up, so it changes even when the
    // curve cannot be drawn.
    if (select)
        m_hub.FGateChannel = channel;
    auto* threshold = m_hub.Find<TrackBar>(QStringLiteral("isGateThresholdIn") + Letter(channel));
    auto* plot = m_hub.Find<XYPlot>(QStringLiteral("ipGate"));
    if (threshold == nullptr || plot == nullptr)
        return false;
    GateTrace(*plot, threshold->Position());
    const QString text = QStringLiteral("In %1").arg(channel + 1);
    if (auto* title = m_hub.Find<Label>(QStringLiteral("lbGateName"))) {
        title->SetCaption(text);
        title->SetCaption(title->Caption() + QLatin1Char(' ') + m_hub.GetLanguageText(QStringLiteral("SID_GATE")));
    }
    if (select)
        if (auto* header = m_hub.Find<Label>(QStringLiteral("lbHeadGateIn")))
            header->SetCaption(text);
    return true;
}

void TransferCurves::DrawCompCurve(int channel)
{
    if (channel >= 26 && channel < 34)
        CompCurve(channel, false, true);
}

void TransferCurves::DrawDanteCompCurve(int channel)
{
    if (channel >= 34 && channel < 42)
        CompCurve(channel, true, true);
}

void TransferCurves::DrawGateCurve(int channel)
{
    GateCurve(channel, true);
}

void TransferCurves::ShowCompCurve(int channel)
{
    if (channel >= 26 && channel < 34)
        CompCurve(channel, false, false);
}

void TransferCurves::ShowDanteCompCurve(int channel)
{
    if (channel >= 34 && channel < 42)
        CompCurve(channel, true, false);
}

void TransferCurves::ShowGateCurve(int channel)
{
    GateCurve(channel, false);
}
