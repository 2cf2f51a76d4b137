#include "platform/widgets/RadioButton.h"

#include "platform/widgets/PaletteColor.h"

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setPaletteColor(this, {QPalette::WindowText}, fontColor_);
    // Turned on by the user or by SetChecked(true): the click handler runs once.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            RunHandler(OnClick, this);
    });
}

void RadioButton::SetChecked(bool checked)
{
    if (checked || !isChecked()) {
        setChecked(checked);
        return;
    }
    // The checked button of an auto-exclusive set will not turn off by itself.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void RadioButton::SetCaption(const QString& caption)
{
    setText(caption);
}

void RadioButton::SetFontColor(TColor color)
{
    fontColor_ = color;
    setPaletteColor(this, {QPalette::WindowText}, color);
}
