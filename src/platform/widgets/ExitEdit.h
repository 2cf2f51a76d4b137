#pragma once

#include "platform/TColor.h"
#include "platform/widgets/MouseShift.h"

#include <QLineEdit>

#include <cstdint>
#include <functional>

// A one-line text box whose exit handler runs whenever the focus moves to
// another control (click, Tab, code), edited or not, but not when only the
// window loses activation; its key handler sees Return and keypad Enter as key 13.
class ExitEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit ExitEdit(QWidget* parent = nullptr);

    int Tag = 0;

    // Limits what the user puts in: a key press, paste, drop or input-method
    // commit that would leave more than length characters is refused, whatever
    // the box held. Deleting always works, and a text set from code may be longer.
    void SetMaxLength(int length);
    int MaxLength() const { return maxLength_; }

    void SetFontColor(TColor color);
    TColor FontColor() const { return fontColor_; }
    void SetBackColor(TColor color);
    TColor BackColor() const { return backColor_; }

    // Puts the caret at the end the way a user would: End pressed and released.
    void SendEndKey();

    // Windows virtual-key code of a Qt key (13 for Return and Enter). Plus and
    // minus are 107/109 on the keypad and 187/189 on the main keys.
    static std::uint16_t VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    std::function<void(QObject* sender)> OnExit;
    // Setting key to 0 swallows the key.
    std::function<void(QObject* sender, std::uint16_t& key, TShiftState shift)> OnKeyDown;
    std::function<void(QObject* sender, TMouseButton button, TShiftState shift, int x, int y)> OnMouseDown;

    // Drops every handler; owners call this before they go away.
    void ClearHandlers();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Whether replacing `removed` characters by `inserted` stays within the limit.
    bool Fits(int removed, const QString& inserted) const;
    // The clipboard's text replaces the selection, when it fits.
    void PasteWithinLimit();

    int maxLength_ = 0;
    TColor fontColor_ = colors::clWindowText;
    TColor backColor_ = colors::clWindow;
};
