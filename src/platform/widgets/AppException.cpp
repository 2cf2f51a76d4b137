/*
 * Shows exception text in a parentless error box titled with the application's name.
 */
#include "platform/widgets/AppException.h"

#include "platform/widgets/ModalSeam.h"

#include <QCoreApplication>

namespace application {

void ShowException(const QString& text)
{
    modal::ShowMessage(nullptr, QCoreApplication::applicationName(), text, modal::MessageKind::Error);
}

} // namespace application
