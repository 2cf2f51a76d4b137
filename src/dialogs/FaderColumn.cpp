/*
 * Builds one fader column in a fixed order: a group box at the given geometry, a centred caption
 * across its top, a vertical track bar below the caption and a value box along the bottom. The
 * caption, bar and box are children of the group box, and each of the four controls is entered in
 * the registry as soon as it is made.
 */
#include "dialogs/FaderColumn.h"

#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <QGroupBox>
#include <QLabel>

namespace {
// Pixel sizes inside the group box; the bar's top and height and the box's place are all derived
// from these and the group's size.
constexpr int kCaptionTop = 16, kCaptionHeight = 18, kBoxHeight = 20, kBarWidth = 26, kMargin = 6;
}

FaderColumn MakeFaderColumn(QWidget* parent, ControlRegistry& registry, const FaderSpec& spec, const QRect& geometry,
                            int barLeft)
{
    FaderColumn c;
    c.group = new QGroupBox(parent);
    c.group->setObjectName(QLatin1String(spec.group));
    c.group->setGeometry(geometry);
    registry.Add(c.group);

    const int w = geometry.width(), h = geometry.height();
    c.label = new QLabel(c.group);
    c.label->setObjectName(QLatin1String(spec.label));
    c.label->setAlignment(Qt::AlignCenter);
    c.label->setGeometry(2, kCaptionTop, w - 4, kCaptionHeight);
    registry.Add(c.label);

    const QString stem = QLatin1String(spec.stem);
    c.bar = new TrackBar(c.group);
    c.bar->setObjectName(QStringLiteral("is") + stem);
    c.bar->SetVertical(true);
    c.bar->SetMin(spec.min);
    c.bar->SetMax(spec.max);
    // The initial position is the minimum, so the bar starts at one end of its range whatever the
    // spec's range is.
    c.bar->SetPosition(spec.min);
    c.bar->SetPageSize(spec.pageSize);
    c.bar->Tag = spec.tag;
    const int barTop = kCaptionTop + kCaptionHeight + 2;
    const int barBottom = h - kBoxHeight - 2 * kMargin;
    // For a 60 x 200 group: barTop = 16 + 18 + 2 = 36, barBottom = 200 - 20 - 12 = 168, so the bar
    // is 132 high, and with barLeft -1 its x is (60 - 26) / 2 = 17.
    c.bar->setGeometry(barLeft < 0 ? (w - kBarWidth) / 2 : barLeft, barTop, kBarWidth, barBottom - barTop);
    registry.Add(c.bar);

    c.box = new ValueBox(c.group);
    c.box->setObjectName(QStringLiteral("cvd") + stem);
    // The box's top is h - 26, which is 6 px below the bar's bottom edge, so the two never
    // overlap.
    c.box->setGeometry(kMargin, h - kBoxHeight - kMargin, w - 2 * kMargin, kBoxHeight);
    registry.Add(c.box);
    return c;
}
