// The main menu as the user finds it and the commands behind it: working
// status, factory default, the link button, the RS-232 calculator, the
// preset buttons and the dialogs the entries open.
#include "BusFixture.h"

#include "dialogs/FFactory.h"
#include "dialogs/FStorePreset.h"
#include "mainwindow/MainCommands.h"
#include "model/PresetTransfer.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

// One expected menu entry: its object name, the object name of the menu that holds it, its English
// caption, whether it shows, its Tag and whether it starts checked. A null english means the test
// skips the caption check, as for AecCtrl and the language entries.
struct MenuLine {
    const char* name;
    const char* parent; // null: on the bar
    const char* english;
    bool visible;
    int tag;
    bool checked;
};

// Written from the menu's description, not read back from its table.
const MenuLine kMenu[] = {
    {"File", nullptr, "File", true, 0, false},
    {"Open", "File", "Open", true, 0, false},
    {"Save", "File", "Save", true, 0, false},
    {"Upload", "File", "Upload", true, 0, false},
    {"Download", "File", "Download", true, 0, false},
    {"FactoryDefault", "File", "Factory Default", true, 0, false},
    {"Exit", "File", "Exit", true, 0, false},
    {"Link", nullptr, "Link", true, 0, false},
    {"Copy", nullptr, "Copy", true, 0, false},
    {"Lock", nullptr, "Lock", true, 0, false},
    {"WorkingStatus", nullptr, "Working Status", true, 0, false},
    {"Memorize", "WorkingStatus", "Memorize", true, 0, false},
    {"Forget", "WorkingStatus", "Forget", true, 1, true},
    {"U01", "WorkingStatus", "U01", true, 2, false},
    {"WorkingStatusHelp", "WorkingStatus", "Working Status Help", false, 0, false},
    {"SettingID", nullptr, "Setting ID", false, 0, false},
    {"NetworkSetup", nullptr, "Setting ID/IP", true, 0, false},
    {"TestTone", nullptr, "Test Tone", true, 0, false},
    {"ChNameList", nullptr, "Channel Name", true, 0, false},
    {"SubCtrl", nullptr, "Sub Control", true, 0, false},
    {"GroupCtrl", nullptr, "Group Control", true, 0, false},
    {"AecCtrl", nullptr, nullptr, false, 0, false},
    {"LanguageSel", nullptr, nullptr, true, 0, false},
    {"ChineseSimplified", "LanguageSel", nullptr, true, 0, false},
    {"ChineseTraditional", "LanguageSel", nullptr, false, 1, false},
    {"English", "LanguageSel", "English", true, 2, true},
    {"Help", nullptr, "Help", true, 0, false},
    {"Rs232Code", "Help", "RS232 Code Table", true, 0, false},
    {"MemoShow", "Help", "Memo Show", false, 0, false},
    {"HidData", "Help", "HidData", false, 0, false},
    {"PhantomPotent", "Help", "PhantomPotent", false, 0, false},
    {"BlockDiagram", nullptr, "Diagram", false, 0, false},
    {"LockSetup", "BlockDiagram", "Lock", false, 0, false},
    {"Connect", nullptr, "Connect", false, 0, false},
    {"ConnectHelp", "Connect", "Connect Help", false, 0, false},
    {"About", nullptr, "About", true, 0, false},
};

// A menu's entries in order; "-" a shown separator, "(-)" a hidden one.
QStringList Entries(const QList<QAction*>& actions)
{
    // Separators are listed by visibility rather than by name, so the expected lists below fix
    // both where each separator sits and whether it is shown.
    QStringList names;
    for (QAction* a : actions)
        names << (a->isSeparator() ? (a->isVisible() ? QStringLiteral("-") : QStringLiteral("(-)")) : a->objectName());
    return names;
}

} // namespace

class MenuCommandsTest : public BusFixture
{
protected:
    // Returns the QMenu attached to a menu item, which the test uses to check which submenu holds
    // an entry and in what order.
    QMenu* SubMenu(const char* name) { return Item(name)->menu<QMenu*>(); }
};

