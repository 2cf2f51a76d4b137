/*
 * Confirmation dialog for clearing the output matrix, built by the shared confirm form from
 * kShape. OK hides it, has the host clear the matrix, then accepts.
 */
#include "dialogs/FMatrixClear.h"

#include "dialogs/ConfirmDialogHost.h"

namespace {
const TConfirmForm::Shape kShape{"fmMatrixClear", "lbReset", "btnCancel", false,
                                 "SID_PEQRST", "SID_MATRIX_CLEAR_MSG", "SID_PEQRST_OK", "SID_PEQRST_CANCEL"};
}

TfmMatrixClear::TfmMatrixClear(MatrixClearDialogHost& host, QWidget* parent)
    : TConfirmForm(host, kShape, parent)
    , m_host(host)
{
    // Gives the base form's button and label the field names this form's header declares.
    btnCancel = CancelButton();
    lbReset = MessageLabel();
}

void TfmMatrixClear::btnOKClick()
{
    // Off the screen while the commands go out.
    hide();
    // Runs before accept(), so the dialog closes only after the host has sent the clear.
    m_host.ClearOutputMatrix();
    accept();
}

void TfmMatrixClear::btnExitClick()
{
    CloseForm();
}
