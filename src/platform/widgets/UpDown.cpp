#include "platform/widgets/UpDown.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

UpDown::UpDown(int min, int max, int position, QWidget* parent)
    : QWidget(parent), min_(min), max_(max), position_(std::clamp(position, min, max))
{
    // Focus only when a click hands it over (SetFocus from the owner).
    setFocusPolicy(Qt::NoFocus);
}

void UpDown::SetPosition(int position)
{
    position_ = std::clamp(position, min_, max_);
}

bool UpDown::Click(TUDBtnType button)
{
    const int next = position_ + (button == TUDBtnType::btNext ? 1 : -1);
    if (next < min_ || next > max_)
        return false;
    position_ = next;
    if (OnClick)
        OnClick(this, button);
    return true;
}

void UpDown::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int h = height() / 2;
    QStyleOption opt;
    opt.initFrom(this);
    const QRect upper(0, 0, width(), h);
    const QRect lower(0, h, width(), height() - h);
    for (const QRect& r : {upper, lower}) {
        p.fillRect(r, palette().button());
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    opt.palette.setColor(QPalette::ButtonText, palette().color(QPalette::ButtonText));
    opt.rect = upper.adjusted(3, 1, -3, -1);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowUp, &opt, &p, this);
    opt.rect = lower.adjusted(3, 1, -3, -1);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &opt, &p, this);
}

void UpDown::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    Click(event->position().y() < height() / 2 ? TUDBtnType::btNext : TUDBtnType::btPrev);
}
