#include "platform/widgets/DropDownList.h"

#include "platform/widgets/ControlEvents.h"
#include "platform/widgets/PaletteColor.h"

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
