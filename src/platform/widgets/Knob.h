#pragma once

#include "platform/widgets/ControlEvents.h"

#include <QDial>

// A rotary knob with a fractional position (tenths). OnPositionChange runs on
// every real change, by the user or by code. Arrow keys move by ArrowStep,
// Page keys by PageStep, one wheel notch by WheelStep.
class Knob : public QDial, public ControlMouse
{
    Q_OBJECT

public:
    explicit Knob(QWidget* parent = nullptr);

    double Position() const;
    void SetPosition(double position);
    double PositionMin() const;
    double PositionMax() const;
    void SetPositionMin(double min);
    void SetPositionMax(double max);
    void SetArrowStep(double step);
    void SetPageStep(double step);
    void SetWheelStep(double step);

    TNotifyEvent OnPositionChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double wheelStep_ = 1.0;
};
