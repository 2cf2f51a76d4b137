#pragma once

#include <QString>

namespace application {

// The application object's show-exception operation: the program's
// application class (platform/widgets/Application) shows the box.
class ExceptionShow
{
public:
    virtual void ShowException(const QString& text) = 0;

protected:
    ~ExceptionShow() = default;
};

// An event handler failed. Its message is shown through the application
// object's ShowException, from a zero-delay timer: never inside the code that
// failed, which may be a reply hand-over holding its worker. One box at a
// time: a failure while a box is waiting or up is logged only, so a handler
// that fails on every timer tick does not pile up boxes. An application
// object that shows nothing (a bare QCoreApplication) leaves the log only.
// Safe to call from any thread.
void HandleException(const QString& text) noexcept;

} // namespace application
