#pragma once

#include "platform/TColor.h"

#include <QPushButton>

#include <functional>

// A flat push button whose face takes a TColor.
class ColorButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ColorButton(QWidget* parent = nullptr);

    int Tag = 0;

    void SetColor(TColor color);
    TColor Color() const { return color_; }

    std::function<void(QObject* sender)> OnClick;

private:
    TColor color_ = colors::clBtnFace;
};
