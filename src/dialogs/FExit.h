#pragma once

// The quit confirmation. OK releases the unit and lets the main window close;
// Cancel keeps the program running.

#include "dialogs/ConfirmForm.h"

class QuitDialogHost;

class TfmExit : public TConfirmForm
{
    Q_OBJECT

public:
    explicit TfmExit(QuitDialogHost& host, QWidget* parent = nullptr);

    QPushButton* btnCancel = nullptr;
    QLabel* lbExit = nullptr;

    // The main window's close request: shown without waiting; asked again
    // while it is open, it comes to the front.
    void ShowWithoutWaiting();

    void btnOKClick();
    void btnExitClick();

protected:
    void OkClick() override { btnOKClick(); }
    void CancelClick() override { btnExitClick(); }

private:
    QuitDialogHost& m_host;
};
