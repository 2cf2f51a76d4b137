#pragma once

#include "platform/widgets/ShapeFrame.h"

// A rectangle, a frame (no fill) or a line (a thin filled rectangle) behind
// its siblings; it lets the mouse through to what lies beneath.
class Shape : public ShapeFrame
{
    Q_OBJECT

public:
    explicit Shape(QWidget* parent = nullptr);

    int Tag = 0;

    // Frame only: the brush is clear.
    bool BrushClear() const { return brushClear_; }
    void SetBrushClear(bool clear);
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool brushClear_ = false;
    int penWidth_ = 1;
};
