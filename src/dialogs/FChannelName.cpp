/*
 * A dialog that renames one channel. The caller sets the channel and its stored 8-bit name, which
 * is trimmed and kept in m_shownName so that an unedited field gives back exactly those bytes. OK
 * cuts the text to an 8-byte field, accepts the dialog and then hands the field to the host's
 * RenameChannel. FormShow loads the captions from the host's language texts, and FormActivate puts
 * the cursor in the name with all of it selected.
 */
#include "dialogs/FChannelName.h"

#include "dialogs/FormParts.h"
#include "dialogs/UnitDialogHosts.h"
#include "platform/AnsiText.h"
#include "platform/SlotGuard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kNameBytes = 8;
}

TfmChannelName::TfmChannelName(ChannelNameDialogHost& host, QWidget* parent)
    : TForm(parent)
    , m_host(host)
{
    setObjectName(QStringLiteral("fmChannelName"));
    setFixedSize(250, 130);
    lbChannelName = formparts::Label(this, QStringLiteral("lbChannelName"), {20, 12, 210, 20});
    lbChannel = formparts::Label(this, QStringLiteral("lbChannel"), {20, 44, 56, 22});
    edName = new QLineEdit(this);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setGeometry(80, 42, 150, 24);
    // The limit counts characters, not bytes, so a name with multi-byte characters can still run
    // past 8 bytes here; btnOKClick makes the final cut.
    edName->setMaxLength(kNameBytes);
    btnOK = formparts::Button(this, QStringLiteral("btnOK"), {20, 84, 95, 30});
    bnCancel = formparts::Button(this, QStringLiteral("bnCancel"), {135, 84, 95, 30});
    // Enter in the name field acts as OK.
    connect(edName, &QLineEdit::returnPressed, btnOK, &QPushButton::click);
    connect(btnOK, &QPushButton::clicked, this, GuardedSlot(this, &TfmChannelName::btnOKClick));
    connect(bnCancel, &QPushButton::clicked, this, GuardedSlot(this, &TfmChannelName::bnCancelClick));
}

// Example: channel 0 gives "In1:", 23 gives "In24:", 26 gives "Out1:" and 41 gives "Out16:"; 24,
// 25 and anything else give an empty label.
QString TfmChannelName::ChannelLabel(int channel)
{
    if (channel >= 0 && channel < 24)
        return QStringLiteral("In%1:").arg(channel + 1);
    if (channel >= 26 && channel < 42)
        return QStringLiteral("Out%1:").arg(channel - 25);
    return {};
}

void TfmChannelName::SetChannel(int channel)
{
    FChannel = channel;
    lbChannel->setText(ChannelLabel(channel));
}

void TfmChannelName::SetEditName(const QByteArray& name)
{
    m_shownName = AnsiWithoutTrailingBlanks(name);
    edName->setText(AnsiToWide(m_shownName));
}

QByteArray TfmChannelName::EditName() const
{
    return WideToAnsiKeeping(edName->text(), m_shownName);
}

void TfmChannelName::FormShow()
{
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_CH_NAME")));
    lbChannelName->setText(m_host.GetLanguageText(QStringLiteral("SID_CH_NAME")));
    btnOK->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT_OK")));
    bnCancel->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT_CANCEL")));
}

void TfmChannelName::FormActivate()
{
    edName->setEnabled(true);
    edName->setFocus();
    edName->selectAll();
}

void TfmChannelName::btnOKClick()
{
    // Cut on a whole character, so a Chinese name never ends in half a character.
    const QByteArray name8 = AnsiField(EditName(), kNameBytes);
    m_shownName = AnsiUpToNul(name8);
    edName->setText(AnsiToWide(m_shownName));
    accept();
    m_host.RenameChannel(FChannel, name8);
}

void TfmChannelName::bnCancelClick()
{
    reject();
}
