/*
 * Centres a top-level form on its screen, on the whole desktop or on its owner window each time
 * the program shows it. SetFormPosition attaches a FormPlacer child to the form, or updates the
 * one that PlacerOf finds. The placer filters the form's events and runs Place on each
 * non-spontaneous show, before the form handles that show itself. FormPosition reads the stored
 * value back, and gives poDesigned when the form has no placer.
 */
#include "platform/widgets/FormPosition.h"

#include "platform/widgets/Form.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Places its form when the form is about to appear; it lives as the form's
// child, so it goes with it.
class FormPlacer : public QObject
{
public:
    // Being the form's child, the placer is deleted with it. The filter sees the form's events
    // before the form does.
    FormPlacer(QWidget* form, TPosition position) : QObject(form), m_form(form), m_position(position)
    {
        form->installEventFilter(this);
    }

    TPosition Position() const { return m_position; }
    void SetPosition(TPosition position) { m_position = position; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The show event comes before the window system maps the window: no jump.
        if (watched == m_form && IsFormShow(event))
            Place();
        // The event is never consumed, so the form still gets its show.
        return false;
    }

private:
    void Place() const
    {
        // The QPointer reads null once the form is gone. A poDesigned placer stays installed but
        // does nothing.
        if (m_form == nullptr || !m_form->isWindow() || m_position == TPosition::poDesigned)
            return;
        // A maximized, full-screen or minimized window keeps the geometry the window system gives
        // it.
        if (m_form->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
            return;
        QRect area;
        const QScreen* screen = m_form->screen() != nullptr ? m_form->screen() : QGuiApplication::primaryScreen();
        switch (m_position) {
        case TPosition::poScreenCenter:
            if (screen != nullptr)
                area = screen->geometry();
            break;
        case TPosition::poDesktopCenter:
            if (screen != nullptr)
                area = screen->virtualGeometry();
            break;
        case TPosition::poMainFormCenter: {
            const QWidget* owner = m_form->parentWidget() != nullptr ? m_form->parentWidget()->window() : nullptr;
            // Without an owner window, this case centres on the screen like poScreenCenter.
            if (owner != nullptr && owner != m_form)
                area = owner->frameGeometry();
            else if (screen != nullptr)
                area = screen->geometry();
            break;
        }
        case TPosition::poDesigned:
            break;
        }
        // With no screen found, area stays empty and the form is not moved.
        if (!area.isValid())
            return;
        const QSize frame = m_form->frameGeometry().size();
        const QRect bounds = screen != nullptr ? screen->virtualGeometry() : area;
        // On a 1920x1080 screen at 0,0, an 800x600 frame goes to 560,240. A 2000-wide frame would
        // get x = -40, which is clamped to 0. poScreenCenter clamps to the area, the other cases
        // to the virtual desktop's corner.
        const int x = std::max(area.x() + (area.width() - frame.width()) / 2,
                               m_position == TPosition::poScreenCenter ? area.x() : bounds.x());
        const int y = std::max(area.y() + (area.height() - frame.height()) / 2,
                               m_position == TPosition::poScreenCenter ? area.y() : bounds.y());
        // move() places the frame's corner for a top-level window.
        m_form->move(x, y);
    }

    QPointer<QWidget> m_form;
    TPosition m_position;
};

// Finds the first FormPlacer child. SetFormPosition reuses it, so repeated calls do not stack
// placers.
FormPlacer* PlacerOf(const QWidget* form)
{
    if (form == nullptr)
        return nullptr;
    for (QObject* child : form->children())
        if (auto* placer = dynamic_cast<FormPlacer*>(child))
            return placer;
    return nullptr;
}

} // namespace

void SetFormPosition(QWidget* form, TPosition position)
{
    if (form == nullptr)
        return;
    if (FormPlacer* placer = PlacerOf(form)) {
        placer->SetPosition(position);
        return;
    }
    // Setting poDesigned on a form with no placer creates none, because there is nothing to place.
    if (position != TPosition::poDesigned)
        new FormPlacer(form, position);
}

TPosition FormPosition(const QWidget* form)
{
    const FormPlacer* placer = PlacerOf(form);
    return placer != nullptr ? placer->Position() : TPosition::poDesigned;
}
