/*
 * Tests of the language switch on the menu bar and the page controls. The fixture builds the main
 * menu into a bare window, keeps the menu items in a ControlRegistry and connects a
 * LanguageCaptions object to the language items. Each test then adds the page controls it needs by
 * name, calls ApplyLanguage or triggers a language item, and reads the captions back. A fake host
 * stands in for the window: it holds the current language and the state some captions show, and
 * records each caption given to the effect dialog. Chinese expectations that vary with the table
 * are read from the Simplified table, not written out.
 */
#include "controls/MyPEQAllpassBandPassStop.h"
#include "mainwindow/LanguageCaptions.h"
#include "mainwindow/LanguageHost.h"
#include "mainwindow/MainMenu.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ColorButton.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/DemoButton.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/MenuItem.h"
#include "resources/LanguageTable.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

// The host that LanguageCaptions reads and writes. Tests set its public fields directly before
// ApplyLanguage to pick the state the captions must show. effectCaptions gains one entry each time
// the effect dialog is captioned, so its size counts how many times captions were applied.
class FakeLanguageHost : public LanguageHost
{
public:
    QString Language() const override { return language; }
    void SetLanguage(const QString& name) override { language = name; }
    bool Identified() const override { return identified; }
    int GateChannel() const override { return gateChannel; }
    int CompChannel() const override { return compChannel; }
    int DanteCompChannel() const override { return danteCompChannel; }
    void SetEffectDialogCaption(const QString& caption) override { effectCaptions << caption; }

    // English at start, so Build checks the English item, as the first test expects.
    QString language = QStringLiteral("English");
    bool identified = false;
    // Channel numbers as the captions turn them into names: gate channel 0 gives "In 1", comp
    // channel 26 gives "Out 1", Dante channel 34 gives "Dante 1". With 15, 33 and 41 they give "In
    // 16", "Out 8" and "Dante 8".
    int gateChannel = 0;
    int compChannel = 26;
    int danteCompChannel = 34;
    QStringList effectCaptions;
};

// A window holding the menu bar and whichever page controls a test adds.
class LanguageTest : public ::testing::Test
{
protected:
    // The central widget must exist before Add puts controls on it. Build is given the host's
    // starting language so the matching item starts checked, and the names it refuses are kept for
    // the first test to check. ConnectMenu runs after Build, once the language items are in the
    // registry.
    void SetUp() override
    {
        window.setCentralWidget(new QWidget(&window));
        refused = mainmenu::Build(*window.menuBar(), registry, host.language);
        captions.ConnectMenu();
    }

    // Creates a T on the central widget under the given name and registers it. A name the registry
    // refuses fails the current test, but the control is still returned so the test can go on.
    template <class T>
    T* Add(const char* name)
    {
        auto* control = new T(window.centralWidget());
        control->setObjectName(QLatin1String(name));
        EXPECT_TRUE(registry.Add(control)) << name;
        return control;
    }

    MenuItem* Item(const char* name) const { return registry.Find<MenuItem>(QLatin1String(name)); }
    // Reads the shown text of whatever kind the name resolves to. An absent name or an unknown
    // kind gives a marker that contains the name, so a comparison fails with a readable message
    // instead of dereferencing null.
    QString Caption(const char* name) const
    {
        QObject* control = registry.FindObject(QLatin1String(name));
        if (auto* item = qobject_cast<MenuItem*>(control))
            return item->Caption();
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            return button->text();
        if (auto* label = qobject_cast<QLabel*>(control))
            return label->text();
        return QStringLiteral("<missing %1>").arg(QLatin1String(name));
    }

    QMainWindow window;
    ControlRegistry registry;
    FakeLanguageHost host;
    LanguageCaptions captions{host, registry};
    QStringList refused;
};

// Reads the Simplified table, so checks of table-driven captions follow the table rather than a
// copy of it.
QString Chinese(const char* key)
{
    return language::Simplified().Text(QLatin1String(key));
}

} // namespace

