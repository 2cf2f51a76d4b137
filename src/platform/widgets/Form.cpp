/*
 * Sends a program-made show of the dialog to FormShow before Qt's own show handling and to
 * FormActivate after it. Each later activation of the window calls FormActivate again.
 */
#include "platform/widgets/Form.h"

#include <QShowEvent>

bool IsFormShow(const QEvent* event)
{
    return event != nullptr && event->type() == QEvent::Show && !event->spontaneous();
}

void TForm::showEvent(QShowEvent* event)
{
    // This is decided once, before FormShow runs, so both hooks follow the same test of the same
    // event.
    const bool shown = IsFormShow(event);
    if (shown)
        FormShow();
    QDialog::showEvent(event);
    if (shown)
        FormActivate();
}

void TForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}
