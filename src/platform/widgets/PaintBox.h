#pragma once

#include "platform/widgets/ControlEvents.h"

#include <QWidget>

class QPainter;

// A surface its owner draws on: OnPaint runs on every paint, with Canvas()
// valid for its duration.
class PaintBox : public QWidget, public ControlMouse
{
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);

    // The painter of the paint in progress, else null.
    QPainter* Canvas() const { return canvas_; }
    void Repaint() { repaint(); }

    TNotifyEvent OnPaint;
    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPainter* canvas_ = nullptr;
};
