#pragma once

#include "platform/TColor.h"
#include "platform/widgets/ControlEvents.h"

#include <QAbstractButton>

#include <vector>

// A speed button. GroupIndex 0: a plain push button. A GroupIndex shared by
// siblings of one parent: an exclusive group, one Down at a time; with
// AllowAllUp the Down one may also be raised (a group of its own is a toggle).
// A user's click updates Down by these rules, then runs OnClick. From code,
// Click runs OnClick without touching Down, and SetDown raises nothing (Qt's
// own click() counts as the user's).
class BmpButton : public QAbstractButton, public ControlMouse
{
    Q_OBJECT

public:
    explicit BmpButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    bool Down() const { return down_; }
    // Raises nothing; setting Down in an exclusive group raises the others.
    void SetDown(bool down);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allow);
    QString Hint() const { return toolTip(); }
    void SetHint(const QString& hint);
    TColor CaptionColor() const { return captionColor_; }
    void SetCaptionColor(TColor color);

    // Runs OnClick as a click would, leaving Down as it is.
    void Click();

    // The other buttons of this one's group (same parent, same GroupIndex).
    std::vector<BmpButton*> GroupMates() const;

    // Where the caption is centred: the part of the button that the parent's
    // edges and the siblings stacked above it leave showing (the page strip's
    // buttons overlap their neighbours).
    QRect CaptionArea() const;

    TNotifyEvent OnClick;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void UserClick();

    bool down_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    TColor captionColor_ = colors::clWhite;
};
