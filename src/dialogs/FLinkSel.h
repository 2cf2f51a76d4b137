#pragma once

// The link group editor: a lower-triangular grid of on/off cells for the 16
// inputs and one for the 8 outputs. Cell (r, c) on with c < r makes channel
// r a member of the group whose master is c; the diagonal cell on makes r a
// master or a channel alone. Set writes the changed link words; any other
// way of closing puts the grids back as the model has them.

#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/Form.h"

#include <cstdint>

class LinkSelHost;
class PowerButton;
class QGroupBox;
class QPushButton;

class TfmLinkSel : public TForm
{
    Q_OBJECT

public:
    explicit TfmLinkSel(LinkSelHost& host, QWidget* parent = nullptr);

    // One link word into its grid column: inputs 0-15, outputs 26-33; other
    // channels change nothing. Each cell switched on takes the row rule.
    void ShowLinkMask(int channel, std::uint16_t linkWord);
    // The word the grid's column gives the channel (0 for channels without cells).
    std::uint16_t LinkMask(int channel) const;
    // The page buttons and compare overlays from the diagonal cells.
    void RefreshMenuButtons();
    // Every member's page button in the member=master form.
    void ApplyMenuCaptions();
    // The row rules: row r takes cell (r, c), c <= r.
    void SelectLinkInCell(int row, int column);
    void SelectLinkOutCell(int row, int column);

    // The cell "rzb" + row letter + "LinkIn"/"LinkOut" + column letter, or null.
    PowerButton* Cell(bool input, int row, int column) const;
    bool LinkEdited() const { return FLinkEdited != 0; }

    void FormShow() override;
    void bnSetClick();
    void bnExitClick();

    QGroupBox* rzgLinkSelIn = nullptr;
    QGroupBox* rzgLinkSelOut = nullptr;
    QPushButton* bnSet = nullptr;
    QPushButton* bnExit = nullptr;

public slots:
    // Escape and the close box are Exit: abandoned clicks are never applied later.
    void reject() override;

private:
    struct Grid
    {
        bool input;
        int size;         // 16 or 8
        int firstChannel; // 0 or 26
    };
    static const Grid kIn;
    static const Grid kOut;

    QGroupBox* BuildGrid(const Grid& grid, const QRect& geometry);
    void CellClick(const Grid& grid, int row, QObject* sender);
    void SelectCell(const Grid& grid, int row, int column);
    void ShowColumn(const Grid& grid, int column, std::uint16_t word);
    // false: a cell was missing and the rest was skipped.
    bool ApplyGrid(const Grid& grid, bool& changed);
    void RestoreFromModel();

    LinkSelHost& m_host;
    ControlRegistry m_cells;
    int FLinkEdited = 0;
};
