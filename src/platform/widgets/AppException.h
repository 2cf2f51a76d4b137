#pragma once

#include <QString>

// The application object's show-exception path.
namespace application {

// Shows an error box with text at once, titled with the application's name,
// through the message seam: what escaped start-up or the message loop.
void ShowException(const QString& text);

// An event handler failed. Its message is shown as ShowException does, from a
// zero-delay timer: never inside the code that failed, which may be a reply
// hand-over holding its worker. One box at a time: a failure while a box is
// waiting or up is logged only, so a handler that fails on every timer tick
// does not pile up boxes. Safe to call from any thread.
void HandleException(const QString& text) noexcept;

} // namespace application
