#pragma once

#include <QLineEdit>

#include <functional>

// A digits-only text box. Entering it or pressing the mouse in it selects the
// whole text; leaving it or pressing Enter runs OnExit every time, changed or
// not. An empty box counts as invalid: its last valid value comes back.
class TNumberEdit : public QLineEdit
{
    Q_OBJECT

public:
    TNumberEdit(int maxDigits, QWidget* parent = nullptr);

    // Shows the value and remembers it as the last valid one.
    void SetValue(int value);
    // The number shown, or -1 when the box is empty.
    int Value() const;
    // Puts the last valid value back when the box is empty; true when it was.
    bool RestoreIfEmpty();

    // Runs after the empty-box check, with the number shown.
    std::function<void(TNumberEdit* edit)> OnExit;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Exit();
    int m_lastValid = 0;
};
