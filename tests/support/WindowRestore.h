#pragma once

// Minimising a window and bringing it back from the task bar. Qt answers the
// restore with a show event of the window system's own (a spontaneous one),
// where a show by the program is not spontaneous.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace testsupport {

// Minimises the window and restores it; returns how many spontaneous show
// events the window got, so a test can tell the restore happened as a user's.
inline int MinimiseAndRestore(QWidget* window)
{
    class ShowCounter : public QObject
    {
    public:
        explicit ShowCounter(QWidget* watched) : m_watched(watched) { watched->installEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == m_watched && event->type() == QEvent::Show && event->spontaneous())
                ++count;
            return false;
        }
        int count = 0;

    private:
        QWidget* m_watched;
    } counter(window);
    window->showMinimized();
    if (!window->isMinimized())
        return 0;
    window->showNormal();
    QCoreApplication::processEvents();
    window->removeEventFilter(&counter);
    return counter.count;
}

} // namespace testsupport
