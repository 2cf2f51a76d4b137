/*
 * A QLabel that takes font and background colours through the palette and reports mouse down,
 * click, up, move and leave to ControlMouse handlers. A click is counted only when the release
 * lands inside the label.
 */
#include "platform/widgets/Label.h"

#include "platform/widgets/PaletteColor.h"

#include <QMouseEvent>

Label::Label(QWidget* parent) : QLabel(parent)
{
    // The original's labels see the pointer move without a button held.
    setMouseTracking(true);
    // Applies the default white so the palette matches FontColor() from the start.
    setPaletteColor(this, {QPalette::WindowText}, fontColor_);
}

void Label::SetCaption(const QString& caption)
{
    setText(caption);
}

void Label::SetFontColor(TColor color)
{
    fontColor_ = color;
    setPaletteColor(this, {QPalette::WindowText}, color);
}

void Label::SetBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void Label::SetFontSize(int pointSize)
{
    QFont f = font();
    f.setPointSize(pointSize);
    setFont(f);
}

void Label::SetTransparent(bool transparent)
{
    // The Window colour from SetColor is painted only while background filling is on.
    setAutoFillBackground(!transparent);
}

void Label::SetColor(TColor color)
{
    color_ = color;
    setPaletteColor(this, {QPalette::Window}, color);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    NotePress(event);
    RaiseMouseDown(this, event);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    // OnClick runs before OnMouseUp.
    if (IsClickRelease(rect(), event))
        RunHandler(OnClick, this);
    RaiseMouseUp(this, event);
}

void Label::mouseMoveEvent(QMouseEvent* event)
{
    RaiseMouseMove(this, event);
}

void Label::leaveEvent(QEvent* event)
{
    // OnMouseLeave runs after QLabel has handled the leave.
    QLabel::leaveEvent(event);
    RunHandler(OnMouseLeave, this);
}
