#pragma once

#include <exception>
#include <utility>

class QObject;

// Defined with the controls (platform/widgets/ControlEvents): logs the failure
// and has the application show it, as an event handler's failure was shown.
void ReportHandlerFailure(const QObject* sender, const char* what) noexcept;

// Runs a handler so that no exception leaves it: Qt's event loop must never
// see one. What escapes is reported and the program goes on.
template <class Handler>
void Guarded(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        ReportHandlerFailure(nullptr, error.what());
    } catch (...) {
        ReportHandlerFailure(nullptr, nullptr);
    }
}
