#pragma once

#include "platform/widgets/ControlEvents.h"

#include <QSlider>

// A fader. Position is kept within Min..Max; OnChange runs whenever the
// position really changes, by the user or by code (a bulk fill guards itself).
// Vertical faders have their maximum at the top.
class TrackBar : public QSlider, public ControlMouse
{
    Q_OBJECT

public:
    explicit TrackBar(QWidget* parent = nullptr);

    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Position() const { return value(); }
    int PageSize() const { return pageStep(); }

    // Moving a limit past the position moves the position (and runs OnChange).
    void SetMin(int min);
    void SetMax(int max);
    void SetPosition(int position);
    void SetPageSize(int size);
    void SetVertical(bool vertical);

    TNotifyEvent OnChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