// Each table row is checked for caption, visibility, Tag, checked state and parent. Top-level rows
// are collected in table order, so kMenu must list the bar's entries in the order the bar shows
// them.
TEST_F(MenuCommandsTest, MenuHoldsEveryItemWithItsCaptionPlaceAndVisibility)
{
    Start();
    QStringList bar;
    for (const MenuLine& line : kMenu) {
        SCOPED_TRACE(line.name);
        MenuItem* item = Item(line.name);
        // ASSERT rather than EXPECT, because every following line dereferences item.
        ASSERT_NE(item, nullptr);
        if (line.english != nullptr) {
            EXPECT_EQ(item->Caption(), QString::fromUtf8(line.english));
        }
        EXPECT_EQ(item->Visible(), line.visible);
        EXPECT_EQ(item->Tag, line.tag);
        EXPECT_EQ(item->Checked(), line.checked);
        // A parent's submenu is only checked to contain the item here; order and separators are
        // checked for four submenus after the loop.
        if (line.parent == nullptr)
            bar << QLatin1String(line.name);
        else
            EXPECT_TRUE(SubMenu(line.parent)->actions().contains(item));
    }
    // The bar is expected to hold exactly the top-level rows, hidden ones included, with no
    // separators between them.
    EXPECT_EQ(Entries(window->menuBar()->actions()), bar);
    EXPECT_EQ(Entries(SubMenu("File")->actions()),
              QStringList({"Open", "Save", "-", "Upload", "Download", "-", "FactoryDefault", "-", "Exit"}));
    EXPECT_EQ(Entries(SubMenu("WorkingStatus")->actions()),
              QStringList({"Memorize", "Forget", "U01", "(-)", "WorkingStatusHelp"}));
    EXPECT_EQ(Entries(SubMenu("Help")->actions()),
              QStringList({"Rs232Code", "(-)", "MemoShow", "HidData", "PhantomPotent"}));
    // Connect's first entry, Connected, has no row in kMenu, so only this list checks it.
    EXPECT_EQ(Entries(SubMenu("Connect")->actions()), QStringList({"Connected", "(-)", "ConnectHelp"}));
}

// Online, each click sends code 0x6A with the clicked item's Tag as payload: U01 (Tag 2) twice,
// then Memorize (Tag 0). Clicking an item that is already checked still sends, and afterwards only
// the last item clicked is checked.
TEST_F(MenuCommandsTest, WorkingStatusChecksOneItemAndSendsEachClick)
{
    StartOnline();
    Item("U01")->Click();
    Item("U01")->Click();
    Item("Memorize")->Click();
    const auto sent = Sent();
    // ASSERT on the count first, so indexing sent[0] to sent[2] below stays in range.
    ASSERT_EQ(SentCodes(), (std::vector<int>{0x6A, 0x6A, 0x6A}));
    EXPECT_EQ(Payload(sent[0]), ByteVector{2});
    EXPECT_EQ(Payload(sent[1]), ByteVector{2});
    EXPECT_EQ(Payload(sent[2]), ByteVector{0});
    for (const auto& s : sent)
        EXPECT_TRUE(s.append);
    // Only the last recorded timeout is checked, the one set for the Memorize frame.
    EXPECT_EQ(log->timeouts.back(), 10000);
    EXPECT_TRUE(Item("Memorize")->Checked());
    EXPECT_FALSE(Item("Forget")->Checked());
    EXPECT_FALSE(Item("U01")->Checked());
    EXPECT_EQ(Unit().GetWorkingStatus(), 0);
}

// Offline the click reaches no link, but the checks and the unit image's working status still
// follow the item's Tag (2 for U01).
TEST_F(MenuCommandsTest, WorkingStatusOfflineChangesOnlyTheChecksAndTheImage)
{
    Start();
    Item("U01")->Click();
    EXPECT_TRUE(log->sent.empty());
    EXPECT_TRUE(Item("U01")->Checked());
    EXPECT_FALSE(Item("Forget")->Checked());
    EXPECT_EQ(Unit().GetWorkingStatus(), 2);
}

// Four scenarios run in sequence on the same fixture. The third leaves its window and open
// fmFactory dialog for the fourth, which checks the connection again when OK is pressed.
TEST_F(MenuCommandsTest, FactoryDefaultNeedsAnIdentifiedUnitAtTheMenuAndAtOk)
{
    const QString connectFirst = QStringLiteral("You Must Connect First !!");
    {
        SCOPED_TRACE("offline");
        Start();
        Item("FactoryDefault")->Click();
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_EQ(shows[0].dialog, QStringLiteral("fmInformation"));
        EXPECT_EQ(shows[0].message, connectFirst);
        EXPECT_TRUE(log->sent.empty());
        // Destroys the window so the next Start builds a fresh one.
        window.reset();
    }
    {
        SCOPED_TRACE("handshake answered, identity not");
        // The simulated unit answers the handshake but not the identity request. The link comes
        // up, yet Factory Default still refuses, because it needs an identified unit and not just
        // a link.
        unit->handshakeOnly = true;
        Start();
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        ASSERT_TRUE(testsupport::waitUntil([&] { return window->IsLinkUp(); }));
        // Clears what the link-up recorded, so only the click's effects are counted.
        shows.clear();
        log->sent.clear();
        Item("FactoryDefault")->Click();
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_EQ(shows[0].message, connectFirst);
        EXPECT_TRUE(Sent().empty());
        window.reset();
        // Restores the unit's normal answers before the online scenario starts.
        unit->handshakeOnly = false;
    }
    {
        SCOPED_TRACE("online");
        StartOnline();
        // The level timer is started so the test can show that OK stops it.
        window->tmInLevelDet->start();
        // The dialog is left open so the test presses OK itself and can first check that nothing
        // was sent.
        answerWith = modal::kLeaveOpen;
        Item("FactoryDefault")->Click();
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_EQ(shows[0].dialog, QStringLiteral("fmFactory"));
        EXPECT_TRUE(Sent().empty()) << "nothing before OK";
        // OK sends 0x23 with a 10000 timeout, stops the level timer and marks the transfer as
        // awaiting the factory-reset acknowledgement.
        window->Dialogs().fmFactory->btnOKClick();
        ASSERT_EQ(SentCodes(), (std::vector<int>{0x23}));
        EXPECT_TRUE(Sent()[0].append);
        EXPECT_EQ(log->timeouts.back(), 10000);
        EXPECT_FALSE(window->tmInLevelDet->isActive());
        EXPECT_EQ(window->Transfer().AckState(), PresetTransfer::kAckFactoryReset);
    }
    {
        SCOPED_TRACE("the link went while the question was open");
        // The question is shown again, then the link is dropped before OK. OK must check the
        // connection anew and only show the message.
        window->Dialogs().fmFactory->show();
        window->GoOffline();
        shows.clear();
        log->sent.clear();
        window->Dialogs().fmFactory->btnOKClick();
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_EQ(shows[0].message, connectFirst);
        EXPECT_TRUE(log->sent.empty());
    }
}

