/*
 * A QDial that stores positions as integer tenths and converts them to doubles at its interface.
 * The defaults are 0..100 units, arrows step 1 and page keys step 10. It draws its own arc-and-cap
 * face and replaces QDial's wheel handling with whole notches of WheelStep. Mouse events reach the
 * ControlMouse handlers around QDial's own handling.
 */
#include "platform/widgets/Knob.h"

#include "platform/widgets/ConsoleLook.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>
#include <numbers>

namespace {

// The dial counts in tenths of the knob's unit.
constexpr double kScale = 10.0;

int toSteps(double v)
{
    // Rounds to the nearest tenth, halves away from zero: 2.35 becomes 24 steps and reads back as
    // 2.4.
    return static_cast<int>(std::lround(v * kScale));
}

} // namespace

Knob::Knob(QWidget* parent) : QDial(parent)
{
    // 0..1000 steps, which is 0..100 units.
    setRange(0, toSteps(100));
    setSingleStep(toSteps(1));
    setPageStep(toSteps(10));
    setNotchesVisible(false);
    setWrapping(false);
    setFocusPolicy(Qt::StrongFocus);
    // QDial emits valueChanged only when the value really changes, whether by setValue or by the
    // user.
    connect(this, &QDial::valueChanged, this, [this](int) {
        RunHandler(OnPositionChange, this);
    });
}

double Knob::Position() const
{
    return value() / kScale;
}

void Knob::SetPosition(double position)
{
    setValue(toSteps(position));
}

double Knob::PositionMin() const
{
    return minimum() / kScale;
}

double Knob::PositionMax() const
{
    return maximum() / kScale;
}

void Knob::SetPositionMin(double min)
{
    setMinimum(toSteps(min));
}

void Knob::SetPositionMax(double max)
{
    setMaximum(toSteps(max));
}

void Knob::SetArrowStep(double step)
{
    // A step under 0.05 rounds to 0 and is raised to one step (0.1), so the keys still move the
    // knob.
    setSingleStep(std::max(1, toSteps(step)));
}

void Knob::SetPageStep(double step)
{
    setPageStep(std::max(1, toSteps(step)));
}

void Knob::SetWheelStep(double step)
{
    wheelStep_ = step;
}

void Knob::paintEvent(QPaintEvent*)
{
    using namespace consolelook;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The face is the largest square that fits, with a 2 px margin on each side.
    const double d = std::min(width(), height()) - 4.0;
    const QRectF body(width() / 2.0 - d / 2, height() / 2.0 - d / 2, d, d);
    // 270 degrees of travel, from lower left to lower right.
    const double span = maximum() > minimum() ? maximum() - minimum() : 1;
    const double fraction = (value() - minimum()) / span;
    // Fraction 0 gives 225° (lower left), 0.5 gives 90° (top) and 1 gives -45° (lower right).
    const double angle = (225.0 - 270.0 * fraction) * std::numbers::pi / 180.0;

    p.setPen(QPen(kFaceDark.darker(130), 3, Qt::SolidLine, Qt::FlatCap));
    // Angles are in sixteenths of a degree. The track runs from -45° counterclockwise through
    // 270°.
    p.drawArc(body, -45 * 16, 270 * 16);
    p.setPen(QPen(isEnabled() ? kAccent : kDisabledText, 3, Qt::SolidLine, Qt::FlatCap));
    // The value arc starts at 225° and runs clockwise (negative span) over the filled share.
    p.drawArc(body, 225 * 16, int(-270 * 16 * fraction));

    const QRectF cap = body.adjusted(d * 0.18, d * 0.18, -d * 0.18, -d * 0.18);
    QRadialGradient g(cap.center() - QPointF(cap.width() / 5, cap.height() / 5), cap.width() * 0.8);
    g.setColorAt(0, kFaceLight.lighter(130));
    g.setColorAt(1, kFaceDark);
    p.setBrush(g);
    p.setPen(QPen(kEdge, 1));
    p.drawEllipse(cap);
    const QPointF c = cap.center();
    const double r = cap.width() / 2;
    p.setPen(QPen(isEnabled() ? kText : kDisabledText, 2, Qt::SolidLine, Qt::RoundCap));
    // Sine is negated because screen y grows downward. The pointer runs from 35% to 90% of the
    // cap's radius.
    p.drawLine(c + QPointF(std::cos(angle) * r * 0.35, -std::sin(angle) * r * 0.35),
               c + QPointF(std::cos(angle) * r * 0.9, -std::sin(angle) * r * 0.9));
}

void Knob::wheelEvent(QWheelEvent* event)
{
    // 120 angle units make one notch. Smaller deltas, as from a touchpad, give 0 and are dropped.
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0)
        setValue(value() + notches * std::max(1, toSteps(wheelStep_)));
    // Accepted even when there is no notch, so the wheel never scrolls a parent.
    event->accept();
}

void Knob::mousePressEvent(QMouseEvent* event)
{
    // OnMouseDown runs before QDial handles the press. The move and up handlers run after QDial
    // has acted.
    RaiseMouseDown(this, event);
    QDial::mousePressEvent(event);
}

void Knob::mouseMoveEvent(QMouseEvent* event)
{
    QDial::mouseMoveEvent(event);
    RaiseMouseMove(this, event);
}

void Knob::mouseReleaseEvent(QMouseEvent* event)
{
    QDial::mouseReleaseEvent(event);
    RaiseMouseUp(this, event);
}
