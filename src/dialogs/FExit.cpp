#include "dialogs/FExit.h"

#include "dialogs/ConfirmDialogHost.h"
#include "model/McsCommands.h"

namespace {
const TConfirmForm::Shape kShape{"fmExit", "lbExit", "btnCancel", true,
                                 "SID_INFO_TITLE", "SID_EXIT_QUIT", "SID_EXIT_OK", "SID_EXIT_CANCEL"};
}

TfmExit::TfmExit(QuitDialogHost& host, QWidget* parent)
    : TConfirmForm(host, kShape, parent)
    , m_host(host)
{
    btnCancel = CancelButton();
    lbExit = MessageLabel();
}

void TfmExit::ShowWithoutWaiting()
{
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

void TfmExit::btnOKClick()
{
    // The unit is released even while a reply is awaited or frames are
    // queued: the links close right after, and a queued frame would never
    // leave. Offline it goes nowhere and the program still ends.
    m_host.SendLastWord(CM_MCS_CMD(m_host.GetUnitId(), mcs::MCS_DISCONNECT));
    m_host.SetQuitConfirmed(true);
    m_host.CloseMainWindow();
}

void TfmExit::btnExitClick()
{
    CloseForm();
    m_host.SetQuitConfirmed(false);
}
