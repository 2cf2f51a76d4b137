#pragma once

#include <QStringList>
#include <span>

#include "mainwindow/layout/ControlFamily.h"

class ControlRegistry;
class QWidget;

// Builds every member of each family in table order: makes the control of
// its kind, names it, sets its Tag, geometry and look, parents it (null
// parent: root) and enters it in the registry. Returns the faults found
// (a name already taken, a parent not built yet); empty when the table holds.
QStringList BuildControls(std::span<const ControlFamily> table, QWidget* root, ControlRegistry& registry);

// The whole window's controls, every table of MainLayoutTables in order,
// into root (the central area at the design size 1125 x 728).
QStringList BuildMainWindowControls(QWidget* root, ControlRegistry& registry);

// The name of member (i, j) of a family ("" when i or j is out of range).
QString MemberName(const ControlFamily& family, int i, int j = 0);
// How many members and inner members a family has (at least 1 each).
int MemberCount(const FamilyMembers& members);
