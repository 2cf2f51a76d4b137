#include "platform/widgets/ExitEdit.h"

#include "platform/widgets/ControlEvents.h"
#include "platform/widgets/PaletteColor.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QValidator>

namespace {

// Rejects typing beyond the limit without touching texts set from code
// (QLineEdit's own maximum would cut those).
class LengthLimit : public QValidator
{
public:
    LengthLimit(int length, QObject* parent) : QValidator(parent), length_(length) {}
    State validate(QString& input, int&) const override
    {
        return input.size() <= length_ ? Acceptable : Invalid;
    }

private:
    int length_;
};

} // namespace

ExitEdit::ExitEdit(QWidget* parent) : QLineEdit(parent) {}

void ExitEdit::SetMaxLength(int length)
{
    maxLength_ = length;
    setValidator(length > 0 ? new LengthLimit(length, this) : nullptr);
}

void ExitEdit::SetFontColor(TColor color)
{
    fontColor_ = color;
    setPaletteColor(this, {QPalette::Text}, color);
}

void ExitEdit::SetBackColor(TColor color)
{
    backColor_ = color;
    setPaletteColor(this, {QPalette::Base}, color);
}

void ExitEdit::SendEndKey()
{
    QKeyEvent down(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
    keyPressEvent(&down);
    keyReleaseEvent(&up);
}

std::uint16_t ExitEdit::VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers & Qt::KeypadModifier;
    switch (qtKey) {
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Escape: return 27;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return static_cast<std::uint16_t>(qtKey);
    return 0;
}

void ExitEdit::ClearHandlers()
{
    OnExit = nullptr;
    OnKeyDown = nullptr;
    OnMouseDown = nullptr;
}

void ExitEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A popup (the box's own context menu) hands the focus back, and a window
    // that loses activation (Alt-Tab, a dialog opening) gets it back with the
    // box unchanged: neither is an exit. A half-typed value must not reach the unit.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
        RunHandler(OnExit, this);
}

void ExitEdit::keyPressEvent(QKeyEvent* event)
{
    std::uint16_t key = VirtualKey(event->key(), event->modifiers());
    const std::uint16_t original = key;
    RunHandler(OnKeyDown, this, key, shiftStateFromQt(event->modifiers(), QGuiApplication::mouseButtons()));
    if (original != 0 && key == 0) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ExitEdit::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown) {
        const QPoint p = event->position().toPoint();
        RunHandler(OnMouseDown, this, mouseButtonFromQt(event->button()), shiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
    }
    QLineEdit::mousePressEvent(event);
}
