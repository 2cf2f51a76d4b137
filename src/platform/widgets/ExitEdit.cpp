#include "platform/widgets/ExitEdit.h"

#include "platform/widgets/ControlEvents.h"
#include "platform/widgets/PaletteColor.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace {

// Whether QLineEdit inserts the key's text: printable, and not a Ctrl or
// Ctrl+Shift combination (those are shortcuts; AltGr gives Ctrl+Alt).
bool TypesText(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse || c.isHighSurrogate();
}

} // namespace

// The limit is checked on each way in rather than by a validator: QLineEdit's
// own maximum would cut the longer texts set from code, and a validator is not
// applied while the box holds a text it rejects, so every key would be kept.
ExitEdit::ExitEdit(QWidget* parent) : QLineEdit(parent) {}

void ExitEdit::SetMaxLength(int length)
{
    maxLength_ = length;
}

bool ExitEdit::Fits(int removed, const QString& inserted) const
{
    if (maxLength_ <= 0 || inserted.isEmpty())
        return true;
    return text().size() - removed + inserted.size() <= maxLength_;
}

void ExitEdit::PasteWithinLimit()
{
    if (Fits(selectionLength(), QGuiApplication::clipboard()->text()))
        paste();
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
    if (maxLength_ > 0 && !isReadOnly()) {
        const bool refused = event->matches(QKeySequence::Paste)
                                 ? !Fits(selectionLength(), QGuiApplication::clipboard()->text())
                                 : TypesText(*event) && !Fits(selectionLength(), event->text());
        if (refused) { // like a key the box does not take: nothing changes
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void ExitEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    if (maxLength_ <= 0 || isReadOnly() || Fits(selectionLength() + event->replacementLength(), commit)) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The composition goes on; only the commit that would overflow is dropped.
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&kept);
}

void ExitEdit::dropEvent(QDropEvent* event)
{
    // A move inside the box keeps its length; text from elsewhere is added.
    const bool fromHere = event->source() == this;
    if (!fromHere && event->mimeData()->hasText() && !Fits(0, event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void ExitEdit::contextMenuEvent(QContextMenuEvent* event)
{
    if (maxLength_ <= 0) {
        QLineEdit::contextMenuEvent(event);
        return;
    }
    QMenu* menu = createStandardContextMenu();
    // The standard menu's Paste, known by its name where Qt gives one, else by its text.
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste")
            && action->text().section(QLatin1Char('\t'), 0, 0) != pasteText)
            continue;
        action->disconnect(this);
        connect(action, &QAction::triggered, this, &ExitEdit::PasteWithinLimit);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ExitEdit::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown) {
        const QPoint p = event->position().toPoint();
        RunHandler(OnMouseDown, this, mouseButtonFromQt(event->button()), shiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
    }
    QLineEdit::mousePressEvent(event);
}

void ExitEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // A middle click pastes the selection clipboard at the end of a deselect.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && !isReadOnly() && clipboard->supportsSelection()
        && !Fits(0, clipboard->text(QClipboard::Selection))) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}
