#pragma once

#include <QtGlobal>

#include <exception>
#include <utility>

// Runs a handler so that no exception leaves it: Qt's event loop must never
// see one. What escapes is logged and the program goes on, as an event
// handler's failure did before.
template <class Handler>
void Guarded(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        qCritical("handler failed: %s", error.what());
    } catch (...) {
        qCritical("handler failed");
    }
}
