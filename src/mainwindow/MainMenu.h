#pragma once

#include <QString>
#include <QStringList>

#include <span>

class ControlRegistry;
class QMenuBar;

// One entry of the main menu. Items are named as the handlers find them;
// an item that other rows name as their parent opens a submenu.
struct MenuRow {
    const char* name;    // null: a separator
    const char* parent;  // null: on the menu bar
    const char* key;     // caption key; null: caption stands as given
    const char* caption; // when there is no key
    int tag;
    bool visible;
    bool checked;
};

namespace mainmenu {

// The menu bar in the order it shows.
std::span<const MenuRow> Rows();

// Makes every item of the table (MenuItem) on the bar, captioned in the given
// language, and enters it in the registry under its name. The commands are
// wired by their owners through the items' OnClick. Returns the names the
// registry refused.
QStringList Build(QMenuBar& bar, ControlRegistry& registry, const QString& language);

} // namespace mainmenu
