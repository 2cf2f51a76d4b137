/*
 * The preset-name dialog: a line edit capped at img::kPresetNameSize characters, with OK and
 * Cancel. A list loads it through SetEditName, SetPresetIndex and SetStoreMode, then calls
 * FormActivate, which enables the edit only in store mode. OK turns the text into a fixed-size
 * blank-padded field. In store mode it closes the store list, stores the preset and renames the
 * entry in both lists. In recall mode it closes the recall list and recalls the preset.
 */
#include "dialogs/FStoreName.h"

#include "dialogs/FStorePreset.h"
#include "dialogs/FormParts.h"
#include "dialogs/PresetDialogHost.h"
#include "model/UnitImage.h"
#include "platform/AnsiText.h"
#include "platform/SlotGuard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfmStoreName::TfmStoreName(PresetDialogHost& host, QWidget* parent)
    : TForm(parent)
    , m_host(host)
    , m_home(parent)
{
    setObjectName("fmStoreName");
    setFixedSize(300, 130);
    lblPresetName = formparts::Label(this, "lblPresetName", {16, 12, 268, 20});
    lTitle = formparts::Label(this, "lTitle", {16, 44, 60, 24});
    edName = new QLineEdit(this);
    edName->setObjectName("edName");
    edName->setGeometry(80, 44, 204, 24);
    edName->setMaxLength(img::kPresetNameSize);
    btnOK = formparts::Button(this, "btnOK", {76, 88, 100, 30});
    bnCancel = formparts::Button(this, "bnCancel", {184, 88, 100, 30});
    // Pressing Return in the edit acts as a click on OK.
    connect(edName, &QLineEdit::returnPressed, btnOK, &QPushButton::click);
    connect(btnOK, &QPushButton::clicked, this, GuardedSlot(this, &TfmStoreName::btnOKClick));
    connect(bnCancel, &QPushButton::clicked, this, GuardedSlot(this, &TfmStoreName::bnCancelClick));
}

void TfmStoreName::SetLists(TfmStorePreset* store, TfmRecallPreset* recall)
{
    m_store = store;
    m_recall = recall;
}

void TfmStoreName::SetEditName(const QByteArray& name)
{
    // The original bytes are kept so that OK can reuse them for text the user left unchanged.
    m_shownName = AnsiWithoutTrailingBlanks(name);
    edName->setText(AnsiToWide(m_shownName));
}

void TfmStoreName::FormShow()
{
    const QString title = m_host.GetLanguageText("SID_PST_NAME");
    setWindowTitle(title);
    lblPresetName->setText(title);
    btnOK->setText(m_host.GetLanguageText("SID_EXIT_OK"));
    bnCancel->setText(m_host.GetLanguageText("SID_EXIT_CANCEL"));
}

void TfmStoreName::FormActivate()
{
    edName->setEnabled(FStoreMode);
    if (FStoreMode) {
        edName->setFocus();
        edName->selectAll();
    }
}

QByteArray TfmStoreName::NameField(const QString& text)
{
    return AnsiField(text, img::kPresetNameSize, ' ');
}

void TfmStoreName::btnOKClick()
{
    // A name the user did not edit is stored with the bytes it came with.
    const QByteArray name14 = AnsiField(WideToAnsiKeeping(edName->text(), m_shownName), img::kPresetNameSize, ' ');
    // The edit now shows the padded field that is about to be stored.
    m_shownName = name14;
    edName->setText(AnsiToWide(m_shownName));
    const bool linked = m_host.IsLinkUp();
    if (FStoreMode) {
        // The list is hidden only when the link is up; otherwise it is still closed through reject
        // below.
        if (linked && m_store)
            m_store->hide();
        close();
        if (m_store)
            m_store->reject();
        // Stored only after both dialogs are closed.
        m_host.StorePreset(FPresetIndex, name14);
        if (m_recall)
            m_recall->SetPresetName(FPresetIndex + 1, name14);
        if (m_store)
            m_store->SetPresetName(FPresetIndex, name14);
    } else {
        if (linked && m_recall)
            m_recall->hide();
        close();
        if (m_recall)
            m_recall->reject();
        m_host.RecallPreset(FPresetIndex);
    }
}

void TfmStoreName::bnCancelClick()
{
    close();
}
