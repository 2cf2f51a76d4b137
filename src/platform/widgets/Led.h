#pragma once

#include "platform/TColor.h"
#include "platform/widgets/ControlEvents.h"

#include <QWidget>

// A lamp, round or rectangular. As a switch (Switch true) a user's click
// toggles Active, then runs OnChangeUser; SetActive raises nothing.
class Led : public QWidget, public ControlMouse
{
    Q_OBJECT

public:
    enum class LedShape { Round, Rectangle };

    explicit Led(QWidget* parent = nullptr);

    bool Active() const { return active_; }
    void SetActive(bool active);
    TColor ActiveColor() const { return activeColor_; }
    void SetActiveColor(TColor color);
    TColor InactiveColor() const { return inactiveColor_; }
    void SetInactiveColor(TColor color);
    LedShape Shape() const { return shape_; }
    void SetShape(LedShape shape);
    // A switch LED draws its caption beside the lamp and toggles on a click.
    bool Switch() const { return switch_; }
    void SetSwitch(bool isSwitch);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    TNotifyEvent OnChangeUser;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool active_ = false;
    TColor activeColor_ = colors::clLime;
    TColor inactiveColor_ = colors::clGreen;
    LedShape shape_ = LedShape::Round;
    bool switch_ = false;
    QString caption_;
};
