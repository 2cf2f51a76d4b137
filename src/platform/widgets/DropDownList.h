#pragma once

#include "platform/TColor.h"
#include "platform/widgets/MouseShift.h"

#include <QComboBox>
#include <QStringList>

#include <functional>

// A pick-only list. OnChange follows the user's choices (mouse, keys, wheel)
// that change the selection, never a selection made from code. OnSelect runs
// on every choice of the user, also a pick in the open list of the item it
// already shows (after OnChange when the choice changed it). OnMouseWheel may set handled to keep the
// wheel from moving the selection. A read-only list shows what code put in it:
// the user can focus it but neither pick (keys, wheel, click) nor drop it down.
class DropDownList : public QComboBox
{
    Q_OBJECT

public:
    explicit DropDownList(QWidget* parent = nullptr);

    int Tag = 0;

    int ItemIndex() const { return currentIndex(); }
    // Raises nothing.
    void SetItemIndex(int index);
    // Replaces the items; the selected index is kept where it still exists.
    void SetItems(const QStringList& items);

    // Width left for the selected item's text beside the arrow, in pixels.
    int TextRoom() const;
    // The text's width as the list draws it: trailing blanks show nothing.
    int TextWidth(const QString& text) const;
    // The largest font, at most `largestPixelSize`, that shows every item
    // whole in the box (never below 7 pixels).
    void FitFontToItems(int largestPixelSize);

    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool ReadOnly() const { return readOnly_; }

    void SetBackColor(TColor color);
    TColor BackColor() const { return backColor_; }

    std::function<void(QObject* sender)> OnChange;
    std::function<void(QObject* sender)> OnSelect;
    std::function<void(QObject* sender, TShiftState shift, int wheelDelta, QPoint mousePos, bool& handled)>
        OnMouseWheel;

    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool fromCode_ = false;
    bool readOnly_ = false;
    // The list's own handling of a font change builds its popup; most lists are
    // never opened, so the popup takes the font when it is first shown.
    bool popupFontStale_ = false;
    TColor backColor_ = colors::clWindow;
};
