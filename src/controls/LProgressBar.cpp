/*
 * Keeps the meter as one colour per segment in FSegments, top first, split into three zones by
 * FFirstNum, FSecondNum and FThirdNum. The colour and count setters rewrite that vector.
 * SetPosition swaps segments between each zone's dark and bright colour so that the bottom ones
 * are bright. Painting only reads the vector, so every setter that changes it calls update.
 */
#include "controls/LProgressBar.h"

#include "platform/widgets/ColorConvert.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

LProgressBar::LProgressBar(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    resize(14, 132);
    // Every segment starts unlit in its zone's dark colour; the default counts 1 + 1 + 3 give five
    // segments.
    const int n = FFirstNum + FSecondNum + FThirdNum;
    for (int i = 0; i < n; ++i)
        FSegments.push_back(0);
    for (int i = 0; i < n; ++i)
        FSegments[static_cast<std::size_t>(i)] = unlit(zoneOf(i));
}

LProgressBar::Zone LProgressBar::zoneOf(int index) const
{
    if (index < FFirstNum)
        return Top;
    if (index < FFirstNum + FSecondNum)
        return Middle;
    return Bottom;
}

TColor LProgressBar::unlit(Zone zone) const
{
    return zone == Top ? FFirstColor : zone == Middle ? FSecondColor : FThirdColor;
}

TColor LProgressBar::lit(Zone zone) const
{
    return zone == Top ? FLFirstColor : zone == Middle ? FLSecondColor : FLThirdColor;
}

QRect LProgressBar::SegmentRect(int index) const
{
    const int n = SegmentCount();
    const int h = height();
    // With height 132 and five segments, segment 2 starts at trunc(132 / 5 * 2) - 1 = 51 and is
    // 132 / 5 + 2 = 28 high, so neighbours overlap by about a pixel on each side.
    const int top = static_cast<int>(static_cast<double>(h) / n * index) - 1;
    return QRect(0, top, width(), h / n + 2);
}

void LProgressBar::SetPosition(int value)
{
    // Compares the raw value with the stored, already clamped position, so an out-of-range value
    // sent twice is processed again.
    if (value == FPosition)
        return;
    FPosition = value > FMax ? FMax : (value < FMin ? FMin : value);
    const int n = SegmentCount();
    if (n == 0 || FMax <= 0)
        return; // nothing to light, and no step to divide by
    // The step is single precision as the meters always had it; a full-scale
    // value still lights every segment.
    const float step = static_cast<float>(FMax) / static_cast<float>(n);
    // With FMax 100 and five segments the step is 20: position 59 gives trunc(2.95) = 2 lit
    // segments, and 100 gives 5.
    int litCount = std::clamp(static_cast<int>(std::trunc(static_cast<double>(FPosition) / step)), 0, n);
    if (value >= FMax && litCount < n)
        ++litCount;

    const std::array<TColor, 3> unlitColours = {FFirstColor, FSecondColor, FThirdColor};
    const std::array<TColor, 3> litColours = {FLFirstColor, FLSecondColor, FLThirdColor};
    // The last litCount indices, the bottom ones, turn bright and those above turn dark; at
    // position 59 of five, indices 3 and 4 are lit and 0 to 2 unlit. A segment matching none of
    // the "from" colours keeps its colour.
    swapColours(n - litCount, n, unlitColours, litColours);
    swapColours(0, n - litCount, litColours, unlitColours);
    update();
}

// The zone of a segment is told by its colour, first zone first.
void LProgressBar::swapColours(int begin, int end, const std::array<TColor, 3>& from, const std::array<TColor, 3>& to)
{
    for (int i = begin; i < end; ++i) {
        TColor& c = FSegments[static_cast<std::size_t>(i)];
        for (std::size_t zone = 0; zone < 3; ++zone) {
            if (c == from[zone]) {
                c = to[zone];
                break;
            }
        }
    }
}

// Writes the new dark colour into every segment of the zone. The field changes first because
// nothing here needs the old value.
void LProgressBar::setUnlitColor(TColor& field, Zone zone, TColor color)
{
    if (color == field)
        return;
    field = color;
    for (int i = 0; i < SegmentCount(); ++i)
        if (zoneOf(i) == zone)
            FSegments[static_cast<std::size_t>(i)] = color;
    update();
}

// Only segments of the zone still showing the old bright colour change, which is why the field is
// overwritten only after the loop.
void LProgressBar::setLitColor(TColor& field, Zone zone, TColor color)
{
    if (color == field)
        return;
    for (int i = 0; i < SegmentCount(); ++i)
        if (zoneOf(i) == zone && FSegments[static_cast<std::size_t>(i)] == field)
            FSegments[static_cast<std::size_t>(i)] = color;
    field = color;
    update();
}

// Negative counts become 0. Any real change rebuilds the whole vector, with each segment in its
// zone's dark colour.
void LProgressBar::setZoneCount(int& field, int count)
{
    count = std::max(count, 0);
    if (count == field)
        return;
    field = count;
    const int n = FFirstNum + FSecondNum + FThirdNum;
    FSegments.assign(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i)
        FSegments[static_cast<std::size_t>(i)] = unlit(zoneOf(i));
    update();
}

void LProgressBar::SetFirstColor(TColor color) { setUnlitColor(FFirstColor, Top, color); }
void LProgressBar::SetSecondColor(TColor color) { setUnlitColor(FSecondColor, Middle, color); }
void LProgressBar::SetThirdColor(TColor color) { setUnlitColor(FThirdColor, Bottom, color); }
void LProgressBar::SetLFirstColor(TColor color) { setLitColor(FLFirstColor, Top, color); }
void LProgressBar::SetLSecondColor(TColor color) { setLitColor(FLSecondColor, Middle, color); }
void LProgressBar::SetLThirdColor(TColor color) { setLitColor(FLThirdColor, Bottom, color); }
void LProgressBar::SetFirstNum(int count) { setZoneCount(FFirstNum, count); }
void LProgressBar::SetSecondNum(int count) { setZoneCount(FSecondNum, count); }
void LProgressBar::SetThirdNum(int count) { setZoneCount(FThirdNum, count); }

void LProgressBar::paintEvent(QPaintEvent* event)
{
    // The painter is closed before the base class paints the bevel and reopened afterwards, so the
    // segments are drawn over both the black fill and the bevel.
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.end();
    QFrame::paintEvent(event); // the lowered bevel
    p.begin(this);
    // Each segment: a black outline around its colour; neighbours overlap.
    for (int i = 0; i < SegmentCount(); ++i) {
        const QRect r = SegmentRect(i);
        // A black fill with the colour inset one pixel leaves a one-pixel outline; through the
        // overlap from SegmentRect, the outlines of neighbours merge.
        p.fillRect(r, Qt::black);
        p.fillRect(r.adjusted(1, 1, -1, -1), toQColor(FSegments[static_cast<std::size_t>(i)]));
    }
}
