#pragma once

#include <QString>

// The application object's show-exception path.
namespace application {

// Shows an error box with text at once, titled with the application's name,
// through the message seam: what escaped start-up or the message loop.
// A handler's failure comes here through HandleException (platform/HandleException.h).
void ShowException(const QString& text);

} // namespace application
