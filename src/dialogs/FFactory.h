/*
 * Declares the factory-default confirmation on TConfirmForm, whose OK and Cancel hooks are routed
 * to btnOKClick and bnCancelClick.
 */
#pragma once

// The factory-default confirmation: OK starts the unit's factory reset.

#include "dialogs/ConfirmForm.h"

class FactoryDialogHost;

class TfmFactory : public TConfirmForm
{
    Q_OBJECT

public:
    explicit TfmFactory(FactoryDialogHost& host, QWidget* parent = nullptr);

    QLabel* lbMessage = nullptr;
    QPushButton* bnCancel = nullptr;

    void btnOKClick();
    void bnCancelClick();

protected:
    void OkClick() override { btnOKClick(); }
    void CancelClick() override { bnCancelClick(); }

private:
    FactoryDialogHost& m_host;
};
