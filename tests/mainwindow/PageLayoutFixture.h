#pragma once

// The window's controls built into a plain widget from the layout tables,
// without the main window around them.

#include "mainwindow/layout/ControlFactory.h"
#include "mainwindow/layout/LayoutBuilder.h"
#include "platform/widgets/ControlRegistry.h"

#include <QStringList>
#include <QWidget>

#include <memory>

namespace pagelayout {

using layout::IsKind;
using layout::TagOf;

struct Pages {
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    ControlRegistry registry;
    QStringList faults;

    Pages()
    {
        root->resize(1125, 728);
        faults = BuildMainWindowControls(root.get(), registry);
    }
    QWidget* W(const QString& name) const { return registry.Find<QWidget>(name); }
};

} // namespace pagelayout
