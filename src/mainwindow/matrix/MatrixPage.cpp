/*
 * Wires the matrix grid's controls, looked up by name in the host's registry, to handlers that
 * keep the unit's matrix masks and mix levels in step with them. A button click recomputes one
 * column's mask and redraws that column's cells before the mask is stored. An up-down change
 * rewrites its gain box and, unless the host's updating flag is set, sends the level. A typed gain
 * is parsed and applied through the up-down. Changes end by asking the routing picture to repaint,
 * and DrawMatrixRouting draws it from the unit's 16 output masks.
 */
#include "mainwindow/matrix/MatrixPage.h"

#include "mainwindow/matrix/AuxRule.h"
#include "mainwindow/matrix/GainEntry.h"
#include "mainwindow/matrix/MatrixCells.h"
#include "mainwindow/matrix/RoutingLines.h"
#include "model/Lunitcontrol.h"
#include "model/ValueText.h"
#include "platform/AnsiText.h"
#include "platform/SlotGuard.h"
#include "platform/UpdatingControls.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/PaintBox.h"
#include "platform/widgets/PowerButton.h"
#include "platform/widgets/ValueBox.h"

#include <QPainter>

namespace {

// Key code that makes a gain box commit its text, as losing focus does.
constexpr std::uint16_t kEnter = 13;
// Offset per column page: page n moves the output panel to x = -992 * n.
constexpr int kPageWidth = 992; // four columns of the grid

// Formats an up-down position as gain box text through grids::GainText.
QString GainString(int position)
{
    return QString::fromStdString(grids::GainText(position));
}

} // namespace

using matrix::CellName;

// Each cell's box and up-down handlers capture their column, while the button's handler reads its
// source and column from the button's Tag and HelpContext. Controls missing from the registry are
// skipped without error.
void MatrixPage::Connect()
{
    const ControlRegistry& controls = m_host.controls;
    for (int column = 0; column < matrix::kColumns; ++column)
        for (int source = 0; source < matrix::kSources; ++source) {
            if (auto* button = controls.Find<PowerButton>(CellName("vr", source, column)))
                button->OnClick = [this](QObject* sender) { Guarded([&] { vrAMatrixOutAClick(sender); }); };
            if (auto* box = controls.Find<ValueBox>(CellName("ed", source, column))) {
                box->SetReadOnly(false);
                box->OnExit = [this, column](QObject* sender) { Guarded([&] { edMatrixOutExit(column, sender); }); };
                box->OnKeyDown = [this, column](QObject* sender, std::uint16_t& key, TShiftState shift) {
                    Guarded([&] { edMatrixOutKeyDown(column, sender, key, shift); });
                };
            }
            if (auto* arrows = controls.Find<UpDown>(CellName("ud", source, column)))
                arrows->OnChangingEx = [this, column](QObject* sender, bool& allow, int value,
                                                      UpDown::TUpDownDirection direction) {
                    Guarded([&] { udMatrixOutChangingEx(column, sender, allow, value, direction); });
                };
        }
    // All four page buttons share one handler, which picks the page from the sender's Tag.
    for (const char* name : {"rzbMatrixSelAD", "rzbMatrixSelEH", "rzbMatrixSelIL", "rzbMatrixSelMP"})
        if (auto* page = controls.Find<BmpButton>(QLatin1String(name)))
            page->OnClick = [this](QObject* sender) { Guarded([&] { rzbMatrixSelADClick(sender); }); };
    if (auto* clear = controls.Find<BmpButton>(QStringLiteral("rzbMatrixClear")))
        clear->OnClick = [this](QObject* sender) { Guarded([&] { rzbMatrixClearClick(sender); }); };
    // The paint handler draws only when the paint box supplies a canvas, and it uses the box's
    // current width as the line length.
    if (auto* picture = controls.Find<PaintBox>(QStringLiteral("pbMatrix")))
        picture->OnPaint = [this, picture](QObject*) {
            Guarded([&] {
                if (QPainter* canvas = picture->Canvas())
                    DrawMatrixRouting(*canvas, picture->width());
            });
        };
}

// Sets one cell's button state and, if touchEnabled, the Enabled state of all three of its
// controls. Returns false without changing anything when any of the three is missing; callers then
// stop their loop over the column.
bool MatrixPage::SetCell(int column, int source, bool on, bool enabled, bool touchEnabled)
{
    const ControlRegistry& controls = m_host.controls;
    auto* button = controls.Find<PowerButton>(CellName("vr", source, column));
    auto* box = controls.Find<ValueBox>(CellName("ed", source, column));
    auto* arrows = controls.Find<UpDown>(CellName("ud", source, column));
    if (!button || !box || !arrows)
        return false;
    button->SetActive(on);
    if (touchEnabled) {
        button->setEnabled(enabled);
        box->setEnabled(enabled);
        arrows->setEnabled(enabled);
    }
    return true;
}

