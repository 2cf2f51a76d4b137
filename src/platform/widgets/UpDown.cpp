/*
 * A pair of spin arrows holding a clamped position. Each step or change from code is offered to
 * OnChangingEx, which may veto it, and a step that goes through then raises OnClick. A left press
 * steps once at once, then starts a timer that repeats the step after kRepeatDelayMs and then
 * every kRepeatIntervalMs while the button stays down.
 */
#include "platform/widgets/UpDown.h"

#include "platform/widgets/ControlEvents.h"
#include "platform/widgets/ConsoleLook.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 80;
} // namespace

UpDown::UpDown(QWidget* parent) : UpDown(0, 100, 0, parent)
{
    // Only this constructor turns on the console key look; the ranged one keeps palette drawing.
    consoleLook_ = true;
}

UpDown::UpDown(int min, int max, int position, QWidget* parent)
    : QWidget(parent), min_(min), max_(max), position_(std::clamp(position, min, max))
{
    // Focus only when a click hands it over (SetFocus from the owner).
    setFocusPolicy(Qt::NoFocus);
}

void UpDown::SetPosition(int position)
{
    const int next = std::clamp(position, min_, max_);
    // The same value asks nothing; a refusal keeps the old position.
    if (next == position_ || !AllowChange(next, TUpDownDirection::updNone))
        return;
    position_ = next;
}

void UpDown::SetMin(int min)
{
    min_ = min;
    // A minimum above the maximum drags the maximum up with it: min 50 over max 20 gives 50..50
    // and position 50, with no handler asked.
    max_ = std::max(max_, min_);
    position_ = std::clamp(position_, min_, max_);
}

void UpDown::SetMax(int max)
{
    max_ = max;
    min_ = std::min(min_, max_);
    position_ = std::clamp(position_, min_, max_);
}

bool UpDown::AllowChange(int newValue, TUpDownDirection direction)
{
    // Allowed by default, so without a handler every change goes through.
    bool allow = true;
    RunHandler(OnChangingEx, this, allow, newValue, direction);
    return allow;
}

bool UpDown::Click(TUDBtnType button)
{
    const bool up = button == TUDBtnType::btNext;
    const int next = position_ + (up ? 1 : -1);
    // Past an end the position never moves. With asking on, returning true keeps the repeat going,
    // even though the handler's answer is ignored.
    if (next < min_ || next > max_) {
        if (!askBeyondEnds_)
            return false;
        AllowChange(next, up ? TUpDownDirection::updUp : TUpDownDirection::updDown);
        return true;
    }
    if (!AllowChange(next, up ? TUpDownDirection::updUp : TUpDownDirection::updDown))
        return false;
    position_ = next;
    RunHandler(OnClick, this, button);
    return true;
}

void UpDown::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Odd heights give the spare pixel to the lower arrow: a height of 21 splits into 10 and 11.
    const int h = height() / 2;
    QStyleOption opt;
    opt.initFrom(this);
    const QRect upper(0, 0, width(), h);
    const QRect lower(0, h, width(), height() - h);
    if (consoleLook_) {
        for (const QRect& r : {upper, lower})
            consolelook::drawKey(p, QRectF(r), false, false, isEnabled());
        const QColor arrow = isEnabled() ? consolelook::kText : consolelook::kDisabledText;
        opt.palette.setColor(QPalette::ButtonText, arrow);
        opt.palette.setColor(QPalette::WindowText, arrow);
    } else {
        for (const QRect& r : {upper, lower}) {
            p.fillRect(r, palette().button());
            p.setPen(palette().color(QPalette::Mid));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        opt.palette.setColor(QPalette::ButtonText, palette().color(QPalette::ButtonText));
    }
    opt.rect = upper.adjusted(3, 1, -3, -1);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowUp, &opt, &p, this);
    opt.rect = lower.adjusted(3, 1, -3, -1);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &opt, &p, this);
}

void UpDown::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The upper half steps up.
    held_ = event->position().y() < height() / 2 ? TUDBtnType::btNext : TUDBtnType::btPrev;
    // The click's handler may take the control away; the timer goes with it.
    QPointer<UpDown> self(this);
    Click(held_);
    // Stops here if the handler destroyed the control.
    if (!self)
        return;
    if (!repeat_) {
        repeat_ = new QTimer(this);
        connect(repeat_, &QTimer::timeout, this, &UpDown::Repeat);
    }
    repeat_->start(kRepeatDelayMs);
}

void UpDown::mouseReleaseEvent(QMouseEvent*)
{
    if (repeat_)
        repeat_->stop();
}

void UpDown::Repeat()
{
    // Checks the live button state, so the repeat ends even when the release went to another
    // widget.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        repeat_->stop();
        return;
    }
    repeat_->setInterval(kRepeatIntervalMs);
    // Stops at an end where nothing was asked, or on a refusal.
    if (!Click(held_))
        repeat_->stop();
}
