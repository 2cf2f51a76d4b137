#pragma once

#include "platform/TColor.h"
#include "platform/widgets/ControlEvents.h"

#include <QFrame>

// A panel or group box: a dark face, a thin border, and for a group box its
// caption in a header strip.
class Panel : public QFrame, public ControlMouse
{
    Q_OBJECT

public:
    explicit Panel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TColor CaptionColor() const { return captionColor_; }
    void SetCaptionColor(TColor color);
    bool Border() const { return border_; }
    void SetBorder(bool border);

    // Puts it above its siblings (last among its parent's children).
    void BringToFront() { raise(); }
    void Repaint() { repaint(); }

    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString caption_;
    TColor color_ = 0x2A2623;        // dark slate
    TColor captionColor_ = colors::clWhite;
    bool border_ = true;
};
