#include "platform/widgets/BmpButton.h"

#include "platform/widgets/ColorConvert.h"
#include "platform/widgets/ConsoleLook.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

BmpButton::BmpButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    // clicked comes only from the user (mouse or key); Click() does not emit it.
    connect(this, &QAbstractButton::clicked, this, [this] { UserClick(); });
}

void BmpButton::SetCaption(const QString& caption)
{
    setText(caption);
}

void BmpButton::SetDown(bool down)
{
    if (down_ == down)
        return;
    down_ = down;
    if (down_ && groupIndex_ != 0) {
        for (BmpButton* mate : GroupMates())
            mate->SetDown(false);
    }
    update();
}

void BmpButton::SetGroupIndex(int index)
{
    groupIndex_ = index;
}

void BmpButton::SetAllowAllUp(bool allow)
{
    allowAllUp_ = allow;
}

void BmpButton::SetHint(const QString& hint)
{
    setToolTip(hint);
}

void BmpButton::SetCaptionColor(TColor color)
{
    captionColor_ = color;
    update();
}

void BmpButton::Click()
{
    RunHandler(OnClick, this);
}

std::vector<BmpButton*> BmpButton::GroupMates() const
{
    std::vector<BmpButton*> mates;
    if (groupIndex_ == 0 || !parentWidget())
        return mates;
    for (QObject* child : parentWidget()->children()) {
        auto* button = qobject_cast<BmpButton*>(child);
        if (button && button != this && button->groupIndex_ == groupIndex_)
            mates.push_back(button);
    }
    return mates;
}

void BmpButton::UserClick()
{
    if (groupIndex_ != 0) {
        // A Down button of an exclusive group stays down; with AllowAllUp it rises.
        if (!down_)
            SetDown(true);
        else if (allowAllUp_)
            SetDown(false);
    }
    Click();
}

QSize BmpButton::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    return {text.width() + 16, text.height() + 10};
}

void BmpButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Pressed while the mouse is held counts as down for the look only.
    const bool shownDown = down_ || isDown();
    consolelook::drawKey(p, QRectF(rect()), shownDown, underMouse(), isEnabled());
    QColor text = toQColor(captionColor_);
    if (!isEnabled())
        text = consolelook::kDisabledText;
    else if (text.lightness() < 60)
        text = consolelook::kText; // a black caption meant for a light face
    p.setPen(text);
    p.setFont(font());
    const QRect area = CaptionArea().adjusted(0, shownDown ? 1 : 0, 0, shownDown ? 1 : 0);
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, this->text());
}

QRect BmpButton::CaptionArea() const
{
    const QRect inner = rect().adjusted(3, 1, -3, -1);
    const QWidget* parent = parentWidget();
    if (parent == nullptr)
        return inner;
    // In the parent's coordinates: what the parent shows, less every later
    // sibling that covers a side of the button over its whole height.
    const QRect mine = geometry();
    int left = std::max(mine.left(), 0);
    int right = std::min(mine.right(), parent->width() - 1);
    bool above = false;
    for (const QObject* child : parent->children()) {
        if (child == this) {
            above = true;
            continue;
        }
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (!above || sibling == nullptr || sibling->isHidden())
            continue;
        const QRect g = sibling->geometry();
        if (g.top() > mine.top() || g.bottom() < mine.bottom())
            continue;
        if (g.left() <= left && g.right() >= left)
            left = g.right() + 1;
        else if (g.left() <= right && g.right() >= right)
            right = g.left() - 1;
    }
    if (left == std::max(mine.left(), 0) && right == std::min(mine.right(), parent->width() - 1))
        return inner;
    if (right < left)
        return inner;
    // A covered side leaves no room for the margin.
    return QRect(QPoint(left - mine.left(), 1), QPoint(right - mine.left(), height() - 2));
}

void BmpButton::mousePressEvent(QMouseEvent* event)
{
    RaiseMouseDown(this, event);
    QAbstractButton::mousePressEvent(event);
}

void BmpButton::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractButton::mouseReleaseEvent(event);
    RaiseMouseUp(this, event);
}
