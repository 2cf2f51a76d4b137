/*
 * Declares the matrix-clear confirmation. The base form's OK and Cancel hooks forward to
 * btnOKClick and btnExitClick, and the host reference must outlive the dialog.
 */
#pragma once

// The matrix-clear confirmation: OK switches every cross-point off.

#include "dialogs/ConfirmForm.h"

class MatrixClearDialogHost;

class TfmMatrixClear : public TConfirmForm
{
    Q_OBJECT

public:
    explicit TfmMatrixClear(MatrixClearDialogHost& host, QWidget* parent = nullptr);

    QPushButton* btnCancel = nullptr;
    QLabel* lbReset = nullptr;

    void btnOKClick();
    void btnExitClick();

protected:
    void OkClick() override { btnOKClick(); }
    void CancelClick() override { btnExitClick(); }

private:
    MatrixClearDialogHost& m_host;
};
