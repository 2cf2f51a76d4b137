#pragma once

#include "platform/widgets/ExitEdit.h"

#include <functional>

// A digits-only text box. Entering it or pressing the mouse in it selects the
// whole text; leaving it or pressing Enter runs OnLeave every time, changed or
// not. An empty box counts as invalid: its last valid value comes back.
class TNumberEdit : public ExitEdit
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
    // Silver and disabled-looking, or the window colour.
    void SetEditableLook(bool editable);

    // Runs after the empty-box check, with the number shown (clamping rules).
    std::function<void(TNumberEdit* edit)> OnLeave;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void Leave();
    int m_lastValid = 0;
};
