#pragma once

#include "mainwindow/layout/ControlFamily.h"

#include <QString>

class QObject;
class QWidget;

// The one place that knows which class stands for each kind of control.
namespace layout {

// A new control of the kind, child of parent.
QWidget* MakeControl(ControlKind kind, QWidget* parent);

// Sets what the layout gives a control beyond its name and geometry.
void SetTag(QObject* control, int tag);
void ApplyLook(QWidget* control, ControlKind kind, const ControlLook& look, const QString& caption);

// The kind a built control is of, and its Tag (for checks of the layout).
bool IsKind(const QObject* control, ControlKind kind);
int TagOf(const QObject* control);

} // namespace layout