TEST_F(LanguageTest, MainMenuItemsStandWhereTheMenusNameThem)
{
    // Build reports each name it could not register; with a fresh registry none may be refused.
    EXPECT_TRUE(refused.isEmpty()) << refused.join(QLatin1Char(' ')).toStdString();
    struct Expect {
        const char* name;
        const char* parent; // null: on the bar
        int tag;
        bool visible;
        bool checked;
        const char* caption;
    };
    // One row per menu item: name, parent item (null for the bar), Tag, visibility, check state
    // and caption under English. The language menu is the one item captioned in Chinese while
    // English is on.
    const Expect expects[] = {
        {"File", nullptr, 0, true, false, "File"},
        {"Open", "File", 0, true, false, "Open"},
        {"Save", "File", 0, true, false, "Save"},
        {"Upload", "File", 0, true, false, "Upload"},
        {"Download", "File", 0, true, false, "Download"},
        {"FactoryDefault", "File", 0, true, false, "Factory Default"},
        {"Exit", "File", 0, true, false, "Exit"},
        {"Link", nullptr, 0, true, false, "Link"},
        {"Copy", nullptr, 0, true, false, "Copy"},
        {"Lock", nullptr, 0, true, false, "Lock"},
        {"WorkingStatus", nullptr, 0, true, false, "Working Status"},
        {"Memorize", "WorkingStatus", 0, true, false, "Memorize"},
        {"Forget", "WorkingStatus", 1, true, true, "Forget"},
        {"U01", "WorkingStatus", 2, true, false, "U01"},
        {"WorkingStatusHelp", "WorkingStatus", 0, false, false, "Working Status Help"},
        {"SettingID", nullptr, 0, false, false, "Setting ID"},
        {"NetworkSetup", nullptr, 0, false, false, "Setting ID/IP"},
        {"TestTone", nullptr, 0, true, false, "Test Tone"},
        {"ChNameList", nullptr, 0, true, false, "Channel Name"},
        {"SubCtrl", nullptr, 0, true, false, "Sub Control"},
        {"GroupCtrl", nullptr, 0, true, false, "Group Control"},
        {"AecCtrl", nullptr, 0, false, false, ""},
        {"LanguageSel", nullptr, 0, true, false, "语言"},
        {"ChineseSimplified", "LanguageSel", 0, true, false, "中文"},
        {"ChineseTraditional", "LanguageSel", 1, false, false, "Troditional Chinese"},
        {"English", "LanguageSel", 2, true, true, "English"},
        {"Help", nullptr, 0, true, false, "Help"},
        {"Rs232Code", "Help", 0, true, false, "RS232 Code Table"},
        {"MemoShow", "Help", 0, false, false, "Memo Show"},
        {"HidData", "Help", 0, false, false, "HidData"},
        {"PhantomPotent", "Help", 0, false, false, "PhantomPotent"},
        {"BlockDiagram", nullptr, 0, false, false, "Diagram"},
        {"LockSetup", "BlockDiagram", 0, false, false, "Lock"},
        {"Connect", nullptr, 0, false, false, "Connect"},
        {"Connected", "Connect", 0, true, false, "Connect"},
        {"ConnectHelp", "Connect", 0, false, false, "Connect Help"},
        {"About", nullptr, 0, true, false, "About"},
    };
    // Counting every MenuItem in the registry makes an extra or missing item fail, not only a
    // wrong one.
    int items = 0;
    for (QObject* control : registry.All())
        items += qobject_cast<MenuItem*>(control) != nullptr;
    EXPECT_EQ(items, static_cast<int>(std::size(expects)));

    const QList<QAction*> bar = window.menuBar()->actions();
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.name);
        MenuItem* item = Item(e.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Tag, e.tag);
        EXPECT_EQ(item->Visible(), e.visible);
        EXPECT_EQ(item->Checked(), e.checked);
        EXPECT_EQ(item->Caption(), QString::fromUtf8(e.caption));
        // Top-level items are actions of the menu bar itself. The others must be actions of their
        // parent's drop-down menu, which that parent must have.
        if (e.parent == nullptr) {
            EXPECT_TRUE(bar.contains(item));
        } else {
            MenuItem* parent = Item(e.parent);
            ASSERT_NE(parent, nullptr);
            ASSERT_NE(parent->menu<QMenu*>(), nullptr);
            EXPECT_TRUE(parent->menu<QMenu*>()->actions().contains(item));
        }
    }
    // Menu order and separators as the File menu shows them.
    QStringList file;
    // Separators carry no object name and are written as "-", so their places are compared as
    // well.
    for (QAction* action : Item("File")->menu<QMenu*>()->actions())
        file << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    EXPECT_EQ(file.join(QLatin1Char(' ')), QStringLiteral("Open Save - Upload Download - FactoryDefault - Exit"));
}

