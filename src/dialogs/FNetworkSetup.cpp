/*
 * Edits the unit's IP address and ID. FormShow loads both from the host, the number boxes clamp
 * their values when focus leaves, and Set validates the ID, sends it in a command and passes the
 * typed address to the host. Exit, Escape and the close box go through reject, which puts the
 * host's stored ID back in the box. When SetEditable has greyed out the ID group, Set just
 * accepts. The first instance becomes the global fmNetworkSetup.
 */
#include "dialogs/FNetworkSetup.h"

#include "dialogs/FInformation.h"
#include "dialogs/FormParts.h"
#include "model/McsCommands.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/ModalSeam.h"
#include "platform/widgets/NumberEdit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

TfmNetworkSetup* fmNetworkSetup = nullptr;

namespace {

// Runs when an octet box loses focus; only values above 255 are cut back to 255, and lower values
// are left as they are.
void ClampOctet(TNumberEdit* edit)
{
    if (edit->Value() > 255)
        edit->setText(QStringLiteral("255"));
}

// Keeps an ID in the range 1-250 when focus leaves: 300 becomes 250 and 0 becomes 1.
void ClampId(TNumberEdit* edit)
{
    const int value = edit->Value();
    if (value >= 251)
        edit->setText(QStringLiteral("250"));
    else if (value < 1)
        edit->setText(QStringLiteral("1"));
}

} // namespace

TfmNetworkSetup::TfmNetworkSetup(NetworkSetupDialogHost& host, QWidget* parent)
    : TForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_host(host)
{
    setObjectName(QStringLiteral("fmNetworkSetup"));
    setFixedSize(330, 230);

    gbIpSetting = new QGroupBox(this);
    gbIpSetting->setObjectName(QStringLiteral("gbIpSetting"));
    gbIpSetting->setGeometry(10, 8, 310, 80);
    const int defaults[4] = {192, 168, 1, 101};
    // Pointers to the fields let the loop create the four boxes and store each one in its own
    // member.
    TNumberEdit** octets[4] = {&edIp1, &edIp2, &edIp3, &edIp4};
    for (int i = 0; i < 4; ++i) {
        auto* edit = new TNumberEdit(3, gbIpSetting);
        edit->setObjectName(QStringLiteral("edIp%1").arg(i + 1));
        edit->setGeometry(20 + i * 70, 30, 56, 24);
        edit->setAlignment(Qt::AlignCenter);
        edit->SetValue(defaults[i]);
        edit->OnLeave = ClampOctet;
        *octets[i] = edit;
        if (i < 3) {
            auto* dot = new QLabel(QStringLiteral("."), gbIpSetting);
            dot->setGeometry(80 + i * 70, 34, 8, 20);
        }
    }
    // Both radio buttons are hidden. As built, manual is checked, and that is what makes Set write
    // the typed address.
    rbManualSetting = new QRadioButton(gbIpSetting);
    rbManualSetting->setObjectName(QStringLiteral("rbManualSetting"));
    rbManualSetting->setChecked(true);
    rbManualSetting->setVisible(false);
    rbAutoSetting = new QRadioButton(gbIpSetting);
    rbAutoSetting->setObjectName(QStringLiteral("rbAutoSetting"));
    rbAutoSetting->setVisible(false);

    gbIdSetting = new QGroupBox(this);
    gbIdSetting->setObjectName(QStringLiteral("gbIdSetting"));
    gbIdSetting->setGeometry(10, 96, 310, 74);
    lbMessage = formparts::Label(gbIdSetting, QStringLiteral("lbMessage"), QRect(20, 32, 90, 22));
    edId = new TNumberEdit(3, gbIdSetting);
    edId->setObjectName(QStringLiteral("edId"));
    edId->setGeometry(120, 30, 70, 24);
    edId->setAlignment(Qt::AlignCenter);
    edId->SetValue(1);
    edId->OnLeave = ClampId;

    bnSet = formparts::Button(this, QStringLiteral("bnSet"), QRect(60, 184, 90, 30));
    bnExit = formparts::Button(this, QStringLiteral("bnExit"), QRect(180, 184, 90, 30));
    connect(bnSet, &QPushButton::clicked, this, GuardedSlot(this, &TfmNetworkSetup::bnSetClick));
    connect(bnExit, &QPushButton::clicked, this, GuardedSlot(this, &TfmNetworkSetup::bnExitClick));

    if (fmNetworkSetup == nullptr)
        fmNetworkSetup = this;
}

TfmNetworkSetup::~TfmNetworkSetup()
{
    if (fmNetworkSetup == this)
        fmNetworkSetup = nullptr;
}

