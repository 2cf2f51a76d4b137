#pragma once

#include <QString>

// Rows are the 26 sources, columns the 16 outputs; a cell's three controls
// are prefix + row word + "MatrixOut" + column letter.
namespace matrix {

constexpr int kColumns = 16;
constexpr int kSources = 26;
constexpr int kAux = 24;
constexpr int kEff = 25;
constexpr int kFirstOutput = 26; // output channel of column 0
constexpr int kLevelMin = -280;  // up-down position of level 0

// "A".."X" for sources 0-23, "Aux", "Eff".
QString RowWord(int source);
QChar ColumnLetter(int column);
// prefix "vr", "ed" or "ud".
QString CellName(const char* prefix, int source, int column);

} // namespace matrix
