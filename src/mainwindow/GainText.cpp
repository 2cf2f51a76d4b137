/*
 * Converts the model's gain text for a fader position into a QString.
 */
#include "mainwindow/GainText.h"

#include "model/ValueText.h"

QString GainText(int position)
{
    return QString::fromStdString(grids::GainText(position));
}
