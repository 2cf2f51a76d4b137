/*
 * Builds the names by which matrix cell controls are found: CellName("vr", 2, 1) gives
 * "vrCMatrixOutB", and sources 24 and 25 give "Aux" and "Eff".
 */
#include "mainwindow/matrix/MatrixCells.h"

namespace matrix {

QString RowWord(int source)
{
    if (source == kAux)
        return QStringLiteral("Aux");
    if (source == kEff)
        return QStringLiteral("Eff");
    return QString(QChar(char16_t(u'A' + source)));
}

QChar ColumnLetter(int column)
{
    return QChar(char16_t(u'A' + column));
}

QString CellName(const char* prefix, int source, int column)
{
    return QLatin1String(prefix) + RowWord(source) + QLatin1String("MatrixOut") + ColumnLetter(column);
}

} // namespace matrix