// Offline, the link button opens the scan dialog and connects. Online, it sends 0x11, disables
// itself, and the window goes offline only when the disconnect timer ends.
TEST_F(MenuCommandsTest, LinkButtonScansOfflineAndDisconnectsOnline)
{
    Start();
    auto* link = window->Find<BmpButton>(QStringLiteral("rzbMenuLink"));
    link->Click();
    ASSERT_FALSE(shows.empty());
    EXPECT_EQ(shows[0].dialog, QStringLiteral("fmNetwork"));
    // Waiting for the loading chain to finish ensures the cleared log holds no loading traffic
    // when the second click is counted.
    ASSERT_TRUE(testsupport::waitUntil([&] { return LoadingChainAtRest(); }));
    log->sent.clear();
    link->Click();
    ASSERT_EQ(SentCodes(), (std::vector<int>{0x11}));
    EXPECT_TRUE(Sent()[0].append);
    EXPECT_FALSE(link->isEnabled());
    EXPECT_TRUE(window->HasAnyLink()) << "offline only when the disconnect timer ends";
    EXPECT_TRUE(testsupport::waitUntil([&] { return !window->HasAnyLink() && !Online(); }));
}

// Each listed entry must open exactly one dialog, named by its objectName. Lock and LockSetup
// share fmLockSetup.
TEST_F(MenuCommandsTest, EntriesOpenTheirDialogsAndTheCalculatorFollowsTheLanguage)
{
    Start();
    const std::pair<const char*, const char*> entries[] = {
        {"Link", "fmLinkSel"},         {"Copy", "fmCopy"},           {"Lock", "fmLockSetup"},
        {"TestTone", "fmTest"},         {"ChNameList", "fmChNameList"}, {"SubCtrl", "fmSubCtrl"},
        {"GroupCtrl", "fmGroupCtrl"},   {"AecCtrl", "fmAec"},          {"LockSetup", "fmLockSetup"},
        {"Rs232Code", "fmRs232CmdEnglish"}, {"About", "fmAbout"},
    };
    for (const auto& [item, dialog] : entries) {
        SCOPED_TRACE(item);
        // Cleared for each entry, so shows[0] is always that entry's dialog.
        shows.clear();
        Item(item)->Click();
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_EQ(shows[0].dialog, QLatin1String(dialog));
    }
    Item("PhantomPotent")->Click();
    EXPECT_TRUE(window->Dialogs().fmPhantomPotent->isVisible()) << "shown without waiting";
    // Hidden again so the non-modal dialog does not stay up for the rest of the test.
    window->Dialogs().fmPhantomPotent->hide();

    // After the switch to ChineseGB, the RS-232 entry opens fmRs232Cmd instead of the English
    // table.
    window->ChangeLanguage(QStringLiteral("ChineseGB"));
    shows.clear();
    Item("Rs232Code")->Click();
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].dialog, QStringLiteral("fmRs232Cmd"));
    shows.clear();
    // Neither entry shows a dialog or sends a frame.
    Item("BlockDiagram")->Click();
    Item("ConnectHelp")->Click();
    EXPECT_TRUE(shows.empty());
    EXPECT_TRUE(log->sent.empty());
}

TEST_F(MenuCommandsTest, PresetButtonsOpenTheListsWithTheirTitles)
{
    Start();
    QString titleAtShow;
    // Replaces the fixture's dialog answer. It records each show and, for a preset list, the title
    // label's text at the moment of showing. That proves the title is set before the dialog opens,
    // not after.
    modal::SetDialogAnswer([&](QDialog* dialog) {
        shows.push_back({dialog->objectName(), QString(), 0, 0});
        if (auto* list = dynamic_cast<TPresetList*>(dialog))
            titleAtShow = list->lPresetSelect->text();
        return 1;
    });
    Button(QStringLiteral("bStore"))->Click();
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].dialog, QStringLiteral("fmStorePreset"));
    EXPECT_EQ(titleAtShow, QStringLiteral("Store Preset"));
    Button(QStringLiteral("bRecall"))->Click();
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[1].dialog, QStringLiteral("fmRecallPreset"));
    EXPECT_EQ(titleAtShow, QStringLiteral("Recall Preset"));
}
