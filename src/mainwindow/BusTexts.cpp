#include "mainwindow/BusTexts.h"

#include "model/ValueText.h"

namespace bustext {

QString EchoText(int tag, int position)
{
    if (tag >= 2)
        return QString::asprintf("%d ms", position);
    return QString::number(position);
}

QString ReverbText(int tag, int position)
{
    switch (tag) {
    case 2: return ReverbTimeText(position);
    case 3: return QString::asprintf("%d ms", position);
    default: return QString::number(position);
    }
}

QString ReverbTimeText(int position)
{
    const int n = (position + 1) * (position + 1);
    // Held in single precision, as the unit's table was computed.
    const float ms = float(n * 0.1);
    if (ms < 1.0f)
        return QStringLiteral("0.%1 ms").arg(n);
    if (ms < 1000.0f)
        return QStringLiteral("%1 ms").arg(int(ms));
    return QString::fromStdString(grids::FormatFixed(double(ms) * 0.001, 2)) + QStringLiteral(" s");
}

QString AuxThresholdText(int position)
{
    return QLatin1Char(' ') + QString::fromStdString(grids::FormatFixed(position * 0.5L, 1, true, 5)) +
           QStringLiteral("dB");
}

} // namespace bustext
