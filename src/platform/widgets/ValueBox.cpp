/*
 * A borderless, centred, read-only line edit with white text on a dark field, used to show values.
 */
#include "platform/widgets/ValueBox.h"


ValueBox::ValueBox(QWidget* parent) : ExitEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setReadOnly(true);
    setFrame(false);
    SetBackColor(0x1B1815); // near-black read-out well
    SetFontColor(colors::clWhite);
}

void ValueBox::SetText(const QString& text)
{
    setText(text);
}

void ValueBox::SetReadOnly(bool readOnly)
{
    setReadOnly(readOnly);
    // Editable boxes can also take focus by Tab; read-only ones only by a click.
    setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
}

void ValueBox::SetCentred(bool centred)
{
    setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
}
