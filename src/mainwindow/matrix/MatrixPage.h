#pragma once

#include "platform/widgets/ControlEvents.h"
#include "platform/widgets/UpDown.h"

#include <QString>

#include <cstdint>
#include <functional>

class ControlRegistry;
class LUnitControl;
class QObject;
class QPainter;
class UpdatingControls;

// What the Matrix page needs of the main window.
struct MatrixPageHost {
    ControlRegistry& controls;
    UpdatingControls& updating;   // FUpdatingControls
    const int& danteEnabled;      // FDanteEnabled
    const int& extraHeight;       // FExtraHeight
    std::function<LUnitControl&()> unit;
    std::function<void()> showClearDialog;                // fmMatrixClear, modally
    std::function<void(const QString& text)> showMessage; // a message box
    std::function<QString(const QString& key)> languageText; // GetLanguageText
};

// The Matrix page: 16 output columns of 26 cross-points, each an on/off
// button, a gain box and an up-down; the routing picture of the block
// diagram; the four column pages and the clearing of the whole matrix.
class MatrixPage
{
public:
    explicit MatrixPage(MatrixPageHost host) : m_host(std::move(host)) {}

    // Hooks the handlers to every cell, the page buttons, "Clear" and the
    // paint box; the gain boxes become editable.
    void Connect();

    // Buttons and the cells' Enabled states of one column (0-15) from the
    // image; sends nothing. The image writer calls it for every column after
    // setting that column's up-downs.
    void RefreshMatrixButtons(int column);
    // Every cross-point off and at 0 dB, sent to the unit, every cell updated.
    void ClearOutputMatrix();

    // Handlers
    void vrAMatrixOutAClick(QObject* sender);
    void rzbMatrixClearClick(QObject* sender);
    void rzbMatrixSelADClick(QObject* sender);
    void DrawMatrixRouting(QPainter& painter, int width) const;
    // One column's up-downs, gain boxes' focus loss and their key presses.
    void udMatrixOutChangingEx(int column, QObject* sender, bool& allowChange, int newValue,
                               UpDown::TUpDownDirection direction);
    void edMatrixOutExit(int column, QObject* sender);
    void edMatrixOutKeyDown(int column, QObject* sender, std::uint16_t& key, TShiftState shift);

private:
    bool SetCell(int column, int source, bool on, bool enabled, bool touchEnabled = true);
    void TypedEntry(int column, QObject* sender);
    void RepaintRouting();

    MatrixPageHost m_host;
    bool m_showingError = false; // the message box takes the focus: no second exit
};
