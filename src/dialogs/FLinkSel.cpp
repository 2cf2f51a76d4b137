/*
 * Builds and runs the link group editor. The constructor lays out two triangular grids of
 * PowerButtons and registers each cell by name in m_cells, so Cell can find it by row and column.
 * Clicks go through CellClick to SelectCell, which keeps one chosen cell per row and enables or
 * disables the cells below it. ShowLinkMask and LinkMask convert between link words and grid
 * columns. ApplyGrid writes the differences to the host on Set, and reject reloads the grids from
 * the host's words when anything was edited.
 */
#include "dialogs/FLinkSel.h"

#include "dialogs/AuxDialogHosts.h"
#include "dialogs/DialogControls.h"
#include "dialogs/FormParts.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/FormPosition.h"
#include "platform/widgets/PowerButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
// Pixel sizes: cell width and height, heading row height, top offset under the group title, and
// left margin.
constexpr int kCellW = 42, kCellH = 24, kHeadH = 18, kTop = 22, kLeft = 10;

QChar Letter(int index)
{
    // Index as a letter, 0 as A up to 15 as P; for example, rzbCLinkInA is input row 2, column 0.
    return QChar(char16_t(u'A' + index));
}

QString CellName(bool input, int row, int column)
{
    return QStringLiteral("rzb") + Letter(row) + (input ? QStringLiteral("LinkIn") : QStringLiteral("LinkOut")) +
           Letter(column);
}

QString ChannelWord(bool input)
{
    return input ? QStringLiteral("In") : QStringLiteral("Out");
}
} // namespace

const TfmLinkSel::Grid TfmLinkSel::kIn{true, 16, 0};
const TfmLinkSel::Grid TfmLinkSel::kOut{false, 8, 26};

TfmLinkSel::TfmLinkSel(LinkSelHost& host, QWidget* parent)
    : TForm(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                          Qt::WindowTitleHint)
    , m_host(host)
{
    setObjectName(QStringLiteral("fmLinkSel"));
    dialogcontrols::UseConsoleFace(this);
    // Inputs: 2*10 + 16*42 = 692 wide and 22 + 18 + 16*24 + 10 = 434 tall; outputs: 2*10 + 8*42 =
    // 356 wide, placed 10 px right of the inputs box.
    const int inWidth = 2 * kLeft + kIn.size * kCellW;
    const int inHeight = kTop + kHeadH + kIn.size * kCellH + 10;
    const int outWidth = 2 * kLeft + kOut.size * kCellW;
    rzgLinkSelIn = BuildGrid(kIn, {10, 10, inWidth, inHeight});
    rzgLinkSelOut = BuildGrid(kOut, {20 + inWidth, 10, outWidth, kTop + kHeadH + kOut.size * kCellH + 10});
    // The buttons sit 34 px above the bottom of the taller inputs box and end at the right edge of
    // the outputs box.
    const int buttonsTop = 10 + inHeight - 34;
    bnSet = formparts::Button(this, QStringLiteral("bnSet"), {20 + inWidth + outWidth - 190, buttonsTop, 90, 30});
    bnExit = formparts::Button(this, QStringLiteral("bnExit"), {20 + inWidth + outWidth - 90, buttonsTop, 90, 30});
    connect(bnSet, &QPushButton::clicked, this, GuardedSlot(this, &TfmLinkSel::bnSetClick));
    connect(bnExit, &QPushButton::clicked, this, GuardedSlot(this, &TfmLinkSel::bnExitClick));
    // For example, 30 + 692 + 356 = 1078 wide by 20 + 434 = 454 tall.
    setFixedSize(30 + inWidth + outWidth, 20 + inHeight);
    SetFormPosition(this, TPosition::poScreenCenter);
}

QGroupBox* TfmLinkSel::BuildGrid(const Grid& grid, const QRect& geometry)
{
    auto* box = new QGroupBox(this);
    box->setObjectName(grid.input ? QStringLiteral("rzgLinkSelIn") : QStringLiteral("rzgLinkSelOut"));
    box->setGeometry(geometry);
    box->setTitle(grid.input ? QStringLiteral(" In ") : QStringLiteral(" Out "));
    for (int c = 0; c < grid.size; ++c) {
        auto* heading = formparts::Label(box, QStringLiteral("lbLinkSel%1Head").arg(ChannelWord(grid.input)) + Letter(c),
                                         {kLeft + c * kCellW, kTop, kCellW, kHeadH});
        heading->setText(ChannelWord(grid.input) + QString::number(c + 1));
        heading->setAlignment(Qt::AlignCenter);
    }
    for (int r = 0; r < grid.size; ++r) {
        auto* row = new QWidget(box);
        row->setObjectName((grid.input ? QStringLiteral("rzgLinkSelIn") : QStringLiteral("rzgLinkSelOut")) + Letter(r));
        // Each row widget is only as wide as its r+1 cells, which gives the triangle; row 0 holds
        // its diagonal alone.
        row->setGeometry(kLeft, kTop + kHeadH + r * kCellH, (r + 1) * kCellW, kCellH);
        for (int c = 0; c <= r; ++c) {
            auto* cell = new PowerButton(row);
            cell->setObjectName(CellName(grid.input, r, c));
            cell->setGeometry(c * kCellW + 1, 1, kCellW - 2, kCellH - 2);
            cell->SetCaption(ChannelWord(grid.input) + QString::number(r + 1));
            // Tag holds the column, which CellClick passes on to SelectCell.
            cell->Tag = c;
            // At first only the diagonal is on, so every channel stands alone.
            cell->SetActive(r == c);
            // The lambda keeps its own copy of the Grid and the row; the column comes from the
            // clicked cell's Tag.
            cell->OnClick = [this, grid, r](QObject* sender) { CellClick(grid, r, sender); };
            m_cells.Add(cell);
        }
    }
    return box;
}

