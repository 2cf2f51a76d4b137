#include "platform/SlotGuard.h"

#include "platform/HandleException.h"

#include <QDebug>
#include <QObject>

void ReportHandlerFailure(const QObject* sender, const char* what) noexcept
{
    try {
        qCritical().noquote() << "handler of" << (sender && !sender->objectName().isEmpty() ? sender->objectName() : QStringLiteral("a control")) << "failed:"
                              << (what ? what : "unknown exception");
        // Anything thrown that is not an exception shows with an empty message.
        application::HandleException(what != nullptr ? QString::fromLocal8Bit(what) : QString());
    } catch (...) {
    }
}
