#pragma once

#include <span>
#include <vector>

#include "mainwindow/layout/ControlFamily.h"

// The window's layout tables, one per region or page, in build order: a
// table's parents come from itself or from a table before it. Add a page's
// table here (and define it in its own file) to have the window build it.
namespace layout {

std::span<const ControlFamily> TopBarTable();      // rzgFunction, page buttons, address selector
// rzgMain, its background pictures and every page's two panels (graph panel
// rzgFft... and parameter panel rzgParam..., the Matrix, Dante, Aux and Effect
// pages' too); the page tables fill them.
std::span<const ControlFamily> BodyTable();
std::span<const ControlFamily> BottomBarTable();   // rzgPreset and the status labels
std::span<const ControlFamily> ChannelGraphTable();   // rzgFftInA-P, rzgFftOutA-H and their contents
std::span<const ControlFamily> InputEditorTable();    // rzgParamInA
std::span<const ControlFamily> OutputEditorTable();   // rzgParamOutA
std::span<const ControlFamily> GainPageTable();
std::span<const ControlFamily> GatePageTable();
std::span<const ControlFamily> CompPageTable();       // outputs A-H
std::span<const ControlFamily> DelayPageTable();      // outputs A-H; the Dante rows I-P are the Dante page's
// The Dante page's compressor sub-page: its panels rzgFftDanteComp (in
// rzgFftDante) and rzgDanteComp (in rzgParamDante) with the strips I-P, the
// plot ipDanteComp and the meters.
std::span<const ControlFamily> DanteCompTable();
// The rest of the Dante page: the other sub-pages (input and output gains,
// crossover with its plots, delay) in front of the compressor's, and the
// sub-page selector.
std::span<const ControlFamily> DantePageTable();
std::span<const ControlFamily> AuxPageTable();
std::span<const ControlFamily> EffectPageTable();
std::span<const ControlFamily> MatrixGridTable();      // rzgParamMatrix: 16 x 26 cells, column pages
std::span<const ControlFamily> MatrixDiagramTable();   // rzgFftMatrix: the block diagram

// Every table in build order.
std::vector<std::span<const ControlFamily>> AllTables();

// Shared member lists.
inline constexpr const char* kIn16 = "ABCDEFGHIJKLMNOP";
inline constexpr const char* kOut8 = "ABCDEFGH";
inline constexpr const char* kDanteIn8 = "QRSTUVWX";
inline constexpr const char* kDanteOut8 = "IJKLMNOP";

} // namespace layout
