#pragma once

#include <functional>

namespace testsupport {

// Runs the Qt event loop until cond() holds or timeoutMs passes; returns cond().
// Tests wait on this instead of sleeping.
bool waitUntil(const std::function<bool()>& cond, int timeoutMs = 5000);

} // namespace testsupport
