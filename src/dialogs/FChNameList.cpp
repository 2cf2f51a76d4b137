/*
 * Edits the channel names the host keeps, in two groups: inputs (In1-16, Dante In1-8) on the left,
 * outputs (Out1-8, Eff, Dante Out1-8) on the right, one line edit per channel. EditName maps
 * channel numbers to control names, and every method finds its edit again through that name, so
 * the mapping and the rows built must agree. FormShow fills each edit from the stored 8-byte name
 * and sets the language texts. OK sends only names whose bytes differ from the stored ones, then
 * closes with accept. Cancel closes and sends nothing.
 */
#include "dialogs/FChNameList.h"

#include "dialogs/FormParts.h"
#include "dialogs/UnitDialogHosts.h"
#include "platform/AnsiText.h"
#include "platform/SlotGuard.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Names are stored as eight bytes, and each edit caps typing at eight characters.
constexpr int kNameBytes = 8;
constexpr int kRowHeight = 25, kRowsPerColumn = 12, kColumnWidth = 150, kTop = 22, kLeft = 10;

// The fixed row labels, mixed case as the unit's own panel has them.
const char* const kDanteInLabels[] = {"DIn1", "DIn2", "Din3", "Din4", "DIn5", "DIn6", "Din7", "Din8"};

// Channels 0-15 are In, 16-23 are Dante in and 25 is Eff. Channels 26-33 are Out1-8 (26 gives
// Out1) and 34-41 are DOut1-8 (34 gives DOut1). No row is built for 24.
QString RowLabel(int channel)
{
    if (channel < 16)
        return QStringLiteral("In%1").arg(channel + 1);
    if (channel < 24)
        return QLatin1String(kDanteInLabels[channel - 16]);
    if (channel == 25)
        return QStringLiteral("Eff");
    if (channel < 34)
        return QStringLiteral("Out%1").arg(channel - 25);
    return QStringLiteral("DOut%1").arg(channel - 33);
}
} // namespace

TfmChNameList::TfmChNameList(ChannelNameDialogHost& host, QWidget* parent)
    : TForm(parent)
    , m_host(host)
{
    setObjectName(QStringLiteral("fmChNameList"));
    setFixedSize(660, 390);
    gbInChNameList = new QGroupBox(this);
    gbInChNameList->setObjectName(QStringLiteral("gbInChNameList"));
    gbInChNameList->setGeometry(10, 8, 320, 22 + kRowsPerColumn * kRowHeight + 8);
    gbOutChNameList = new QGroupBox(this);
    gbOutChNameList->setObjectName(QStringLiteral("gbOutChNameList"));
    gbOutChNameList->setGeometry(340, 8, 308, 22 + kRowsPerColumn * kRowHeight + 8);

    // Inputs: In1-In12, then In13-In16 and the Dante inputs; outputs: Out1-8
    // and the Eff bus, then the Dante outputs.
    auto row = [this](int channel, QGroupBox* group, int column, int line) {
        const int x = kLeft + column * kColumnWidth, y = kTop + line * kRowHeight;
        // The label's name is the edit's name with edMatrix swapped for lbList, so channel 0 gives
        // lbListChNameInA.
        auto* label = formparts::Label(group, EditName(channel).replace(QStringLiteral("edMatrix"), QStringLiteral("lbList")),
                                       {x, y + 3, 44, 18});
        label->setText(RowLabel(channel));
        auto* edit = new QLineEdit(group);
        edit->setObjectName(EditName(channel));
        edit->setGeometry(x + 46, y, 86, 22);
        edit->setMaxLength(kNameBytes);
    };
    for (int c = 0; c < 24; ++c)
        row(c, gbInChNameList, c / kRowsPerColumn, c % kRowsPerColumn);
    for (int c = 26; c < 34; ++c)
        row(c, gbOutChNameList, 0, c - 26);
    row(25, gbOutChNameList, 0, 9);
    for (int c = 34; c < 42; ++c)
        row(c, gbOutChNameList, 1, c - 34);
    // Set passes over the Eff bus, so its row takes no typing.
    Edit(25)->setReadOnly(true);
    Edit(25)->setFocusPolicy(Qt::NoFocus);

    btnOK = formparts::Button(this, QStringLiteral("btnOK"), {428, 345, 100, 32});
    btnCancel = formparts::Button(this, QStringLiteral("btnCancel"), {548, 345, 100, 32});
    connect(btnOK, &QPushButton::clicked, this, GuardedSlot(this, &TfmChNameList::btnOKClick));
    connect(btnCancel, &QPushButton::clicked, this, GuardedSlot(this, &TfmChNameList::btnCancelClick));
}

QString TfmChNameList::EditName(int channel)
{
    // Channels 0-23 give InA-InX, 26-41 give OutA-OutP and 25 gives Eff. Any other channel, 24
    // included, gets an empty name, which Edit turns into null.
    if (channel >= 0 && channel < 24)
        return QStringLiteral("edMatrixChNameIn") + QChar(char16_t(u'A' + channel));
    if (channel == 25)
        return QStringLiteral("edMatrixChNameEff");
    if (channel >= 26 && channel < 42)
        return QStringLiteral("edMatrixChNameOut") + QChar(char16_t(u'A' + channel - 26));
    return {};
}

QLineEdit* TfmChNameList::Edit(int channel) const
{
    const QString name = EditName(channel);
    return name.isEmpty() ? nullptr : findChild<QLineEdit*>(name);
}

QString TfmChNameList::StoredName(int channel) const
{
    // Only the first eight stored bytes are shown.
    return AnsiToWide(m_host.StoredChannelName(channel).left(kNameBytes));
}

void TfmChNameList::FormShow()
{
    for (int c = 0; c < 42; ++c)
        if (QLineEdit* edit = Edit(c))
            edit->setText(StoredName(c));
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_CH_NAME_LIST")));
    btnOK->setText(m_host.GetLanguageText(QStringLiteral("SID_SET")));
    btnCancel->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT")));
}

void TfmChNameList::btnOKClick()
{
    // Compared as the unit would store them, so only a real change is sent.
    for (int c = 0; c < 42; ++c) {
        // Channel 24 has no edit and 25 is read-only, so neither is renamed here.
        if (c == 24 || c == 25)
            continue;
        const QLineEdit* edit = Edit(c);
        if (edit == nullptr)
            continue;
        // A row the user left alone keeps the very bytes it was filled with.
        const QByteArray stored = AnsiField(m_host.StoredChannelName(c).left(kNameBytes), kNameBytes);
        const QByteArray name8 = AnsiField(WideToAnsiKeeping(edit->text(), stored), kNameBytes);
        // Both sides go through AnsiField at eight bytes, so they are compared at the same fixed
        // width.
        if (name8 != stored)
            m_host.RenameChannel(c, name8);
    }
    // The dialog closes as accepted whether or not any name was sent.
    accept();
}

void TfmChNameList::btnCancelClick()
{
    reject();
}
