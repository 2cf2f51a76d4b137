/*
 * A confirmation form whose OK asks the host to start the factory default and then accepts; Cancel
 * only closes.
 */
#include "dialogs/FFactory.h"

#include "dialogs/ConfirmDialogHost.h"

namespace {
const TConfirmForm::Shape kShape{"fmFactory", "lbMessage", "bnCancel", true,
                                 "SID_INFO_TITLE", "SID_FACTORY_DEFAULT", "SID_EXIT_OK", "SID_EXIT_CANCEL"};
}

TfmFactory::TfmFactory(FactoryDialogHost& host, QWidget* parent)
    : TConfirmForm(host, kShape, parent)
    , m_host(host)
{
    lbMessage = MessageLabel();
    bnCancel = CancelButton();
}

void TfmFactory::btnOKClick()
{
    // The host is told before accept() closes the form.
    m_host.StartFactoryDefault();
    accept();
}

void TfmFactory::bnCancelClick()
{
    CloseForm();
}
