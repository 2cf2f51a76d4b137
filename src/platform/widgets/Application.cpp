/*
 * Catches exceptions thrown during Qt's event delivery and reports them with the receiver's name;
 * ShowException forwards to the shared error box.
 */
#include "platform/widgets/Application.h"

#include "platform/SlotGuard.h"
#include "platform/widgets/AppException.h"

#include <exception>

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportHandlerFailure(receiver, error.what());
    } catch (...) {
        ReportHandlerFailure(receiver, nullptr);
    }
    // After a failure the event counts as not handled.
    return false;
}

void Application::ShowException(const QString& text)
{
    application::ShowException(text);
}