PowerButton* TfmLinkSel::Cell(bool input, int row, int column) const
{
    return m_cells.Find<PowerButton>(CellName(input, row, column));
}

void TfmLinkSel::FormShow()
{
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_LINK_TITLE")));
    bnSet->setText(m_host.GetLanguageText(QStringLiteral("SID_SET")));
    bnExit->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT")));
    FLinkEdited = 0;
}

void TfmLinkSel::CellClick(const Grid& grid, int row, QObject* sender)
{
    auto* cell = qobject_cast<PowerButton*>(sender);
    if (cell == nullptr)
        return;
    // A cell cannot be switched off directly: a row changes only when
    // another of its cells is chosen.
    if (row == 0 || !cell->Active()) {
        // Row 0 has only its diagonal, so that cell is kept on; a cell that reports inactive is
        // switched back on with no other change, and only an active cell in row 1 or below goes on
        // to SelectCell.
        cell->SetActive(true);
        return;
    }
    SelectCell(grid, row, cell->Tag);
}

void TfmLinkSel::SelectLinkInCell(int row, int column)
{
    SelectCell(kIn, row, column);
}

void TfmLinkSel::SelectLinkOutCell(int row, int column)
{
    SelectCell(kOut, row, column);
}

void TfmLinkSel::SelectCell(const Grid& grid, int r, int c)
{
    // Only the lower triangle with c <= r exists; any other position is ignored.
    if (r < 0 || r >= grid.size || c < 0 || c > r)
        return;
    // Every other cell in row r is switched off; cell c itself is not touched here.
    for (int k = 0; k <= r; ++k) {
        if (k == c)
            continue;
        PowerButton* other = Cell(grid.input, r, k);
        if (other == nullptr)
            return;
        other->SetActive(false);
    }
    // Any row change marks the grid edited, so reject will reload it from the model.
    FLinkEdited = 1;
    if (c == r) {
        // r may now take members.
        for (int k = r + 1; k < grid.size; ++k) {
            // Column r below the diagonal is where later channels join r; enabling it lets them
            // choose r as their master.
            PowerButton* below = Cell(grid.input, k, r);
            if (below == nullptr)
                return;
            below->setEnabled(true);
        }
        return;
    }
    // r joins c's group: its own members become channels alone.
    for (int k = r + 1; k < grid.size; ++k) {
        PowerButton* below = Cell(grid.input, k, r);
        if (below == nullptr)
            return;
        below->setEnabled(false);
        // Example: channel 3 is a member of 1, so cell (3,1) is on; then row 1 joins 0. Cell (3,1)
        // is disabled and switched off, (3,3) goes back on, and column 3 below it is enabled
        // again.
        if (!below->Active())
            continue;
        below->SetActive(false);
        PowerButton* diagonal = Cell(grid.input, k, k);
        if (diagonal == nullptr)
            return;
        diagonal->SetActive(true);
        for (int j = k + 1; j < grid.size; ++j) {
            PowerButton* freed = Cell(grid.input, j, k);
            if (freed == nullptr)
                return;
            freed->setEnabled(true);
        }
    }
}

void TfmLinkSel::ShowLinkMask(int channel, std::uint16_t linkWord)
{
    // Inputs 0-15 map to columns 0-15 of the input grid; outputs 26-33 map to columns 0-7 of the
    // output grid.
    if (channel >= kIn.firstChannel && channel < kIn.firstChannel + kIn.size)
        ShowColumn(kIn, channel - kIn.firstChannel, linkWord);
    else if (channel >= kOut.firstChannel && channel < kOut.firstChannel + kOut.size)
        ShowColumn(kOut, channel - kOut.firstChannel, linkWord);
}

