/*
 * Fills the name-to-control table, refusing a null control, an empty name or a name already
 * entered.
 */
#include "platform/widgets/ControlRegistry.h"

bool ControlRegistry::Add(QObject* control)
{
    if (!control)
        return false;
    const QString name = control->objectName();
    if (name.isEmpty() || controls_.contains(name))
        return false;
    controls_.insert(name, control);
    return true;
}
