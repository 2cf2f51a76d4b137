#include "platform/widgets/DropDownList.h"

#include "platform/widgets/ControlEvents.h"
#include "platform/widgets/PaletteColor.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>


DropDownList::DropDownList(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!fromCode_)
            RunHandler(OnChange, this);
    });
}

void DropDownList::SetItemIndex(int index)
{
    fromCode_ = true;
    setCurrentIndex(index);
    fromCode_ = false;
}

void DropDownList::SetItems(const QStringList& items)
{
    const int index = currentIndex();
    fromCode_ = true;
    clear();
    addItems(items);
    setCurrentIndex(index < count() ? index : -1);
    fromCode_ = false;
}

int DropDownList::TextRoom() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The label is drawn one pixel in from each side of the field.
    return field.width() - 2;
}

int DropDownList::TextWidth(const QString& text) const
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return fontMetrics().horizontalAdvance(text.left(end));
}

void DropDownList::FitFontToItems(int largestPixelSize)
{
    constexpr int kSmallest = 7;
    QFont f = font();
    for (int size = largestPixelSize; size >= kSmallest; --size) {
        f.setPixelSize(size);
        setFont(f);
        bool fits = true;
        for (int i = 0; i < count() && fits; ++i)
            fits = TextWidth(itemText(i)) <= TextRoom();
        if (fits)
            return;
    }
}

void DropDownList::SetBackColor(TColor color)
{
    backColor_ = color;
    setPaletteColor(this, {QPalette::Base, QPalette::Button}, color);
}

void DropDownList::wheelEvent(QWheelEvent* event)
{
    if (OnMouseWheel) {
        bool handled = false;
        RunHandler(OnMouseWheel, this, shiftStateFromQt(event->modifiers(), event->buttons()), event->angleDelta().y(), event->position().toPoint(), handled);
        if (handled) {
            event->accept();
            return;
        }
    }
    QComboBox::wheelEvent(event);
}
