#include "dialogs/FStoreName.h"

#include "dialogs/FStorePreset.h"
#include "dialogs/FormParts.h"
#include "dialogs/PresetDialogHost.h"
#include "model/UnitImage.h"
#include "platform/AnsiText.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfmStoreName::TfmStoreName(PresetDialogHost& host, QWidget* parent)
    : QDialog(parent)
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
    connect(edName, &QLineEdit::returnPressed, btnOK, &QPushButton::click);
    connect(btnOK, &QPushButton::clicked, this, &TfmStoreName::btnOKClick);
    connect(bnCancel, &QPushButton::clicked, this, &TfmStoreName::bnCancelClick);
}

void TfmStoreName::SetLists(TfmStorePreset* store, TfmRecallPreset* recall)
{
    m_store = store;
    m_recall = recall;
}

void TfmStoreName::SetEditName(const QByteArray& name)
{
    QString text = AnsiToWide(name);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\r'))
        text.chop(1);
    edName->setText(text);
}

void TfmStoreName::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
    FormActivate();
}

void TfmStoreName::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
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
    QByteArray field = AnsiField(text, img::kPresetNameSize);
    for (qsizetype i = field.size(); i > 0 && field[i - 1] == '\0'; --i)
        field[i - 1] = ' ';
    return field;
}

void TfmStoreName::btnOKClick()
{
    const QByteArray name14 = NameField(edName->text());
    edName->setText(AnsiToWide(name14));
    const bool linked = m_host.IsLinkUp();
    if (FStoreMode) {
        if (linked && m_store)
            m_store->hide();
        close();
        if (m_store)
            m_store->reject();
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
