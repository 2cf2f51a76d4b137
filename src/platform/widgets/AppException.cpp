#include "platform/widgets/AppException.h"

#include "platform/widgets/ModalSeam.h"

#include <QCoreApplication>
#include <QTimer>

#include <atomic>

namespace application {
namespace {
// Set from the failure that posts a box until that box is closed.
std::atomic<bool> g_boxPending{false};
} // namespace

void ShowException(const QString& text)
{
    modal::ShowMessage(nullptr, QCoreApplication::applicationName(), text, modal::MessageKind::Error);
}

void HandleException(const QString& text) noexcept
{
    try {
        QCoreApplication* app = QCoreApplication::instance();
        if (app == nullptr || g_boxPending.exchange(true))
            return;
        QTimer::singleShot(0, app, [text] {
            struct Clear {
                ~Clear() { g_boxPending = false; }
            } clear;
            ShowException(text);
        });
    } catch (...) {
        g_boxPending = false;
    }
}

} // namespace application
