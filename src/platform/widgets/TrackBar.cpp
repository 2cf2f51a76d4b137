/*
 * A QSlider with its own painting: a slot, eleven scale marks and a fader cap placed on the
 * style's handle rectangle. QSlider itself keeps the value, the range and mouse dragging. Every
 * valueChanged runs OnChange. The mouse overrides wrap the slider's own handling, so OnMouseDown
 * comes before it and OnMouseUp after it.
 */
#include "platform/widgets/TrackBar.h"

#include "platform/widgets/ConsoleLook.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Vertical, parent)
{
    // Defaults: a range of 0..10, with two steps per page.
    setRange(0, 10);
    setPageStep(2);
    setFocusPolicy(Qt::StrongFocus);
    // valueChanged comes only with a real change, from the user or from code.
    connect(this, &QSlider::valueChanged, this, [this](int) {
        RunHandler(OnChange, this);
    });
}

void TrackBar::SetMin(int min)
{
    // QSlider pulls the value inside a narrowed range, and that change runs OnChange through
    // valueChanged.
    setMinimum(min);
}

void TrackBar::SetMax(int max)
{
    setMaximum(max);
}

void TrackBar::SetPosition(int position)
{
    setValue(position); // clamps to the range
}

void TrackBar::SetPageSize(int size)
{
    setPageStep(size);
}

void TrackBar::SetVertical(bool vertical)
{
    setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
}

void TrackBar::paintEvent(QPaintEvent*)
{
    using namespace consolelook;
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    // The cap sits where the style puts the handle, so the mouse finds it.
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const bool vertical = orientation() == Qt::Vertical;

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The slot is 4 pixels thick and starts half a handle in from each end, so the cap's centre
    // travels its whole length: a 200-pixel fader with a 20-pixel handle gets a slot from 10 to
    // 190.
    const QRectF slot = vertical ? QRectF(width() / 2.0 - 2, handle.height() / 2.0, 4, height() - handle.height())
                                 : QRectF(handle.width() / 2.0, height() / 2.0 - 2, width() - handle.width(), 4);
    p.setPen(QPen(kEdge, 1));
    p.setBrush(kFaceDark.darker(130));
    p.drawRoundedRect(slot, 2, 2);

    // Scale marks beside the slot.
    p.setPen(QPen(kEdge, 1));
    // There are always eleven marks at tenths of the slot, whatever Min and Max are; horizontal
    // faders get them above the slot only.
    const int marks = 10;
    for (int i = 0; i <= marks; ++i) {
        if (vertical) {
            const double y = slot.top() + slot.height() * i / marks;
            p.drawLine(QPointF(slot.left() - 7, y), QPointF(slot.left() - 3, y));
            p.drawLine(QPointF(slot.right() + 3, y), QPointF(slot.right() + 7, y));
        } else {
            const double x = slot.left() + slot.width() * i / marks;
            p.drawLine(QPointF(x, slot.top() - 7), QPointF(x, slot.top() - 3));
        }
    }

    // Fader cap: dark body with a bright centre line.
    QRectF cap = QRectF(handle);
    // The cap is centred across the fader, at most 28 pixels wide and kept 1 pixel in from each
    // side: a 20-pixel-wide fader gets an 18-pixel cap.
    if (vertical)
        cap = QRectF(width() / 2.0 - std::min(14.0, width() / 2.0 - 1), cap.top() + 1, 2 * std::min(14.0, width() / 2.0 - 1), cap.height() - 2);
    else
        cap = QRectF(cap.left() + 1, height() / 2.0 - std::min(10.0, height() / 2.0 - 1), cap.width() - 2, 2 * std::min(10.0, height() / 2.0 - 1));
    drawKey(p, cap, false, underMouse(), isEnabled());
    p.setPen(QPen(isEnabled() ? kText : kDisabledText, 2));
    if (vertical)
        p.drawLine(QPointF(cap.left() + 3, cap.center().y()), QPointF(cap.right() - 3, cap.center().y()));
    else
        p.drawLine(QPointF(cap.center().x(), cap.top() + 3), QPointF(cap.center().x(), cap.bottom() - 3));
    // A thin accent ring marks keyboard focus, which StrongFocus allows.
    if (hasFocus()) {
        p.setPen(QPen(kAccent, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(cap.adjusted(-1, -1, 1, 1), 3, 3);
    }
}

void TrackBar::mousePressEvent(QMouseEvent* event)
{
    // Raised before the slider acts, so OnMouseDown comes before any OnChange the press causes.
    RaiseMouseDown(this, event);
    QSlider::mousePressEvent(event);
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    // Raised after the base handling, so OnMouseUp follows any final change.
    RaiseMouseUp(this, event);
}