TEST_F(LanguageTest, EveryCaptionedMenuItemFollowsTheLanguage)
{
    // The item is named ChineseSimplified, but the host receives the table name "ChineseGB".
    Item("ChineseSimplified")->trigger();
    ASSERT_EQ(host.language, QStringLiteral("ChineseGB"));
    for (const MenuRow& row : mainmenu::Rows()) {
        // Rows without a name have no item to compare.
        if (row.name == nullptr)
            continue;
        SCOPED_TRACE(row.name);
        const QString expected = row.key ? Chinese(row.key) : QString::fromUtf8(row.caption);
        EXPECT_EQ(Item(row.name)->Caption(), expected);
    }
    EXPECT_EQ(Caption("File"), QStringLiteral("文件"));
    // The language menu is captioned in the language that is not on: "Language" under Chinese, 语言
    // under English.
    EXPECT_EQ(Caption("LanguageSel"), QStringLiteral("Language"));
}

TEST_F(LanguageTest, SwitchingLanguageReCaptionsThePages)
{
    auto* phaseDown = Add<BmpButton>("rzbPhaseBackupInA");
    Add<BmpButton>("rzbPhaseBackupInB");
    auto* lineDown = Add<BmpButton>("rzbLineBackupInC");
    Add<BmpButton>("rzbLineBackupInD");
    auto* danteMute = Add<BmpButton>("rzbMuteBackupInX");
    auto* aecOn = Add<BmpButton>("rzbAecOnOffAux");
    Add<BmpButton>("rzbOnOffEff");
    Add<BmpButton>("rzbMenuLink");
    Add<BmpButton>("rzbUnit2");
    Add<DemoButton>("vrbEqShowAllInA");
    Add<Label>("lbCompRatioOutP");
    Add<Label>("lbCompName");
    Add<Label>("lbDanteCompName");
    Add<Label>("lbGateName");
    Add<Label>("lbEqEff");
    Add<Label>("lbHighCutFreqInA");
    auto* peq = Add<TMyPEQAllpassBandPassStop>("peqPeqInA");
    // The pressed state chosen here selects the caption: down shows Inverse or Mic, up shows
    // Normal or Line, for both the phase and the line buttons.
    phaseDown->SetDown(true);
    lineDown->SetDown(true);
    aecOn->SetDown(true);
    // Band 0's type is set to index 4, which shows as High Pass; the Chinese step checks that this
    // value survives the switch.
    peq->SetTypeValue(0, 4);

    captions.ApplyLanguage();
    struct Case {
        const char* name;
        const char* english;
        const char* chinese;
    };
    // Each case gives the caption under English and under Chinese. The EQ header's Chinese is left
    // null because it is compared with its table entry after the switch.
    const Case cases[] = {
        {"rzbPhaseBackupInA", "Inverse", "反相"},
        {"rzbPhaseBackupInB", "Normal", "正相"},
        {"rzbLineBackupInC", "Mic", "话筒"},
        {"rzbLineBackupInD", "Line", "线路"},
        {"rzbMuteBackupInX", "Mute", "静音"},
        {"rzbAecOnOffAux", "On", "开"},
        {"rzbOnOffEff", "Off", "关"},
        {"rzbMenuLink", "OffLine", "脱机"},
        {"rzbUnit2", "ft", "英尺"},
        {"vrbEqShowAllInA", "SHOW ALL EQ", "显示全部EQ"},
        {"lbCompRatioOutP", "Ratio", "比率"},
        {"lbCompName", "Out 1 Compressor", "Out 1 压限器"},
        {"lbDanteCompName", "Dante 1 Compressor", "Dante 1 压限器"},
        {"lbGateName", "In 1 Gate", "In 1 噪声门"},
        {"lbEqEff", "  PEQ        Frequency                Q                   Gain                 Type                 Bypass",
         nullptr},
        {"lbHighCutFreqInA", "LowPass", "高切"},
        {"LanguageSel", "语言", "Language"},
        {"Connected", "Connect", "连接"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Caption(c.name), QString::fromUtf8(c.english)) << c.name;
    // A single ApplyLanguage captions the effect dialog exactly once.
    EXPECT_EQ(host.effectCaptions, QStringList{QStringLiteral("Effect Setting")});
    EXPECT_EQ(peq->PeqType(0)->currentText(), QStringLiteral("High Pass"));

    Item("ChineseSimplified")->trigger();
    EXPECT_EQ(host.language, QStringLiteral("ChineseGB"));
    EXPECT_TRUE(Item("ChineseSimplified")->Checked());
    EXPECT_FALSE(Item("English")->Checked());
    EXPECT_FALSE(Item("ChineseTraditional")->Checked());
    for (const Case& c : cases) {
        if (c.chinese) {
            EXPECT_EQ(Caption(c.name), QString::fromUtf8(c.chinese)) << c.name;
        }
    }
    EXPECT_EQ(Caption("lbEqEff"), Chinese("SID_EFF_EQ_TITLE"));
    EXPECT_EQ(host.effectCaptions.last(), QStringLiteral("效果设置"));
    // The band editor keeps each row's type and shows the new names.
    EXPECT_EQ(peq->GetTypeValue(0), 4);
    EXPECT_EQ(peq->PeqType(0)->currentText(), QStringLiteral("高通"));
    // Each band's type list still holds nine entries after the switch.
    EXPECT_EQ(peq->PeqType(1)->count(), 9);
    EXPECT_EQ(peq->ByPassButton(1)->text(), QStringLiteral("旁通"));
    // The Dante mute button was never pressed, and the language switch leaves its pressed state as
    // it was.
    EXPECT_FALSE(danteMute->Down());

    Item("English")->trigger();
    EXPECT_EQ(host.language, QStringLiteral("English"));
    EXPECT_TRUE(Item("English")->Checked());
    EXPECT_FALSE(Item("ChineseSimplified")->Checked());
    EXPECT_EQ(Caption("LanguageSel"), QStringLiteral("语言"));
    EXPECT_EQ(peq->PeqType(0)->currentText(), QStringLiteral("High Pass"));
}

// Captions that show state: the link button and the Connected item follow Identified, the phase
// button follows its pressed state, and the three title labels number their host channel.
TEST_F(LanguageTest, CaptionsFollowTheStateTheyShow)
{
    auto* link = Add<BmpButton>("rzbMenuLink");
    auto* phase = Add<BmpButton>("rzbPhaseOutA");
    Add<Label>("lbCompName");
    Add<Label>("lbDanteCompName");
    Add<Label>("lbGateName");

    host.identified = true;
    host.compChannel = 33;
    host.danteCompChannel = 41;
    host.gateChannel = 15;
    phase->SetDown(true);
    captions.ApplyLanguage();
    EXPECT_EQ(link->text(), QStringLiteral("OnLine"));
    EXPECT_EQ(Caption("Connected"), QStringLiteral("Disconnect"));
    EXPECT_EQ(phase->text(), QStringLiteral("Inverse"));
    EXPECT_EQ(Caption("lbCompName"), QStringLiteral("Out 8 Compressor"));
    EXPECT_EQ(Caption("lbDanteCompName"), QStringLiteral("Dante 8 Compressor"));
    EXPECT_EQ(Caption("lbGateName"), QStringLiteral("In 16 Gate"));

    host.identified = false;
    phase->SetDown(false);
    captions.ApplyLanguage();
    EXPECT_EQ(link->text(), QStringLiteral("OffLine"));
    EXPECT_EQ(Caption("Connected"), QStringLiteral("Connect"));
    EXPECT_EQ(phase->text(), QStringLiteral("Normal"));
}

TEST_F(LanguageTest, ChoosingTheCheckedLanguageDoesNothing)
{
    auto* label = Add<Label>("lbGainAux");
    captions.ApplyLanguage();
    ASSERT_EQ(label->text(), QStringLiteral("Gain"));
    // The number of dialog captions so far; an unchanged count later shows that captions were not
    // applied again.
    const int dialogCaptions = host.effectCaptions.size();

    // A caption changed behind the table's back shows whether it ran again.
    label->SetCaption(QStringLiteral("marker"));
    // Triggering the item that is already checked applies nothing: the marker survives, no dialog
    // caption is added, and the checks stay where they were.
    Item("English")->trigger();
    EXPECT_EQ(label->text(), QStringLiteral("marker"));
    EXPECT_EQ(host.effectCaptions.size(), dialogCaptions);
    EXPECT_TRUE(Item("English")->Checked());
    EXPECT_FALSE(Item("ChineseSimplified")->Checked());
    EXPECT_EQ(host.language, QStringLiteral("English"));

    Item("ChineseSimplified")->trigger();
    ASSERT_EQ(label->text(), QStringLiteral("增益"));
    label->SetCaption(QStringLiteral("marker"));
    Item("ChineseSimplified")->trigger();
    EXPECT_EQ(label->text(), QStringLiteral("marker"));
    EXPECT_TRUE(Item("ChineseSimplified")->Checked());

    // Only menu items switch; the hidden traditional item has no handler.
    captions.LanguageClick(label);
    captions.LanguageClick(nullptr);
    Item("ChineseTraditional")->trigger();
    EXPECT_EQ(label->text(), QStringLiteral("marker"));
    EXPECT_EQ(host.language, QStringLiteral("ChineseGB"));
    EXPECT_FALSE(Item("ChineseTraditional")->Checked());
}

// ApplyLanguage returns the names it could not caption and still captions every control it finds.
// A name that is registered with the wrong kind counts as missing. Menu items such as File are in
// the registry, so they never appear in the list.
TEST_F(LanguageTest, AMissingControlIsSkippedAndTheRestApplied)
{
    auto* last = Add<Label>("lbRvbTime");
    // A band editor's name on a control of another kind is treated as absent.
    Add<Label>("peqPeqAux");
    const QStringList missing = captions.ApplyLanguage();
    EXPECT_EQ(last->text(), QStringLiteral("Time"));
    EXPECT_TRUE(missing.contains(QStringLiteral("lbFftParamInA")));
    EXPECT_TRUE(missing.contains(QStringLiteral("rzbPhaseBackupOutP")));
    EXPECT_TRUE(missing.contains(QStringLiteral("peqPeqAux")));
    EXPECT_FALSE(missing.contains(QStringLiteral("lbRvbTime")));
    EXPECT_FALSE(missing.contains(QStringLiteral("File")));
    EXPECT_EQ(host.effectCaptions, QStringList{QStringLiteral("Effect Setting")});
}

TEST_F(LanguageTest, EveryCaptionKeyStandsInBothTables)
{
    // Both keys of every caption row must exist in both tables; menu rows with a key are checked
    // only against the English table.
    for (const CaptionRow& row : LanguageCaptions::Rows()) {
        for (const char* key : {row.key, row.otherKey}) {
            if (key == nullptr)
                continue;
            EXPECT_TRUE(language::English().Contains(QLatin1String(key))) << key;
            EXPECT_TRUE(language::Simplified().Contains(QLatin1String(key))) << key;
        }
    }
    for (const MenuRow& row : mainmenu::Rows()) {
        if (row.key) {
            EXPECT_TRUE(language::English().Contains(QLatin1String(row.key))) << row.key;
        }
    }
}
