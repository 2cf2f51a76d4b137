#pragma once

#include "platform/widgets/ExitEdit.h"

// The value read-out under a fader: centred text on a dark field. Read-only
// unless the strip takes typed values; OnKeyDown, OnExit and OnMouseDown come
// from ExitEdit (keys as Windows virtual-key codes).
class ValueBox : public ExitEdit
{
    Q_OBJECT

public:
    explicit ValueBox(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    // Raises nothing.
    void SetText(const QString& text);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly);
    void SetCentred(bool centred);
};
