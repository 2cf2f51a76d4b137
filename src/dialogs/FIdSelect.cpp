/*
 * A small dialog that reads a unit ID from a four-digit number edit and passes it to the host.
 * FormShow fills the texts and the current ID from the host each time the dialog is shown. Set
 * checks the value, stores it through the host and closes. Only when the group box is enabled does
 * it also send the unit a set-ID command, so SetEditable chooses between these two modes.
 */
#include "dialogs/FIdSelect.h"

#include "dialogs/FInformation.h"
#include "dialogs/FormParts.h"
#include "model/McsCommands.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/ModalSeam.h"
#include "platform/widgets/NumberEdit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TfmIdSelect* fmIdSelect = nullptr;


TfmIdSelect::TfmIdSelect(UnitIdDialogHost& host, QWidget* parent)
    : TForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_host(host)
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
    connect(bnSet, &QPushButton::clicked, this, GuardedSlot(this, &TfmIdSelect::bnSetClick));
    connect(bnExit, &QPushButton::clicked, this, GuardedSlot(this, &TfmIdSelect::bnExitClick));

    if (fmIdSelect == nullptr)
        fmIdSelect = this;
}

TfmIdSelect::~TfmIdSelect()
{
    if (fmIdSelect == this)
        fmIdSelect = nullptr;
}

// Disabling the group box greys out the edit and also makes bnSetClick store the ID without
// sending any command.
void TfmIdSelect::SetEditable(bool editable)
{
    gnIdNumer->setEnabled(editable);
    edId->SetEditableLook(editable);
}

void TfmIdSelect::FormShow()
{
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_SET_ID_TITLE")));
    lbMessage->setText(m_host.GetLanguageText(QStringLiteral("SID_INPUT_ID")));
    bnSet->setText(m_host.GetLanguageText(QStringLiteral("SID_SET")));
    bnExit->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT")));
    edId->SetValue(m_host.GetUnitId());
}

void TfmIdSelect::bnExitClick()
{
    close();
}

void TfmIdSelect::bnSetClick()
{
    // When RestoreIfEmpty reports true, Set ends here and the dialog stays open.
    if (edId->RestoreIfEmpty())
        return;
    const int n = edId->Value();
    // Entering the current ID does nothing, not even close the dialog.
    if (n == m_host.GetUnitId())
        return;
    // Valid IDs are 1 to 250; for example, 0 or 251 shows the error text and leaves the dialog
    // open.
    if (n < 1 || n > 250) {
        m_host.ShowInformation(m_host.GetLanguageText(QStringLiteral("SID_ID_NUMBER_ERROR")));
        return;
    }
    m_host.SetUnitId(n);
    close();
    // The command is built after SetUnitId, so its address comes from whatever GetUnitId returns
    // after the change; with the box disabled nothing is sent.
    if (gnIdNumer->isEnabled()) {
        m_host.SendCmd(CM_MCS_CMD(m_host.GetUnitId(), mcs::MCS_SET_UNIT_ID, static_cast<std::uint8_t>(n)), true);
    }
}
