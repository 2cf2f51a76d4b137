#include "platform/widgets/ComboBox.h"

#include "platform/widgets/PaletteColor.h"

ComboBox::ComboBox(QWidget* parent) : DropDownList(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Dark field and light text, like the value boxes beside it.
    SetBackColor(0x2A2623);
    setPaletteColor(this, {QPalette::Text, QPalette::ButtonText}, colors::clWhite);
}

QStringList ComboBox::Items() const
{
    QStringList items;
    items.reserve(count());
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    return items;
}
