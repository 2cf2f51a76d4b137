/*
 * Confirmation for one channel's EQ, built by the shared confirm form from kShape. OK hides it,
 * passes FChannel (set earlier through SetChannel) to the host's ShowChannelPeq, then accepts.
 */
#include "dialogs/FPeqRst.h"

#include "dialogs/ConfirmDialogHost.h"

namespace {
const TConfirmForm::Shape kShape{"fmPeqRst", "lbReset", "btnCancel", false,
                                 "SID_PEQRST", "SID_PEQRST_RESET", "SID_PEQRST_OK", "SID_PEQRST_CANCEL"};
}

TfmPeqRst::TfmPeqRst(PeqResetDialogHost& host, QWidget* parent)
    : TConfirmForm(host, kShape, parent)
    , m_host(host)
{
    btnCancel = CancelButton();
    lbReset = MessageLabel();
}

void TfmPeqRst::btnOKClick()
{
    // Off the screen while the bands go out.
    hide();
    m_host.ShowChannelPeq(FChannel);
    accept();
}

void TfmPeqRst::btnExitClick()
{
    CloseForm();
}
