/*
 * Builds the main menu bar from one static row table. Build works in three passes. First it makes
 * a MenuItem for each named row, captions it and enters it in the registry. Next it gives a QMenu
 * to every item that some row names as parent. Last it adds every item and separator to the bar or
 * its parent's menu in table order, so a submenu lists its children in the order they appear in
 * the table. Items and menus are created with the bar as parent.
 */
#include "mainwindow/MainMenu.h"

#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/MenuItem.h"
#include "resources/LanguageTable.h"

#include <QHash>
#include <QMenu>
#include <QMenuBar>

#include <iterator>

namespace {

// Hidden items stay hidden; NetworkSetup is shown once the window is up.
const MenuRow kRows[] = {
    {"File", nullptr, "SID_FILE", nullptr, 0, true, false},
    {"Open", "File", "SID_OPEN", nullptr, 0, true, false},
    {"Save", "File", "SID_SAVE", nullptr, 0, true, false},
    {nullptr, "File", nullptr, nullptr, 0, true, false},
    {"Upload", "File", "SID_UPLOAD", nullptr, 0, true, false},
    {"Download", "File", "SID_DOWNLOAD", nullptr, 0, true, false},
    {nullptr, "File", nullptr, nullptr, 0, true, false},
    {"FactoryDefault", "File", "SID_RETRUN_FACTORY", nullptr, 0, true, false},
    {nullptr, "File", nullptr, nullptr, 0, true, false},
    {"Exit", "File", "SID_FILE_EXIT", nullptr, 0, true, false},
    {"Link", nullptr, "SID_LINK", nullptr, 0, true, false},
    {"Copy", nullptr, "SID_COPY", nullptr, 0, true, false},
    {"Lock", nullptr, "SID_LOCK", nullptr, 0, true, false},
    {"WorkingStatus", nullptr, "SID_WORK_STATUS", nullptr, 0, true, false},
    {"Memorize", "WorkingStatus", "SID_MEMORIZE", nullptr, 0, true, false},
    {"Forget", "WorkingStatus", "SID_FORGET", nullptr, 1, true, true},
    {"U01", "WorkingStatus", "SID_U01", nullptr, 2, true, false},
    {nullptr, "WorkingStatus", nullptr, nullptr, 0, false, false},
    {"WorkingStatusHelp", "WorkingStatus", "SID_WORK_STATUS_HELP", nullptr, 0, false, false},
    {"SettingID", nullptr, "SID_SET_ID", nullptr, 0, false, false},
    {"NetworkSetup", nullptr, "SID_SET_NETWORK", nullptr, 0, false, false},
    {"TestTone", nullptr, "SID_TEST_TONE", nullptr, 0, true, false},
    {"ChNameList", nullptr, "SID_CH_NAME_LIST", nullptr, 0, true, false},
    {"SubCtrl", nullptr, "SID_SUB_CTRL", nullptr, 0, true, false},
    {"GroupCtrl", nullptr, "SID_GROUP_CTRL", nullptr, 0, true, false},
    {"AecCtrl", nullptr, nullptr, nullptr, 0, false, false},
    {"LanguageSel", nullptr, "SID_LANGUAGE", nullptr, 0, true, false},
    {"ChineseSimplified", "LanguageSel", "SID_CHINESE_SIMPLIFIED", nullptr, 0, true, false},
    {"ChineseTraditional", "LanguageSel", "SID_CHINESE_TRODITIONAL", nullptr, 1, false, false},
    {"English", "LanguageSel", "SID_ENGLISH", nullptr, 2, true, true},
    {"Help", nullptr, "SID_HELP", nullptr, 0, true, false},
    {"Rs232Code", "Help", "SID_RS232_CODE", nullptr, 0, true, false},
    {nullptr, "Help", nullptr, nullptr, 0, false, false},
    {"MemoShow", "Help", nullptr, "Memo Show", 0, false, false},
    {"HidData", "Help", nullptr, "HidData", 0, false, false},
    {"PhantomPotent", "Help", nullptr, "PhantomPotent", 0, false, false},
    {"BlockDiagram", nullptr, "SID_BLOCK", nullptr, 0, false, false},
    {"LockSetup", "BlockDiagram", "SID_LOCK_SETUP", nullptr, 0, false, false},
    {"Connect", nullptr, "SID_CONNECT", nullptr, 0, false, false},
    {"Connected", "Connect", "SID_CONNECT", nullptr, 0, true, false},
    {nullptr, "Connect", nullptr, nullptr, 0, false, false},
    {"ConnectHelp", "Connect", "SID_CONNECT_HELP", nullptr, 0, false, false},
    {"About", nullptr, "SID_ABOUT", nullptr, 0, true, false},
};

} // namespace

namespace mainmenu {

std::span<const MenuRow> Rows()
{
    // The span covers the whole static table, separators included.
    return {std::begin(kRows), std::end(kRows)};
}

QStringList Build(QMenuBar& bar, ControlRegistry& registry, const QString& language)
{
    // Names the registry would not take. Those items are still built and put on the menu.
    QStringList refused;
    // Looked up by name in the later passes. A repeated name would replace the earlier item, and
    // both rows would then refer to the later one.
    QHash<QString, MenuItem*> items;
    for (const MenuRow& row : kRows) {
        // Separator rows have no item; the last pass makes them.
        if (row.name == nullptr)
            continue;
        auto* item = new MenuItem(&bar);
        const QString name = QLatin1String(row.name);
        item->setObjectName(name);
        // Keyed rows are captioned from the language table, others from their fixed caption, as
        // with "Memo Show".
        item->SetCaption(row.key ? language::Text(language, QLatin1String(row.key)) : QString::fromUtf8(row.caption));
        item->Tag = row.tag;
        item->SetChecked(row.checked);
        item->SetVisible(row.visible);
        if (!registry.Add(item))
            refused << name;
        items.insert(name, item);
    }
    // Submenus first, so an item is complete when it joins its parent.
    for (const MenuRow& row : kRows) {
        // A parent name that matches no item gets no submenu, and its rows are skipped in the last
        // pass.
        if (row.parent == nullptr)
            continue;
        MenuItem* parent = items.value(QLatin1String(row.parent));
        // Created once per parent, however many rows name it.
        if (parent != nullptr && parent->menu<QMenu*>() == nullptr)
            parent->setMenu(new QMenu(&bar));
    }
    for (const MenuRow& row : kRows) {
        // Rows with no parent go on the bar itself, File, Link and Copy among them.
        QWidget* container = &bar;
        if (row.parent != nullptr) {
            MenuItem* parent = items.value(QLatin1String(row.parent));
            if (parent == nullptr)
                continue;
            // Never null here: the second pass gave every parent that was found a menu.
            container = parent->menu<QMenu*>();
        }
        if (row.name == nullptr) {
            auto* separator = new QAction(container);
            separator->setSeparator(true);
            // Separators get their row's visibility, so the one before WorkingStatusHelp stays
            // hidden with it.
            separator->setVisible(row.visible);
            container->addAction(separator);
        } else {
            // An item that is itself a parent is added with its submenu already set, so it opens
            // that menu.
            container->addAction(items.value(QLatin1String(row.name)));
        }
    }
    // Empty when the registry accepted every name.
    return refused;
}

} // namespace mainmenu
