/*
 * Lists the presets in a read-only, two-column grid of label and name, with one blank-padded name
 * per line. The store list has 20 lines and the recall list has 21, with F00 first. A click on a
 * row, or a keyboard move to it, calls SelectRow. SelectRow loads the shared TfmStoreName with
 * that row's name, index, label and mode, makes the list its parent so it takes input while the
 * list is modal, and shows it. SetPresetName pads the name and redraws one row; PresetListNames
 * forwards names the unit reports to it. The destructor hands the name dialog back to its home
 * parent.
 */
#include "dialogs/FStorePreset.h"

#include "dialogs/FStoreName.h"
#include "dialogs/FormParts.h"
#include "dialogs/PresetDialogHost.h"
#include "model/UnitImage.h"
#include "platform/AnsiText.h"
#include "platform/SlotGuard.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {
constexpr int kUserPresets = 20;

// Cut to or padded with blanks up to img::kPresetNameSize bytes; with a size of 14, a 3-byte name
// gains 11 blanks.
QByteArray Field14(const QByteArray& name)
{
    QByteArray f = name.left(img::kPresetNameSize);
    f.append(img::kPresetNameSize - f.size(), ' ');
    return f;
}

// Keyboard moves in the grid choose a row as a click does; a current cell
// that the grid sets by itself (on focus) chooses nothing.
class KeyMoveFilter : public QObject
{
public:
    using QObject::QObject;
    // True from a key press until its release, so a current-cell change in that span counts as a
    // key move.
    bool keyMove = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keyMove = true;
        else if (event->type() == QEvent::KeyRelease)
            keyMove = false;
        // Only watches; no event is consumed.
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

TPresetList::TPresetList(PresetDialogHost& host, TfmStoreName& nameDialog, bool storeList, QWidget* parent)
    : TForm(parent)
    , m_host(host)
    , m_nameDialog(&nameDialog)
    , m_storeList(storeList)
{
    setFixedSize(330, 420);
    lPresetSelect = formparts::Label(this, "lPresetSelect", {16, 10, 298, 20});

    vledPresetName = new QTableWidget(this);
    vledPresetName->setObjectName("vledPresetName");
    vledPresetName->setGeometry(16, 36, 298, 330);
    vledPresetName->setColumnCount(2);
    // Names change only through SetPresetName, never by editing a cell.
    vledPresetName->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vledPresetName->setSelectionBehavior(QAbstractItemView::SelectRows);
    vledPresetName->setSelectionMode(QAbstractItemView::SingleSelection);
    vledPresetName->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    vledPresetName->verticalHeader()->hide();
    vledPresetName->horizontalHeader()->setStretchLastSection(true);
    vledPresetName->setColumnWidth(0, 90);

    bnCancel = formparts::Button(this, "bnCancel", {214, 378, 100, 30});
    connect(bnCancel, &QPushButton::clicked, this, GuardedSlot(this, &TPresetList::bnCancelClick));

    const int lines = storeList ? kUserPresets : kUserPresets + 1;
    // Every line starts as the default name in the padded form.
    m_names.assign(std::size_t(lines), Field14(kDefaultPresetName));
    vledPresetName->setRowCount(lines);
    for (int line = 0; line < lines; ++line)
        ShowLine(line);

    // The filter is a child of the grid, so it lives as long as the lambda below that holds it.
    auto* keys = new KeyMoveFilter(vledPresetName);
    vledPresetName->installEventFilter(keys);
    connect(vledPresetName, &QTableWidget::cellClicked, this, GuardedSlot([this](int row, int) { SelectRow(row); }));
    connect(vledPresetName, &QTableWidget::currentCellChanged, this,
            GuardedSlot([this, keys](int row, int, int previous, int) {
                // row != previous skips changes that do not move the row; -1 means no current
                // cell.
                if (keys->keyMove && row >= 0 && row != previous)
                    SelectRow(row);
            }));
}

TPresetList::~TPresetList()
{
    // The name dialog lives on after the list that last opened it, unless
    // their common owner has already deleted it.
    if (m_nameDialog && m_nameDialog->parentWidget() == this)
        m_nameDialog->setParent(m_nameDialog->HomeParent(), Qt::Dialog);
}

QString TPresetList::Label(int line) const
{
    if (!m_storeList && line == 0)
        return QStringLiteral("F00");
    return QString::asprintf("U%02d", m_storeList ? line + 1 : line);
}

void TPresetList::ShowLine(int line)
{
    const QByteArray& name = m_names[std::size_t(line)];
    auto* key = new QTableWidgetItem(QStringLiteral("     ") + Label(line));
    // The name bytes are decoded with their explicit length.
    auto* value = new QTableWidgetItem(QStringLiteral("  ") + AnsiToWide(name.constData(), int(name.size())));
    vledPresetName->setItem(line, 0, key);
    vledPresetName->setItem(line, 1, value);
}

void TPresetList::SetPresetName(int line, const QByteArray& name14)
{
    if (line < 0 || line >= LineCount())
        return;
    m_names[std::size_t(line)] = Field14(name14);
    ShowLine(line);
}

QByteArray TPresetList::PresetName(int line) const
{
    // An empty array for a line outside the list.
    return line >= 0 && line < LineCount() ? m_names[std::size_t(line)] : QByteArray();
}

void TPresetList::FormShow()
{
    const QString title = m_host.GetLanguageText(m_storeList ? "SID_SAVE_PRESET" : "SID_RECALL_PRESET");
    setWindowTitle(title);
    lPresetSelect->setText(title);
    bnCancel->setText(m_host.GetLanguageText("SID_CANCEL"));
    vledPresetName->setHorizontalHeaderLabels({m_host.GetLanguageText("SID_NUMBER"), m_host.GetLanguageText("SID_NAME")});
}

void TPresetList::SelectRow(int row)
{
    // m_nameDialog is a QPointer, so it is null once the dialog has been deleted.
    if (row < 0 || row >= LineCount() || !m_nameDialog)
        return;
    m_nameDialog->SetEditName(PresetName(row));
    m_nameDialog->SetPresetIndex(row);
    // For example "U05 : " in front of the edit.
    m_nameDialog->lTitle->setText(Label(row) + QStringLiteral(" : "));
    m_nameDialog->SetStoreMode(m_storeList);
    // A child of the list, so it takes input while the list is modal.
    if (m_nameDialog->parentWidget() != this)
        m_nameDialog->setParent(this, Qt::Dialog);
    m_nameDialog->show();
    m_nameDialog->raise();
    m_nameDialog->activateWindow();
    // Called after show so that the edit is enabled and focused for the mode just set.
    m_nameDialog->FormActivate();
}

void TPresetList::bnCancelClick()
{
    vledPresetName->setFocus();
    reject();
}

TfmStorePreset::TfmStorePreset(PresetDialogHost& host, TfmStoreName& nameDialog, QWidget* parent)
    : TPresetList(host, nameDialog, true, parent)
{
    setObjectName("fmStorePreset");
}

TfmRecallPreset::TfmRecallPreset(PresetDialogHost& host, TfmStoreName& nameDialog, QWidget* parent)
    : TPresetList(host, nameDialog, false, parent)
{
    setObjectName("fmRecallPreset");
}

PresetListNames::PresetListNames(TfmRecallPreset& recall, TfmStorePreset& store)
    : m_recall(recall)
    , m_store(store)
{
}

void PresetListNames::SetRecallPresetName(int line, const std::string& name14)
{
    // The explicit size keeps every byte of the field, blanks and any zero bytes included.
    m_recall.SetPresetName(line, QByteArray(name14.data(), qsizetype(name14.size())));
}

void PresetListNames::SetStorePresetName(int line, const std::string& name14)
{
    m_store.SetPresetName(line, QByteArray(name14.data(), qsizetype(name14.size())));
}
