/*
 * A dialog that copies one channel's settings to another. Two groups each hold a source list, a
 * destination list and a Copy button, and a button's tag property picks which pair bnInChCopyClick
 * reads. The chosen list indices become channel numbers that go to the host's CopyChannel.
 */
#include "dialogs/FCopy.h"

#include "dialogs/FormParts.h"
#include "dialogs/UnitDialogHosts.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/DropDownList.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
// Outputs are numbered from 26 on the host's channel scale, inputs from 0.
constexpr int kFirstOutput = 26;

// Example: Numbered("Out", 3) gives Out1, Out2, Out3.
QStringList Numbered(const char* stem, int count)
{
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items << QLatin1String(stem) + QString::number(i);
    return items;
}

// Pick-only lists: a copy never takes a typed or missing channel.
DropDownList* List(QGroupBox* group, const char* name, const QStringList& items, int selected, int x)
{
    auto* list = new DropDownList(group);
    list->setObjectName(QLatin1String(name));
    list->SetItems(items);
    // Source starts on the first entry and destination on the second, so the default pair never
    // copies a channel onto itself.
    list->SetItemIndex(selected);
    list->setGeometry(x, 26, 80, 24);
    return list;
}
} // namespace

TfmCopy::TfmCopy(CopyDialogHost& host, QWidget* parent)
    : TForm(parent)
    , m_host(host)
{
    setObjectName(QStringLiteral("fmCopy"));
    setFixedSize(330, 220);
    auto group = [this](const char* name, const char* title, int y) {
        auto* box = new QGroupBox(QLatin1String(title), this);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(10, y, 310, 62);
        formparts::Label(box, QLatin1String(name) + QStringLiteral("Arrow"), {98, 28, 24, 20})->setText(QStringLiteral("=>"));
        return box;
    };
    gbIn = group("gbIn", " In ", 8);
    gbOut = group("gbOut", " Out ", 78);
    cbInSource = List(gbIn, "cbInSource", Numbered("In", 16), 0, 12);
    cbInDestination = List(gbIn, "cbInDestination", Numbered("In", 16), 1, 124);
    cbOutSource = List(gbOut, "cbOutSource", Numbered("Out", 8), 0, 12);
    cbOutDestination = List(gbOut, "cbOutDestination", Numbered("Out", 8), 1, 124);
    bnInChCopy = formparts::Button(gbIn, QStringLiteral("bnInChCopy"), {216, 24, 84, 28});
    bnOutChCopy = formparts::Button(gbOut, QStringLiteral("bnOutChCopy"), {216, 24, 84, 28});
    // The tag property tells the shared click handler which group was pressed.
    bnInChCopy->setProperty("tag", 0);
    bnOutChCopy->setProperty("tag", 1);
    bnExit = formparts::Button(this, QStringLiteral("bnExit"), {220, 172, 100, 32});
    for (QPushButton* copy : {bnInChCopy, bnOutChCopy})
        connect(copy, &QPushButton::clicked, this, GuardedSlot([this, copy] { bnInChCopyClick(copy->property("tag").toInt()); }));
    connect(bnExit, &QPushButton::clicked, this, GuardedSlot(this, &TfmCopy::bnExitClick));
}

void TfmCopy::FormShow()
{
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_COPY_TITLE")));
    bnInChCopy->setText(m_host.GetLanguageText(QStringLiteral("SID_COPY")));
    bnOutChCopy->setText(m_host.GetLanguageText(QStringLiteral("SID_COPY")));
    bnExit->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT")));
}

void TfmCopy::bnInChCopyClick(int tag)
{
    const bool out = tag == 1;
    const DropDownList* source = out ? cbOutSource : cbInSource;
    const DropDownList* target = out ? cbOutDestination : cbInDestination;
    // Without both channels chosen there is nothing to copy.
    if (source->ItemIndex() < 0 || target->ItemIndex() < 0)
        return;
    // Example: Out3 to Out5 has indices 2 and 4 and sends channels 28 and 30; In1 to In2 sends 0
    // and 1.
    const int first = out ? kFirstOutput : 0;
    m_host.CopyChannel(first + source->ItemIndex(), first + target->ItemIndex());
}

void TfmCopy::bnExitClick()
{
    close();
}