void TfmLinkSel::ShowColumn(const Grid& grid, int c, std::uint16_t word)
{
    for (int r = c; r < grid.size; ++r) {
        PowerButton* cell = Cell(grid.input, r, c);
        if (cell == nullptr)
            return;
        // Bit r of the word is the cell in row r. For example, word 0x0005 at column 0 turns on
        // rows 0 and 2, and SelectCell then clears row 2's other cells.
        const bool on = (word >> r & 1u) != 0;
        cell->SetActive(on);
        if (on)
            SelectCell(grid, r, c);
    }
}

std::uint16_t TfmLinkSel::LinkMask(int channel) const
{
    // Uses the same column mapping as ShowLinkMask. For example, output channel 27 with cells
    // (1,1) and (4,1) on returns bits 1 and 4, which is 0x0012.
    for (const Grid* grid : {&kIn, &kOut}) {
        const int c = channel - grid->firstChannel;
        if (c < 0 || c >= grid->size)
            continue;
        std::uint16_t word = 0;
        for (int r = c; r < grid->size; ++r)
            if (const PowerButton* cell = Cell(grid->input, r, c); cell != nullptr && cell->Active())
                word |= std::uint16_t(1u << r);
        return word;
    }
    return 0;
}

void TfmLinkSel::RefreshMenuButtons()
{
    for (const Grid* grid : {&kIn, &kOut}) {
        for (int c = 0; c < grid->size; ++c) {
            const PowerButton* diagonal = Cell(grid->input, c, c);
            if (diagonal == nullptr)
                return;
            const int channel = grid->firstChannel + c;
            // Every channel reports its diagonal state; a channel with its diagonal on also gets
            // its own caption as master and member.
            m_host.ShowLinkGroups(channel, diagonal->Active());
            if (diagonal->Active())
                m_host.SetMenuCaption(channel, channel);
        }
    }
}

void TfmLinkSel::ApplyMenuCaptions()
{
    for (const Grid* grid : {&kIn, &kOut}) {
        for (int c = 0; c < grid->size; ++c) {
            for (int r = c; r < grid->size; ++r) {
                const PowerButton* cell = Cell(grid->input, r, c);
                if (cell == nullptr)
                    return;
                // Each active cell sets the caption for its master column and member row, diagonal
                // cells giving master equal to member.
                if (cell->Active())
                    m_host.SetMenuCaption(grid->firstChannel + c, grid->firstChannel + r);
            }
        }
    }
}

bool TfmLinkSel::ApplyGrid(const Grid& grid, bool& changed)
{
    // For each column, builds the word from the active cells. For each member the model's word
    // lacks, it sets the caption, copies the master's settings and marks the curve dirty;
    // ChangeLink then writes the whole word. changed is only ever set to true here, so the caller
    // can collect both grids in one flag.
    for (int c = 0; c < grid.size; ++c) {
        const int master = grid.firstChannel + c;
        std::uint32_t word = 0;
        for (int r = c; r < grid.size; ++r) {
            const PowerButton* cell = Cell(grid.input, r, c);
            if (cell == nullptr)
                return false;
            if (!cell->Active())
                continue;
            word |= 1u << r;
            // The current word is read anew: an earlier copy may have changed it.
            if ((m_host.GetChannelLinkWord(master) >> r & 1u) == 0) {
                const int member = grid.firstChannel + r;
                m_host.SetMenuCaption(master, member);
                m_host.CopyChannelSettings(master, member, false);
                m_host.MarkOverviewCurveDirty(member);
                changed = true;
            }
        }
        // The diagonal bit is part of the word, so a master standing alone in column 2 gives
        // 0x0004.
        if (m_host.GetChannelLinkWord(master) != word) {
            m_host.ChangeLink(master, word);
            changed = true;
        }
    }
    return true;
}

void TfmLinkSel::bnSetClick()
{
    bool changed = false;
    // Inputs are applied before outputs; if the input grid is missing a cell, the outputs are not
    // applied and the dialog stays open.
    if (!ApplyGrid(kIn, changed) || !ApplyGrid(kOut, changed))
        return;
    // The host reloads and refreshes only when something was written.
    if (changed) {
        m_host.ReloadAfterLinkChange();
        RefreshMenuButtons();
        m_host.ShowGainPage();
        m_host.RefreshGainOverview();
    }
    FLinkEdited = 0;
    accept();
}

void TfmLinkSel::RestoreFromModel()
{
    // Only channels 0-15 and 26-33 have cells; each of their words is read back from the host,
    // undoing the clicks.
    for (int channel = 0; channel < 40; ++channel)
        if ((channel >= 0 && channel < 16) || (channel >= 26 && channel < 34))
            ShowLinkMask(channel, std::uint16_t(m_host.GetChannelLinkWord(channel)));
}

void TfmLinkSel::bnExitClick()
{
    reject();
}

void TfmLinkSel::reject()
{
    // The model is reloaded only when cells changed since FormShow or the last Set.
    if (FLinkEdited != 0)
        RestoreFromModel();
    FLinkEdited = 0;
    QDialog::reject();
}
