#include "platform/HandleException.h"

#include <QCoreApplication>
#include <QTimer>

#include <atomic>

namespace application {
namespace {
// Set from the failure that posts a box until that box is closed.
std::atomic<bool> g_boxPending{false};
} // namespace

void HandleException(const QString& text) noexcept
{
    try {
        QCoreApplication* app = QCoreApplication::instance();
        auto* show = dynamic_cast<ExceptionShow*>(app);
        if (show == nullptr || g_boxPending.exchange(true))
            return;
        QTimer::singleShot(0, app, [show, text] {
            struct Clear {
                ~Clear() { g_boxPending = false; }
            } clear;
            show->ShowException(text);
        });
    } catch (...) {
        g_boxPending = false;
    }
}

} // namespace application
