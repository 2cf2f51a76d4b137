/*
 * Keeps the chosen TColor, paints it on the button's face and background roles, and forwards each
 * click to OnClick.
 */
#include "platform/widgets/ColorButton.h"

#include "platform/widgets/ControlEvents.h"
#include "platform/widgets/PaletteColor.h"

ColorButton::ColorButton(QWidget* parent) : QPushButton(parent)
{
    setAutoFillBackground(true);
    // RunHandler skips an unset OnClick and stops any exception it throws.
    connect(this, &QPushButton::clicked, this, [this] { RunHandler(OnClick, this); });
}

void ColorButton::SetColor(TColor color)
{
    color_ = color;
    setPaletteColor(this, {QPalette::Button, QPalette::Window}, color);
}
