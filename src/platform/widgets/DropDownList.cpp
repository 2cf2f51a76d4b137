#include "platform/widgets/DropDownList.h"

#include "platform/widgets/ControlEvents.h"
#include "platform/widgets/PaletteColor.h"

#include <QFontMetrics>
#include <QAbstractItemView>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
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
    // Only the user's choices raise it, changed or not.
    connect(this, &QComboBox::activated, this, [this](int) { RunHandler(OnSelect, this); });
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
    // The field's width does not depend on the font, and measuring needs no
    // setFont per try (each one re-polishes the list); many lists of one window
    // hold the same items at the same width, so answers are kept.
    const int room = TextRoom();
    QFont f = font();
    QString key = f.key() + QLatin1Char('|') + QString::number(largestPixelSize) + QLatin1Char('|') +
                  QString::number(room);
    for (int i = 0; i < count(); ++i)
        key += QLatin1Char('|') + itemText(i);
    static QHash<QString, int> known; // widgets live on the GUI thread only
    int size = known.value(key, 0);
    if (size == 0) {
        for (size = largestPixelSize; size > kSmallest; --size) {
            f.setPixelSize(size);
            const QFontMetrics metrics(f);
            bool fits = true;
            for (int i = 0; i < count() && fits; ++i) {
                QString text = itemText(i);
                while (!text.isEmpty() && text.back().isSpace())
                    text.chop(1);
                fits = metrics.horizontalAdvance(text) <= room;
            }
            if (fits)
                break;
        }
        known.insert(key, size);
    }
    f.setPixelSize(size);
    if (font() != f)
        setFont(f);
}

void DropDownList::SetBackColor(TColor color)
{
    backColor_ = color;
    setPaletteColor(this, {QPalette::Base, QPalette::Button}, color);
}

void DropDownList::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        popupFontStale_ = true;
        updateGeometry();
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void DropDownList::showPopup()
{
    if (readOnly_)
        return;
    if (popupFontStale_) {
        popupFontStale_ = false;
        view()->window()->setFont(font());
        view()->setFont(font());
    }
    QComboBox::showPopup();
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
    if (readOnly_) {
        event->accept();
        return;
    }
    QComboBox::wheelEvent(event);
}

void DropDownList::keyPressEvent(QKeyEvent* event)
{
    // Each key the list takes picks an item or drops the list down; a
    // read-only list passes them on to its parent.
    if (readOnly_) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void DropDownList::inputMethodEvent(QInputMethodEvent* event)
{
    // Committed text searches the items, as typed letters do.
    if (readOnly_) {
        event->ignore();
        return;
    }
    QComboBox::inputMethodEvent(event);
}
