#include "platform/widgets/NumberEdit.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

TNumberEdit::TNumberEdit(int maxDigits, QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(maxDigits);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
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
    return ok ? value : -1;
}

bool TNumberEdit::RestoreIfEmpty()
{
    if (!text().isEmpty())
        return false;
    setText(QString::number(m_lastValid));
    return true;
}

void TNumberEdit::Exit()
{
    RestoreIfEmpty();
    if (OnExit)
        OnExit(this);
    m_lastValid = Value();
    selectAll();
}

void TNumberEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void TNumberEdit::focusOutEvent(QFocusEvent* event)
{
    Exit();
    QLineEdit::focusOutEvent(event);
}

void TNumberEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    selectAll();
}

void TNumberEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Exit();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
