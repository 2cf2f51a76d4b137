#include "platform/widgets/ColorButton.h"

#include "platform/widgets/ColorConvert.h"

ColorButton::ColorButton(QWidget* parent) : QPushButton(parent)
{
    setAutoFillBackground(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            OnClick(this);
    });
}

void ColorButton::SetColor(TColor color)
{
    color_ = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Button, toQColor(color));
    pal.setColor(QPalette::Window, toQColor(color));
    setPalette(pal);
}