void MatrixPage::vrAMatrixOutAClick(QObject* sender)
{
    auto* button = dynamic_cast<PowerButton*>(sender);
    if (button == nullptr)
        return;
    // Tag holds the row and HelpContext the column; any value out of range is ignored.
    const int source = button->Tag;
    const int column = button->HelpContext;
    if (source < 0 || source >= matrix::kSources || column < 0 || column >= matrix::kColumns)
        return;
    LUnitControl& unit = m_host.unit();
    // Column 0 is channel 26, so column 3 maps to channel 29.
    const int channel = matrix::kFirstOutput + column;
    // The Aux row's mask, cut to its low 16 bits, serves as the member set both for switching and
    // for the column view.
    const auto members = std::uint16_t(unit.GetMatrix(matrix::kAux));
    const std::uint32_t mask = matrix::SwitchCrossPoint(unit.GetMatrix(channel), members, source, button->Active());

    // The column's cells are redrawn before the mask is stored. If a cell is missing, the method
    // returns and the unit keeps its old mask. The Eff row's Enabled state is never changed here.
    const matrix::ColumnCells cells = matrix::ColumnView(mask, members);
    for (int row = 0; row < matrix::kSources; ++row)
        if (!SetCell(column, row, cells[std::size_t(row)].on, cells[std::size_t(row)].enabled, row != matrix::kEff))
            return;
    unit.SetMatrix(channel, mask);
    RepaintRouting();
}

// Builds the same column view as a click, but from the stored mask; nothing is sent and no repaint
// is requested.
void MatrixPage::RefreshMatrixButtons(int column)
{
    if (column < 0 || column >= matrix::kColumns)
        return;
    const LUnitControl& unit = m_host.unit();
    const matrix::ColumnCells cells = matrix::ColumnView(unit.GetMatrix(matrix::kFirstOutput + column),
                                                         std::uint16_t(unit.GetMatrix(matrix::kAux)));
    for (int row = 0; row < matrix::kSources; ++row)
        if (!SetCell(column, row, cells[std::size_t(row)].on, cells[std::size_t(row)].enabled, row != matrix::kEff))
            return;
}

void MatrixPage::ClearOutputMatrix()
{
    LUnitControl& unit = m_host.unit();
    const ControlRegistry& controls = m_host.controls;
    {
        // The up-downs only rewrite their texts: the levels go out here, once.
        UpdatingGuard filling(m_host.updating);
        for (int column = 0; column < matrix::kColumns; ++column) {
            const int channel = matrix::kFirstOutput + column;
            // A zero mask switches every cross-point of the column off in the unit.
            unit.SendMatrix(channel, 0);
            for (int source = 0; source < matrix::kSources; ++source) {
                // Sources below Aux have their level sent before the cell and up-down are reset,
                // while Aux and Eff are sent after; each source is sent once per column.
                const std::uint16_t level = unit.GetDefaultMix(channel, source);
                if (source < matrix::kAux)
                    unit.SendMix(channel, source, level);
                // A missing cell aborts the whole clear, leaving later cells and columns as they
                // were and requesting no repaint.
                if (!SetCell(column, source, false, true, source != matrix::kEff))
                    return;
                // The position is the level offset by the up-down's minimum, the inverse of
                // udMatrixOutChangingEx: with Min -280, a level of 280 gives position 0.
                if (auto* arrows = controls.Find<UpDown>(CellName("ud", source, column)))
                    arrows->SetPosition(level + arrows->Min());
                if (source >= matrix::kAux)
                    unit.SendMix(channel, source, level);
            }
        }
    }
    RepaintRouting();
}

void MatrixPage::rzbMatrixClearClick(QObject* /*sender*/)
{
    // The dialog's own OK does the clearing.
    if (m_host.showClearDialog)
        m_host.showClearDialog();
}

void MatrixPage::rzbMatrixSelADClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    // Tags 0 to 3 choose the page; Tag 2, for example, moves the panel to x -1984 and keeps its y.
    if (button == nullptr || button->Tag < 0 || button->Tag > 3)
        return;
    if (auto* columns = m_host.controls.Find<QWidget>(QStringLiteral("plMatrixSliderOutput")))
        columns->move(-kPageWidth * button->Tag, columns->y());
}

