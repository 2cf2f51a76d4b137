/*
 * A digits-only line edit that selects all its text on entry or mouse press. On leaving or Enter
 * it refills an emptied box from the last valid value, runs OnLeave, then keeps what is shown as
 * the new last valid value.
 */
#include "platform/widgets/NumberEdit.h"

#include <QRegularExpressionValidator>
#include <QTimer>

TNumberEdit::TNumberEdit(int maxDigits, QWidget* parent)
    : ExitEdit(parent)
{
    SetMaxLength(maxDigits);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    OnExit = [this](QObject*) { Leave(); };
    OnKeyDown = [this](QObject*, std::uint16_t& key, TShiftState) {
        // Key 13 is the Enter press; zeroing it through the reference hands the caller back no key
        // to act on.
        if (key == 13) {
            Leave();
            key = 0;
        }
    };
    // After the press has placed the caret.
    OnMouseDown = [this](QObject*, TMouseButton, TShiftState, int, int) {
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    };
}

void TNumberEdit::SetValue(int value)
{
    m_lastValid = value;
    setText(QString::number(value));
}

int TNumberEdit::Value() const
{
    bool ok = false;
    const int value = text().toInt(&ok);
    // Empty text fails toInt, so an emptied box reads -1; so does a digit string too long for an
    // int.
    return ok ? value : -1;
}

bool TNumberEdit::RestoreIfEmpty()
{
    if (!text().isEmpty())
        return false;
    setText(QString::number(m_lastValid));
    return true;
}

void TNumberEdit::SetEditableLook(bool editable)
{
    SetBackColor(editable ? colors::clWindow : colors::clSilver);
}

void TNumberEdit::Leave()
{
    RestoreIfEmpty();
    if (OnLeave)
        OnLeave(this);
    // Read after OnLeave, so a value the handler clamped or set is the one restored next time.
    m_lastValid = Value();
    selectAll();
}

void TNumberEdit::focusInEvent(QFocusEvent* event)
{
    ExitEdit::focusInEvent(event);
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}
