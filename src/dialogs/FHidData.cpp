/*
 * Builds the traffic view window: a fixed-font list above a right-aligned Clear button, with the
 * list taking all spare height. The first instance built registers itself in the global fmHidData
 * and clears it again when destroyed. AddLine trims the oldest lines so the list holds at most
 * kMaxLines.
 */
#include "dialogs/FHidData.h"

#include "platform/SlotGuard.h"
#include "platform/widgets/FormPosition.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfmHidData* fmHidData = nullptr;

TfmHidData::TfmHidData(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("fmHidData"));
    setWindowTitle(QStringLiteral("Hid Data"));
    resize(1107, 541);
    SetFormPosition(this, TPosition::poMainFormCenter);

    hbHidData = new QListWidget(this);
    hbHidData->setObjectName(QStringLiteral("hbHidData"));
    hbHidData->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    hbHidData->setUniformItemSizes(true);

    bnClear = new QPushButton(QStringLiteral("Clear"), this);
    bnClear->setObjectName(QStringLiteral("bnClear"));
    connect(bnClear, &QPushButton::clicked, this, GuardedSlot(this, &TfmHidData::bnClearClick));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bnClear);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(hbHidData, 1);
    layout->addLayout(buttons);

    // Only the first instance becomes the global; a later one leaves the pointer as it is, and its
    // destructor then leaves it alone too.
    if (fmHidData == nullptr)
        fmHidData = this;
}

TfmHidData::~TfmHidData()
{
    if (fmHidData == this)
        fmHidData = nullptr;
}

void TfmHidData::AddLine(const QString& line)
{
    // With 5000 lines present, item 0 is taken out and deleted before the new line is added, so
    // the count never passes kMaxLines; takeItem only detaches the item, and delete frees it.
    while (hbHidData->count() >= kMaxLines)
        delete hbHidData->takeItem(0);
    hbHidData->addItem(line);
    hbHidData->setCurrentRow(hbHidData->count() - 1);
}

void TfmHidData::bnClearClick()
{
    hbHidData->clear();
}
