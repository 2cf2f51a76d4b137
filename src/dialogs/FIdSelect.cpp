#include "dialogs/FIdSelect.h"

#include "dialogs/FInformation.h"
#include "dialogs/FormParts.h"
#include "mainwindow/FMain.h"
#include "model/McsCommands.h"
#include "platform/widgets/ModalSeam.h"
#include "platform/widgets/NumberEdit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TfmIdSelect* fmIdSelect = nullptr;


TfmIdSelect::TfmIdSelect(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fmIdSelect"));
    setFixedSize(300, 150);

    gnIdNumer = new QGroupBox(this);
    gnIdNumer->setObjectName(QStringLiteral("gnIdNumer"));
    gnIdNumer->setGeometry(10, 8, 280, 80);
    lbMessage = formparts::Label(gnIdNumer, QStringLiteral("lbMessage"), QRect(16, 34, 130, 22));
    edId = new TNumberEdit(4, gnIdNumer);
    edId->setObjectName(QStringLiteral("edId"));
    edId->setGeometry(160, 32, 80, 24);
    edId->setAlignment(Qt::AlignCenter);
    edId->SetValue(1);

    bnSet = formparts::Button(this, QStringLiteral("bnSet"), QRect(45, 104, 90, 30));
    bnExit = formparts::Button(this, QStringLiteral("bnExit"), QRect(165, 104, 90, 30));
    connect(bnSet, &QPushButton::clicked, this, &TfmIdSelect::bnSetClick);
    connect(bnExit, &QPushButton::clicked, this, &TfmIdSelect::bnExitClick);

    if (fmIdSelect == nullptr)
        fmIdSelect = this;
}

TfmIdSelect::~TfmIdSelect()
{
    if (fmIdSelect == this)
        fmIdSelect = nullptr;
}

void TfmIdSelect::SetEditable(bool editable)
{
    gnIdNumer->setEnabled(editable);
    edId->SetEditableLook(editable);
}

void TfmIdSelect::FormShow()
{
    if (fmMain == nullptr)
        return;
    setWindowTitle(fmMain->GetLanguageText(QStringLiteral("SID_SET_ID_TITLE")));
    lbMessage->setText(fmMain->GetLanguageText(QStringLiteral("SID_INPUT_ID")));
    bnSet->setText(fmMain->GetLanguageText(QStringLiteral("SID_SET")));
    bnExit->setText(fmMain->GetLanguageText(QStringLiteral("SID_EXIT")));
    edId->SetValue(fmMain->GetUnitId());
}

void TfmIdSelect::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TfmIdSelect::bnExitClick()
{
    close();
}

void TfmIdSelect::bnSetClick()
{
    if (fmMain == nullptr)
        return;
    if (edId->RestoreIfEmpty())
        return;
    const int n = edId->Value();
    if (n == fmMain->GetUnitId())
        return;
    if (n < 1 || n > 250) {
        fmInformation->lbMessage->setText(fmMain->GetLanguageText(QStringLiteral("SID_ID_NUMBER_ERROR")));
        modal::ShowModal(fmInformation);
        return;
    }
    fmMain->SetUnitId(n);
    close();
    if (gnIdNumer->isEnabled()) {
        fmMain->SendCmd(CM_MCS_CMD(fmMain->GetUnitId(), mcs::MCS_SET_UNIT_ID, static_cast<std::uint8_t>(n)), true);
    }
}
