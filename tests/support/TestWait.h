#pragma once

#include <functional>

namespace testsupport {

// The bound for what must happen. A wait ends as soon as its condition holds,
// so the bound costs nothing when the test passes; it is wide because a
// machine running twice its cores' worth of sanitizer-built tests is many
// times slower than an idle one.
inline constexpr int kMustHappenMs = 60000;

// Runs the Qt event loop until cond() holds or timeoutMs passes; returns cond().
// Tests wait on this instead of sleeping.
bool waitUntil(const std::function<bool()>& cond, int timeoutMs = kMustHappenMs);

} // namespace testsupport
