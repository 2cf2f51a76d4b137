#pragma once

#include "platform/widgets/ControlEvents.h"

#include <QPixmap>
#include <QWidget>

// A picture, drawn at its size or stretched to the control. Without a
// picture it draws nothing, so its parent shows through.
class Image : public QWidget, public ControlMouse
{
    Q_OBJECT

public:
    explicit Image(QWidget* parent = nullptr);

    const QPixmap& Picture() const { return picture_; }
    void SetPicture(const QPixmap& picture);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool Center() const { return center_; }
    void SetCenter(bool center);

    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool stretch_ = false;
    bool center_ = false;
};