// The index must be 0-3; the array is rebuilt from the four fields at each call.
TNumberEdit* TfmNetworkSetup::Octet(int index) const
{
    TNumberEdit* const octets[4] = {edIp1, edIp2, edIp3, edIp4};
    return octets[index];
}

// Loads the unit's address into the boxes and passes the same dotted text to the host as the
// client address.
void TfmNetworkSetup::ShowUnitIp()
{
    const auto ip = m_host.GetUnitIp();
    for (int i = 0; i < 4; ++i)
        Octet(i)->SetValue(ip[i]);
    // Builds the text from what the boxes show after SetValue, not from the raw bytes.
    m_host.SetClientAddress(QStringLiteral("%1.%2.%3.%4")
                                 .arg(edIp1->text(), edIp2->text(), edIp3->text(), edIp4->text()));
}

void TfmNetworkSetup::ShowUnitId()
{
    edId->SetValue(m_host.GetUnitId());
}

QString TfmNetworkSetup::UnitIpText() const
{
    return m_host.UnitIpDotted();
}

void TfmNetworkSetup::SetEditable(bool editable)
{
    // Disabling a group box also disables its children, so edId follows gbIdSetting and only gets
    // its greyed look set here.
    for (QWidget* widget : {static_cast<QWidget*>(gbIpSetting), static_cast<QWidget*>(rbManualSetting),
                            static_cast<QWidget*>(rbAutoSetting), static_cast<QWidget*>(gbIdSetting)})
        widget->setEnabled(editable);
    for (int i = 0; i < 4; ++i) {
        Octet(i)->setEnabled(editable);
        Octet(i)->SetEditableLook(editable);
    }
    edId->SetEditableLook(editable);
}

void TfmNetworkSetup::FormShow()
{
    const auto ip = m_host.GetUnitIp();
    for (int i = 0; i < 4; ++i)
        Octet(i)->SetValue(ip[i]);
    // Each opening starts from the unit's current values.
    edId->SetValue(m_host.GetUnitId());
    // Titles and captions are read from the host's language text at each showing.
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_SET_NETWORK")));
    gbIpSetting->setTitle(m_host.GetLanguageText(QStringLiteral("SID_IP_ADDRESS")));
    rbManualSetting->setText(m_host.GetLanguageText(QStringLiteral("SID_MANU_NETWORK")));
    rbAutoSetting->setText(m_host.GetLanguageText(QStringLiteral("SID_AUTO_NETWORK")));
    gbIdSetting->setTitle(m_host.GetLanguageText(QStringLiteral("SID_INPUT_ID")));
    lbMessage->setText(m_host.GetLanguageText(QStringLiteral("SID_IP_NUMBER")));
    bnSet->setText(m_host.GetLanguageText(QStringLiteral("SID_SET")));
    bnExit->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT")));
}

void TfmNetworkSetup::bnExitClick()
{
    reject();
}

void TfmNetworkSetup::reject()
{
    // Discards only a typed ID; the IP boxes keep what was typed until FormShow reloads them at
    // the next opening.
    ShowUnitId();
    QDialog::reject();
}

void TfmNetworkSetup::bnSetClick()
{
    // With the ID group greyed out, nothing is checked or sent.
    if (!gbIdSetting->isEnabled()) {
        accept();
        return;
    }
    // An empty box is no number: its last value comes back and nothing is sent.
    bool restored = edId->RestoreIfEmpty();
    for (int i = 0; i < 4; ++i)
        restored = Octet(i)->RestoreIfEmpty() || restored;
    if (restored)
        return;

    const int n = edId->Value();
    // An out-of-range ID shows a message and brings back the stored ID, but the address step below
    // still runs.
    if (n < 1 || n > 250) {
        m_host.ShowInformation(m_host.GetLanguageText(QStringLiteral("SID_ID_NUMBER_ERROR")));
        ShowUnitId();
    } else {
        m_host.SetUnitId(n);
        // The host's ID is updated before the command is built, and the command's address comes
        // from GetUnitId after that update.
        m_host.SendCmd(CM_MCS_CMD(m_host.GetUnitId(), mcs::MCS_SET_UNIT_ID, static_cast<std::uint8_t>(n)), true);
    }

    if (rbManualSetting->isChecked()) {
        std::array<std::uint8_t, 4> address{};
        for (int i = 0; i < 4; ++i)
            address[i] = static_cast<std::uint8_t>(qMin(Octet(i)->Value(), 255));
        m_host.SetClientAddress(QStringLiteral("%1.%2.%3.%4").arg(address[0]).arg(address[1]).arg(address[2]).arg(address[3]));
        m_host.SetUnitIp(address);
    }
    // Accepts even after an ID error.
    accept();
}
