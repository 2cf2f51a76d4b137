#pragma once

#include "platform/widgets/ControlEvents.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

// A picture, drawn at its size or stretched to the control. Without a
// picture it draws nothing, so its parent shows through.
class Image : public QWidget, public ControlMouse
{
    Q_OBJECT

public:
    explicit Image(QWidget* parent = nullptr);

    // Makes a deferred picture first.
    const QPixmap& Picture() const;
    void SetPicture(const QPixmap& picture);
    // A picture made only when first drawn or asked for, so the forms and
    // pages never opened hold no image.
    void SetPictureMaker(std::function<QPixmap()> maker);
    bool PictureMade() const { return !maker_; }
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
    mutable QPixmap picture_;
    mutable std::function<QPixmap()> maker_;
    bool stretch_ = false;
    bool center_ = false;
};
