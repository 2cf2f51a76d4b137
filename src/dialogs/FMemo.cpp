/*
 * Builds a plain-text message window with a Clear button. The first instance is registered in the
 * global fmMemo, and the destructor resets that pointer only when that same instance goes.
 */
#include "dialogs/FMemo.h"

#include "platform/SlotGuard.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfmMemo* fmMemo = nullptr;

TfmMemo::TfmMemo(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("fmMemo"));
    setWindowTitle(QStringLiteral("Message List"));
    resize(250, 453);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    // The box starts out holding the word Memo until Clear empties it.
    Memo->setPlainText(QStringLiteral("Memo"));
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    bnClearMemo = new QPushButton(QStringLiteral("Clear"), this);
    bnClearMemo->setObjectName(QStringLiteral("bnClearMemo"));
    connect(bnClearMemo, &QPushButton::clicked, this, GuardedSlot(this, &TfmMemo::bnClearMemoClick));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Memo, 1);
    layout->addWidget(bnClearMemo);

    // Only the first instance becomes fmMemo; later ones leave it pointing at the first.
    if (fmMemo == nullptr)
        fmMemo = this;
}

TfmMemo::~TfmMemo()
{
    if (fmMemo == this)
        fmMemo = nullptr;
}

void TfmMemo::bnClearMemoClick()
{
    // Empties the whole text box.
    Memo->clear();
}
