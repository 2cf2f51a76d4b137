#pragma once

#include "platform/TColor.h"
#include "platform/widgets/ControlEvents.h"

#include <QLabel>

// A caption that takes the mouse: OnMouseDown, then on release inside it
// OnClick, then OnMouseUp (the original's order); OnMouseMove also without a
// button held; OnMouseLeave when the pointer leaves it.
class Label : public QLabel, public ControlMouse
{
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);
    void SetBold(bool bold);
    void SetFontSize(int pointSize);
    // A transparent label lets its parent show through; an opaque one fills
    // itself with Color.
    bool Transparent() const { return !autoFillBackground(); }
    void SetTransparent(bool transparent);
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    TNotifyEvent OnClick;
    TNotifyEvent OnMouseLeave;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TColor fontColor_ = colors::clWhite;
    TColor color_ = colors::clBlack;
};
