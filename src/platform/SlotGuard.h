#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class QObject;

// Logs a handler's failure (with the sender's name, if any) and has the
// application show it, as an event handler's failure was shown.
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

// Every handler the program connects to a signal, hands to a timer or posts
// goes through here, so that it runs Guarded:
//   connect(bnSet, &QPushButton::clicked, this, GuardedSlot(this, &TfmIdSelect::bnSetClick));
//   QTimer::singleShot(0, this, GuardedSlot([this] { close(); }));
// Qt passes it the leading signal arguments the handler takes, as it would
// pass them to the handler itself.
template <class Handler>
auto GuardedSlot(Handler handler)
{
    return [handler = std::move(handler)](auto&&... args)
               requires std::is_invocable_v<const Handler&, decltype(args)...>
    { Guarded([&] { std::invoke(handler, std::forward<decltype(args)>(args)...); }); };
}

template <class Receiver, class Method>
    requires std::is_member_function_pointer_v<Method>
auto GuardedSlot(Receiver* receiver, Method method)
{
    return GuardedSlot([receiver, method](auto&&... args)
                           requires std::is_invocable_v<Method, Receiver*, decltype(args)...>
                       { std::invoke(method, receiver, std::forward<decltype(args)>(args)...); });
}
