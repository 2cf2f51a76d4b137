#pragma once

// A vertical level bar: a dark well filled from the bottom up to Position,
// green, then yellow over the last quarter. A position at or below Min shows
// an empty well; one above Max a full one.

#include "platform/widgets/ControlEvents.h"

#include <QWidget>

class LevelBar : public QWidget, public ControlMouse
{
    Q_OBJECT

public:
    explicit LevelBar(QWidget* parent = nullptr);

    int MinValue() const { return min_; }
    int MaxValue() const { return max_; }
    // The bounds order themselves: a maximum below the minimum swaps them.
    void SetRange(int min, int max);
    int Position() const { return position_; }
    // Kept as given, out of range too; only the drawing clamps.
    void SetPosition(int position);
    // The filled share 0..1 the bar shows.
    double Fill() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};
