#pragma once

#include "platform/widgets/ColorConvert.h"

#include <QPalette>
#include <QWidget>

#include <initializer_list>

// Gives the listed palette roles of one widget a TColor.
inline void setPaletteColor(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, TColor color)
{
    QPalette pal = widget->palette();
    for (QPalette::ColorRole role : roles)
        pal.setColor(role, toQColor(color));
    widget->setPalette(pal);
}