void MatrixPage::DrawMatrixRouting(QPainter& painter, int width) const
{
    const LUnitControl& unit = m_host.unit();
    // Entry n is the mask of channel 26 + n, the order RoutingLines expects.
    std::array<std::uint32_t, matrix::kColumns> masks{};
    for (int output = 0; output < matrix::kColumns; ++output)
        masks[std::size_t(output)] = unit.GetMatrix(matrix::kFirstOutput + output);
    QPen pen;
    pen.setWidth(2);
    // Each line runs the full width of the box, drawn with a 2-pixel pen in its source's colour.
    for (const matrix::RouteLine& line : matrix::RoutingLines(masks, m_host.danteEnabled, m_host.extraHeight)) {
        pen.setColor(QColor::fromRgb(QRgb(line.rgb)));
        painter.setPen(pen);
        painter.drawLine(0, line.y0, width, line.y1);
    }
}

void MatrixPage::RepaintRouting()
{
    if (auto* picture = m_host.controls.Find<QWidget>(QStringLiteral("pbMatrix")))
        picture->update();
}

// The allowChange and direction arguments are ignored. An out-of-range value, an unknown row or a
// missing gain box leaves everything as it is.
void MatrixPage::udMatrixOutChangingEx(int column, QObject* sender, bool& /*allowChange*/, int newValue,
                                       UpDown::TUpDownDirection /*direction*/)
{
    auto* arrows = dynamic_cast<UpDown*>(sender);
    if (arrows == nullptr || column < 0 || column >= matrix::kColumns)
        return;
    if (newValue < arrows->Min() || newValue > arrows->Max())
        return;
    const int source = arrows->Tag;
    if (source < 0 || source >= matrix::kSources)
        return;
    auto* box = m_host.controls.Find<ValueBox>(CellName("ed", source, column));
    if (box == nullptr)
        return;
    // The text is rewritten even while the host's updating flag is set; only the send and the
    // repaint wait for the flag to clear.
    box->SetText(GainString(newValue));
    if (m_host.updating.IsSet())
        return;
    // The unit's level is the position above the minimum: with Min -280, position -250 sends 30.
    m_host.unit().SetMix(matrix::kFirstOutput + column, source, std::uint16_t(newValue - arrows->Min()));
    RepaintRouting();
}

void MatrixPage::edMatrixOutExit(int column, QObject* sender)
{
    TypedEntry(column, sender);
}

void MatrixPage::edMatrixOutKeyDown(int column, QObject* sender, std::uint16_t& key, TShiftState /*shift*/)
{
    if (key == kEnter)
        TypedEntry(column, sender);
}

// Both focus loss and Enter end here. m_showingError blocks the focus loss that the error message
// box itself causes.
void MatrixPage::TypedEntry(int column, QObject* sender)
{
    auto* box = dynamic_cast<ValueBox*>(sender);
    if (box == nullptr || m_showingError || column < 0 || column >= matrix::kColumns)
        return;
    if (box->Tag < 0 || box->Tag >= matrix::kSources)
        return;
    auto* arrows = m_host.controls.Find<UpDown>(CellName("ud", box->Tag, column));
    if (arrows == nullptr)
        return;
    // The box text is converted to bytes with WideToAnsi before NormaliseGainEntry parses it.
    const QByteArray typed = WideToAnsi(box->text());
    const matrix::GainEntry entry = matrix::NormaliseGainEntry(std::string_view(typed.constData(), std::size_t(typed.size())));

    if (entry.kind == matrix::GainEntry::Kind::Unreadable) {
        // The typed text stays for the user to correct.
        m_showingError = true;
        if (m_host.showMessage && m_host.languageText)
            m_host.showMessage(m_host.languageText(QStringLiteral("SID_MATRIX_GAIN_REFUSED")).arg(box->text()));
        m_showingError = false;
        return;
    }
    // A new accepted position goes through the up-down, and the box then shows the formatted
    // position the up-down actually took.
    if (entry.kind == matrix::GainEntry::Kind::Accepted && entry.position != arrows->Position()) {
        arrows->SetPosition(entry.position);
        box->SetText(GainString(arrows->Position()));
        return;
    }
    // A rejected entry, or one equal to the current position, restores the box to the current
    // position's text and sends it an End key.
    box->SetText(GainString(arrows->Position()));
    box->SendEndKey();
}
