#pragma once

#include "platform/TColor.h"

#include <QWidget>

// A rectangle with a pen and a brush colour, drawn beneath the controls that
// share its parent.
class ShapeFrame : public QWidget
{
    Q_OBJECT

public:
    explicit ShapeFrame(QWidget* parent = nullptr);

    void SetPenColor(TColor color);
    TColor PenColor() const { return pen_; }
    void SetBrushColor(TColor color);
    TColor BrushColor() const { return brush_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor pen_ = colors::clBlack;
    TColor brush_ = colors::clWhite;
};
