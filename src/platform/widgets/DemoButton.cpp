/*
 * Draws a push button as a console key with its caption centred, and sends both the user's clicks
 * and Click from code to OnClick.
 */
#include "platform/widgets/DemoButton.h"

#include "platform/widgets/ConsoleLook.h"

#include <QPainter>

DemoButton::DemoButton(QWidget* parent) : QPushButton(parent)
{
    // Without focus, clicking it leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    // WA_Hover repaints the button as the mouse enters and leaves, so underMouse picks the hover
    // shade.
    setAttribute(Qt::WA_Hover);
    // In a dialog, Enter belongs to the focused box, never to this button.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void DemoButton::SetCaption(const QString& caption)
{
    setText(caption);
}

void DemoButton::Click()
{
    // Runs the handler directly; no press is shown and clicked is not emitted.
    RunHandler(OnClick, this);
}

void DemoButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    consolelook::drawKey(p, QRectF(rect()), isDown(), underMouse(), isEnabled());
    p.setPen(isEnabled() ? consolelook::kText : consolelook::kDisabledText);
    // The text stays two pixels in from each side of the key.
    p.drawText(rect().adjusted(2, 0, -2, 0), Qt::AlignCenter, text());
}
