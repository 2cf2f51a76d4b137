/*
 * Builds the whole main window from its layout tables once for the suite and checks the result
 * against numbers written out by hand. Every test reads the same static root, registry and fault
 * list; none of them changes these. ExpectFamily checks a letter-suffixed family for kind and
 * consecutive Tags. CountMatching counts registry names that match an anchored pattern, so extra
 * controls fail a count and not only absent ones. The tests cover page buttons, bars, graph panels
 * with their compare toggles, the shared channel editors, each function page, fader ranges and
 * page sizes, starting positions, and containment in parent panels.
 */
#include "mainwindow/layout/ControlFactory.h"
#include "mainwindow/layout/LayoutBuilder.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <QRegularExpression>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// Every name the handlers look up must exist with its kind and Tag, or a
// look-up fails at run time; the names here are written from the window's
// description, not read back from the layout tables.
namespace {

using K = ControlKind;

constexpr const char* kIn = "ABCDEFGHIJKLMNOP";
constexpr const char* kOut = "ABCDEFGH";
constexpr const char* kDanteOut = "IJKLMNOP";

class LayoutCensus : public ::testing::Test
{
protected:
    // Built at the window's design size of 1125 x 728. The fault list is kept for the first test
    // to check.
    static void SetUpTestSuite()
    {
        root_ = new QWidget;
        root_->resize(1125, 728);
        registry_ = new ControlRegistry;
        faults_ = new QStringList(BuildMainWindowControls(root_, *registry_));
    }
    static void TearDownTestSuite()
    {
        // The registry and the fault list are deleted before the root, which deletes every built
        // widget as their Qt parent.
        delete faults_;
        delete registry_;
        delete root_;
    }

    static QObject* Find(const QString& name) { return registry_->FindObject(name); }
    static QWidget* Widget(const QString& name) { return registry_->Find<QWidget>(name); }

    // Each of base + letter (or base alone for an empty letter list) exists as
    // the kind, with Tag firstTag + index.
    static void ExpectFamily(const QString& base, const char* letters, K kind, int firstTag, int tagStep = 1)
    {
        const QString suffixes = QString::fromLatin1(letters);
        // Runs once with the base name alone when the letter list is empty. An ASSERT here returns
        // only from this helper; the calling test continues with its remaining checks.
        for (int i = 0; i < std::max<int>(1, suffixes.size()); ++i) {
            const QString name = suffixes.isEmpty() ? base : base + suffixes[i];
            QObject* control = Find(name);
            ASSERT_NE(control, nullptr) << name.toStdString();
            EXPECT_TRUE(layout::IsKind(control, kind)) << name.toStdString();
            EXPECT_EQ(layout::TagOf(control), firstTag + i * tagStep) << name.toStdString();
        }
    }

    static int CountMatching(const QString& pattern)
    {
        // The whole name must match: the pattern sits in a group between ^ and $, so each
        // alternative is anchored at both ends. For example, "rzbMenu(In[A-P]|Out[A-H]|Gain|…)"
        // counts 16 + 8 + 8 = 32 names.
        const QRegularExpression re(QStringLiteral("^(?:%1)$").arg(pattern));
        int n = 0;
        for (auto it = registry_->All().begin(); it != registry_->All().end(); ++it)
            n += re.match(it.key()).hasMatch() ? 1 : 0;
        return n;
    }

    static QWidget* root_;
    static ControlRegistry* registry_;
    static QStringList* faults_;
};

QWidget* LayoutCensus::root_ = nullptr;
ControlRegistry* LayoutCensus::registry_ = nullptr;
QStringList* LayoutCensus::faults_ = nullptr;

TEST_F(LayoutCensus, BuildsWithoutFaultsAndEveryNamedWidgetIsRegisteredOnce)
{
    // Every name in the tables must build without fault for the other tests to mean anything.
    EXPECT_TRUE(faults_->isEmpty()) << faults_->join(QLatin1Char('\n')).toStdString();
    // Every widget under the root that the layout named is the one the registry holds.
    int named = 0;
    // Counts each named widget under the root that the registry maps back to that same widget.
    // Equality with Count shows every registered object is such a widget.
    for (QWidget* widget : root_->findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() && registry_->FindObject(widget->objectName()) == widget)
            ++named;
    }
    EXPECT_EQ(named, registry_->Count());
    // Building the same tables again into the same registry finds every name taken.
    QWidget second;
    // A copy of the registry, so the shared one stays unchanged. Building into it again must
    // report exactly one fault per control already registered.
    ControlRegistry again = *registry_;
    const QStringList faults = BuildMainWindowControls(&second, again);
    EXPECT_EQ(faults.size(), registry_->Count());
}

TEST_F(LayoutCensus, PageButtonsCarryTheirPageNumbers)
{
    struct Page { const char* name; int tag; };
    const Page functionPages[] = {{"rzbMenuGain", 42}, {"rzbMenuGate", 43}, {"rzbMenuComp", 44},
                                  {"rzbMenuDelay", 45}, {"rzbMenuMatrix", 46}, {"rzbMenuDante", 47},
                                  {"rzbMenuAux", 48}, {"rzbMenuEff", 49}};
    for (const Page& page : functionPages)
        ExpectFamily(QString::fromLatin1(page.name), "", K::BmpButton, page.tag);
    ExpectFamily(QStringLiteral("rzbMenuIn"), kIn, K::BmpButton, 0);
    ExpectFamily(QStringLiteral("rzbMenuOut"), kOut, K::BmpButton, 26);
    // Eight function pages, sixteen inputs and eight outputs: 32 buttons, with no others under
    // these names.
    EXPECT_EQ(CountMatching(QStringLiteral("rzbMenu(In[A-P]|Out[A-H]|Gain|Gate|Comp|Delay|Matrix|Dante|Aux|Eff)")), 32);

    // 74 x 40 on the strip, at their places with the Dante card (57 px pitch).
    QWidget* strip = Widget(QStringLiteral("plMenuSel"));
    ASSERT_NE(strip, nullptr);
    // The strip is wider than the 748 px block that holds it, so only part of it shows at a time.
    EXPECT_EQ(strip->width(), 2174);
    EXPECT_EQ(Widget(QStringLiteral("plMenuBlock"))->width(), 748);
    // Most buttons step by 57 px: -12, 45, 102, 159, 216, then InA at 444 and InP at 444 + 15·57 =
    // 1299, OutA at 1356, OutH at 1356 + 7·57 = 1755. Dante at 274 spans to 348, over Matrix (216
    // to 290).
    const std::pair<const char*, int> lefts[] = {{"rzbMenuGain", -12}, {"rzbMenuGate", 45}, {"rzbMenuComp", 102},
                                                 {"rzbMenuDelay", 159}, {"rzbMenuMatrix", 216}, {"rzbMenuDante", 274},
                                                 {"rzbMenuAux", 327}, {"rzbMenuEff", 386}, {"rzbMenuInA", 444},
                                                 {"rzbMenuInP", 1299}, {"rzbMenuOutA", 1356}, {"rzbMenuOutH", 1755}};
    for (const auto& [name, left] : lefts) {
        QWidget* button = Widget(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->parentWidget(), strip) << name;
        EXPECT_EQ(button->geometry(), QRect(left, 0, 74, 40)) << name;
    }
    // The Dante button lies under the Delay and Matrix buttons in the z-order.
    const QObjectList& order = strip->children();
    // Qt paints later children above earlier ones, so an earlier index means the button lies
    // lower.
    EXPECT_LT(order.indexOf(Find(QStringLiteral("rzbMenuDante"))), order.indexOf(Find(QStringLiteral("rzbMenuDelay"))));
    EXPECT_LT(order.indexOf(Find(QStringLiteral("rzbMenuDante"))), order.indexOf(Find(QStringLiteral("rzbMenuMatrix"))));
    // The Gain page is the one shown at start.
    auto* gain = registry_->Find<BmpButton>(QStringLiteral("rzbMenuGain"));
    // The start page is pressed with a green caption; the other buttons are not pressed.
    EXPECT_TRUE(gain->Down());
    EXPECT_EQ(gain->CaptionColor(), 0x00FF00u);
    EXPECT_FALSE(registry_->Find<BmpButton>(QStringLiteral("rzbMenuInA"))->Down());
    // The first and last page buttons share group index 1.
    EXPECT_EQ(gain->GroupIndex(), 1);
    EXPECT_EQ(registry_->Find<BmpButton>(QStringLiteral("rzbMenuOutH"))->GroupIndex(), 1);
    ExpectFamily(QStringLiteral("rzbMenuLeft"), "", K::BmpButton, 0);
    ExpectFamily(QStringLiteral("rzbMenuRight"), "", K::BmpButton, 1);
}

TEST_F(LayoutCensus, BarsAndBodyStandWhereTheDesignPutsThem)
{
    struct Place { const char* name; K kind; QRect rect; };
    // A coordinate of -1 leaves that field unchecked, so each place pins only the edges the design
    // fixes.
    const Place places[] = {
        {"rzgPreset", K::Panel, {-1, 626, -1, -1}},
        {"bStore", K::BmpButton, {-1, -1, 160, 36}},
        {"bRecall", K::BmpButton, {-1, -1, 160, 36}},
        {"rzbMenuLink", K::BmpButton, {1052, -1, -1, -1}},
        {"rzgIpSelect", K::Panel, {850, -1, -1, -1}},
        {"rzgFunction", K::Panel, {-1, -1, 1115, -1}},
        {"rzgMain", K::Panel, {-1, -1, 1112, 629}},
        {"imLeftUpBase", K::Image, {-1, 0, 1082, 256}},
        {"imRightUpBase", K::Image, {1077, 0, -1, 256}},
        {"imLeftDownBase", K::Image, {-1, 256, 1082, -1}},
        {"imRightDownBase", K::Image, {1077, 256, -1, -1}},
    };
    for (const Place& place : places) {
        QWidget* widget = Widget(QString::fromLatin1(place.name));
        ASSERT_NE(widget, nullptr) << place.name;
        EXPECT_TRUE(layout::IsKind(widget, place.kind)) << place.name;
        const QRect r = widget->geometry();
        if (place.rect.x() >= 0) {
            EXPECT_EQ(r.x(), place.rect.x()) << place.name;
        }
        if (place.rect.y() >= 0) {
            EXPECT_EQ(r.y(), place.rect.y()) << place.name;
        }
        if (place.rect.width() >= 0) {
            EXPECT_EQ(r.width(), place.rect.width()) << place.name;
        }
        if (place.rect.height() >= 0) {
            EXPECT_EQ(r.height(), place.rect.height()) << place.name;
        }
    }
    for (const char* name : {"lPreset", "lAddress", "lbPstNum", "lbPstName", "lbDspMips", "lbShowIp",
                             "lbShowIdNumber", "lbStatus", "lbIp"})
        EXPECT_TRUE(layout::IsKind(Find(QString::fromLatin1(name)), K::Label)) << name;
    EXPECT_TRUE(layout::IsKind(Find(QStringLiteral("rzcIpAddress")), K::ComboBox));
    EXPECT_NE(Find(QStringLiteral("sbIpScan")), nullptr);
    EXPECT_EQ(Find(QStringLiteral("rzgPreset"))->parent(), root_);
    EXPECT_EQ(Find(QStringLiteral("lbDspMips"))->parent(), Find(QStringLiteral("rzgPreset")));

    // Every page's graph panel (284 high) and parameter panel (at Top 292).
    for (const char* page : {"Gain", "Gate", "Comp", "Delay", "Matrix", "Dante", "Aux", "Eff"}) {
        QWidget* graph = Widget(QStringLiteral("rzgFft") + QLatin1String(page));
        QWidget* param = Widget(QStringLiteral("rzgParam") + QLatin1String(page));
        ASSERT_NE(graph, nullptr) << page;
        ASSERT_NE(param, nullptr) << page;
        // The block diagram's panel is lower: its sliding diagram shows below.
        EXPECT_EQ(graph->height(), QLatin1String(page) == QLatin1String("Matrix") ? 262 : 284) << page;
        EXPECT_EQ(graph->width(), 1112) << page;
        EXPECT_EQ(param->y(), 292) << page;
    }
    for (const char* name : {"rzgParamEff", "rzgParamAux", "rzgParamDante"})
        EXPECT_EQ(Widget(QString::fromLatin1(name))->geometry(), QRect(16, 292, 1080, 282)) << name;
    EXPECT_EQ(Widget(QStringLiteral("rzgParamInA"))->geometry().topLeft(), QPoint(20, 292));
    EXPECT_EQ(Widget(QStringLiteral("rzgParamOutA"))->geometry().topLeft(), QPoint(20, 292));
    ExpectFamily(QStringLiteral("rzgFftIn"), kIn, K::Panel, 0);
    ExpectFamily(QStringLiteral("rzgFftOut"), kOut, K::Panel, 26);
    // The Gain page is the one in front at start.
    QWidget* body = Widget(QStringLiteral("rzgMain"));
    const QObjectList& order = body->children();
    // Each of these panels comes before the Gain graph panel among rzgMain's children, so Gain is
    // painted over them.
    for (const char* name : {"rzgFftInA", "rzgFftOutH", "rzgFftDelay", "rzgFftEff", "rzgParamInA", "rzgParamEff"})
        EXPECT_LT(order.indexOf(Find(QString::fromLatin1(name))), order.indexOf(Find(QStringLiteral("rzgFftGain"))))
            << name;
    EXPECT_TRUE(registry_->Find<QWidget>(QStringLiteral("rzbMenuGain")) != nullptr);

    // The template fader of the strips: hidden, Tag 8.
    ExpectFamily(QStringLiteral("isBlue"), "", K::TrackBar, 8);
    EXPECT_TRUE(Widget(QStringLiteral("isBlue"))->isHidden());
}

TEST_F(LayoutCensus, ChannelGraphPanelsWithTheirCompareToggles)
{
    // Inputs take 16 letters with Tags from 0; outputs take 8 letters with Tags from 26.
    for (const auto& [side, letters, firstTag] :
         {std::tuple{"In", kIn, 0}, std::tuple{"Out", kOut, 26}}) {
        const QString s = QString::fromLatin1(side);
        ExpectFamily(QStringLiteral("fftDraw") + s, letters, K::ResponsePlot, firstTag);
        ExpectFamily(QStringLiteral("lbFftChannel") + s, letters, K::Label, firstTag);
        ExpectFamily(QStringLiteral("lbFftParam") + s, letters, K::Label, firstTag);
        ExpectFamily(QStringLiteral("vrbEqShowAll") + s, letters, K::PowerButton, firstTag);
        ExpectFamily(QStringLiteral("vrbEqReset") + s, letters, K::DemoButton, firstTag);
        ExpectFamily(QStringLiteral("vrbEqBypass") + s, letters, K::DemoButton, firstTag);
        ExpectFamily(QStringLiteral("rbShowGain") + s, letters, K::RadioButton, firstTag);
        ExpectFamily(QStringLiteral("rbShowPhase") + s, letters, K::RadioButton, firstTag);
        ExpectFamily(QStringLiteral("rzgFftShowCh") + s, letters, K::Panel, firstTag);
        const QString pages = QString::fromLatin1(letters);
        for (int page = 0; page < pages.size(); ++page) {
            // Plots 1070 x 255 in their own page's panel.
            QWidget* plot = Widget(QStringLiteral("fftDraw") + s + pages[page]);
            EXPECT_EQ(plot->size(), QSize(1070, 255));
            EXPECT_EQ(plot->parent(), Find(QStringLiteral("rzgFft") + s + pages[page]));
            EXPECT_EQ(Widget(QStringLiteral("rzgFftShowCh") + s + pages[page])->x(), 400);
            EXPECT_EQ(Widget(QStringLiteral("vrbEqBypass") + s + pages[page])->x(), 782);
            EXPECT_EQ(Widget(QStringLiteral("vrbEqReset") + s + pages[page])->x(), 857);
            EXPECT_EQ(Widget(QStringLiteral("vrbEqShowAll") + s + pages[page])->x(), 934);
            // A Tag on a toggle names its source channel. For example, on the output side
            // vrbShowCOutA has Tag 26 + 2 = 28.
            for (int source = 0; source < pages.size(); ++source) {
                // "vrbShow" + source + side + page; the source channel in the Tag; none for the page itself.
                const QString name = QStringLiteral("vrbShow") + pages[source] + s + pages[page];
                QObject* toggle = Find(name);
                if (source == page) {
                    EXPECT_EQ(toggle, nullptr) << name.toStdString();
                    continue;
                }
                ASSERT_NE(toggle, nullptr) << name.toStdString();
                EXPECT_TRUE(layout::IsKind(toggle, K::PowerButton)) << name.toStdString();
                EXPECT_EQ(layout::TagOf(toggle), firstTag + source) << name.toStdString();
            }
        }
    }
    // A square without its diagonal: 16·15 = 240 input toggles and 8·7 = 56 output toggles, 296
    // together.
    EXPECT_EQ(CountMatching(QStringLiteral("vrbShow[A-P]In[A-P]")), 240);
    EXPECT_EQ(CountMatching(QStringLiteral("vrbShow[A-H]Out[A-H]")), 56);
    EXPECT_EQ(CountMatching(QStringLiteral("vrbShow[A-P]In[A-P]|vrbShow[A-H]Out[A-H]")), 296);
}

TEST_F(LayoutCensus, SharedChannelEditors)
{
    struct Control { const char* name; K kind; };
    // The same editor set exists for input A and output A under both suffixes.
    const Control both[] = {
        {"rzpPeq", K::Panel}, {"lbGainName", K::Label}, {"peqPeq", K::BandEditorAllpass},
        {"isEqFreq", K::TrackBar}, {"isEqBw", K::TrackBar}, {"isEqGain", K::TrackBar},
        {"cvdEqFreq", K::ValueBox}, {"cvdEqBw", K::ValueBox}, {"cvdEqGain", K::ValueBox},
        {"lbEqParam", K::Label}, {"lbEqFreq", K::Label}, {"lbEqBw", K::Label}, {"lbEqGain", K::Label}, {"lbEq", K::Label},
        {"isLowCutFreq", K::TrackBar}, {"cvdLowCutFreq", K::ValueBox}, {"rzcLowCutSlop", K::ComboBox},
        {"rzbLowCutBypass", K::BmpButton}, {"lbLowCutFreq", K::Label}, {"lbLowCutSlop", K::Label},
        {"isHighCutFreq", K::TrackBar}, {"cvdHighCutFreq", K::ValueBox}, {"rzcHighCutSlop", K::ComboBox},
        {"rzbHighCutBypass", K::BmpButton}, {"lbHighCutFreq", K::Label}, {"lbHighCutSlop", K::Label},
        {"isGain", K::TrackBar}, {"cvdGain", K::ValueBox}, {"lbGain", K::Label}, {"rzbPhase", K::BmpButton},
        {"rzbMute", K::BmpButton}, {"pbLevel", K::LevelBar},
    };
    for (const char* suffix : {"InA", "OutA"}) {
        for (const Control& c : both) {
            const QString name = QLatin1String(c.name) + QLatin1String(suffix);
            QObject* control = Find(name);
            ASSERT_NE(control, nullptr) << name.toStdString();
            EXPECT_TRUE(layout::IsKind(control, c.kind)) << name.toStdString();
        }
        // Band buttons 1-5 on the band editor itself, Tags 0-4.
        for (int band = 0; band < 5; ++band) {
            const QString name = QStringLiteral("rzbEq%1%2").arg(band + 1).arg(QLatin1String(suffix));
            ExpectFamily(name, "", K::BmpButton, band);
            EXPECT_EQ(Find(name)->parent(), Find(QLatin1String("peqPeq") + QLatin1String(suffix)));
            EXPECT_EQ(Widget(name)->size(), QSize(24, 18));
        }
        // The gain group holds the fader, its box, polarity and mute.
        for (const char* member : {"isGain", "cvdGain", "rzbPhase", "rzbMute"})
            EXPECT_EQ(Find(QLatin1String(member) + QLatin1String(suffix))->parent(),
                      Find(QLatin1String("rzgGain") + QLatin1String(suffix))) << member;
        EXPECT_TRUE(layout::IsKind(Find(QLatin1String("rzgGain") + QLatin1String(suffix)), K::Panel));
        // The gain fader runs from -280 to 120 on both sides.
        EXPECT_EQ(registry_->Find<TrackBar>(QLatin1String("isGain") + QLatin1String(suffix))->Min(), -280);
        EXPECT_EQ(registry_->Find<TrackBar>(QLatin1String("isGain") + QLatin1String(suffix))->Max(), 120);
        EXPECT_EQ(registry_->Find<TrackBar>(QLatin1String("isLowCutFreq") + QLatin1String(suffix))->Max(), 300);
        EXPECT_EQ(registry_->Find<TrackBar>(QLatin1String("isEqBw") + QLatin1String(suffix))->Max(), 100);
        EXPECT_EQ(registry_->Find<TrackBar>(QLatin1String("isEqGain") + QLatin1String(suffix))->Max(), 240);
    }
    // The band editors carry their channel as Tag: 0 for input A, 26 for output A.
    EXPECT_EQ(layout::TagOf(Find(QStringLiteral("peqPeqInA"))), 0);
    EXPECT_EQ(layout::TagOf(Find(QStringLiteral("peqPeqOutA"))), 26);
    // Inputs: microphone, FBQ, and the hidden low-pass set.
    for (const Control& c : {Control{"rzbLineInA", K::BmpButton}, Control{"rzbPhantomInA", K::BmpButton},
                             Control{"rzcLineInA", K::ComboBox}, Control{"udLineInA", K::UpDown},
                             Control{"rzgFbtInA", K::Panel}, Control{"lbFbtInA", K::Label},
                             Control{"rzgHighCutInA", K::Panel}})
        EXPECT_TRUE(layout::IsKind(Find(QString::fromLatin1(c.name)), c.kind)) << c.name;
    // FBQ level buttons 0 to 4, with Tags equal to their levels.
    for (int level = 0; level < 5; ++level)
        ExpectFamily(QStringLiteral("rzbFbtLevel%1InA").arg(level), "", K::BmpButton, level);
    // The input's low-pass group is hidden, and its frequency fader sits inside it.
    EXPECT_TRUE(Widget(QStringLiteral("rzgHighCutInA"))->isHidden());
    EXPECT_EQ(Find(QStringLiteral("isHighCutFreqInA"))->parent(), Find(QStringLiteral("rzgHighCutInA")));
    EXPECT_TRUE(layout::IsKind(Find(QStringLiteral("pbLimitOutA")), K::LevelBar));
    EXPECT_EQ(Find(QStringLiteral("rzbLineOutA")), nullptr);
}

TEST_F(LayoutCensus, GainPage)
{
    // Each input strip on the Gain page carries its own fader, box, buttons, list, spinner and
    // meter, with Tags 0 to 15.
    ExpectFamily(QStringLiteral("rzgGainBackupIn"), kIn, K::Panel, 0);
    ExpectFamily(QStringLiteral("isGainBackupIn"), kIn, K::TrackBar, 0);
    ExpectFamily(QStringLiteral("cvdGainBackupIn"), kIn, K::ValueBox, 0);
    ExpectFamily(QStringLiteral("rzbPhaseBackupIn"), kIn, K::BmpButton, 0);
    ExpectFamily(QStringLiteral("rzbMuteBackupIn"), kIn, K::BmpButton, 0);
    ExpectFamily(QStringLiteral("rzbLineBackupIn"), kIn, K::BmpButton, 0);
    ExpectFamily(QStringLiteral("rzbPhantomBackupIn"), kIn, K::BmpButton, 0);
    ExpectFamily(QStringLiteral("rzcLineBackupIn"), kIn, K::ComboBox, 0);
    ExpectFamily(QStringLiteral("udLineBackupIn"), kIn, K::UpDown, 0);
    ExpectFamily(QStringLiteral("pbLevelBackupIn"), kIn, K::LevelBar, 0);
    // Output strips have no line, phantom or preamp controls, but add a limit meter; Tags 26 to
    // 33.
    ExpectFamily(QStringLiteral("rzgGainBackupOut"), kOut, K::Panel, 26);
    ExpectFamily(QStringLiteral("isGainBackupOut"), kOut, K::TrackBar, 26);
    ExpectFamily(QStringLiteral("cvdGainBackupOut"), kOut, K::ValueBox, 26);
    ExpectFamily(QStringLiteral("rzbPhaseBackupOut"), kOut, K::BmpButton, 26);
    ExpectFamily(QStringLiteral("rzbMuteBackupOut"), kOut, K::BmpButton, 26);
    ExpectFamily(QStringLiteral("pbLevelBackupOut"), kOut, K::LevelBar, 26);
    ExpectFamily(QStringLiteral("pbLimitBackupOut"), kOut, K::LevelBar, 26);
    // Overview: plots in FPlots slots 42 and 43, toggles with their channels.
    ExpectFamily(QStringLiteral("fftDrawGainIn"), "", K::ResponsePlot, 42);
    ExpectFamily(QStringLiteral("fftDrawGainOut"), "", K::ResponsePlot, 43);
    for (int i = 0; i < 16; ++i)
        ExpectFamily(QStringLiteral("vrbShowIn%1Gain").arg(QLatin1Char(kIn[i])), "", K::PowerButton, i);
    for (int i = 0; i < 8; ++i)
        ExpectFamily(QStringLiteral("vrbShowOut%1Gain").arg(QLatin1Char(kOut[i])), "", K::PowerButton, 26 + i);
    for (const char* name : {"rzgFftGainIn", "rzgFftGainOut", "rzpGainIn", "rzpGainOut", "plGainSliderInput",
                             "rzgFftShowChIn", "rzgFftShowChOut"})
        EXPECT_TRUE(layout::IsKind(Find(QString::fromLatin1(name)), K::Panel)) << name;
    for (const char* name : {"lbGainInput", "lbGainOutput", "lbGainSel", "lbFftGainIn", "lbFftGainOut"})
        EXPECT_TRUE(layout::IsKind(Find(QString::fromLatin1(name)), K::Label)) << name;
    // Paired buttons take Tags 0 and 1: In and Left are 0, Out and Right are 1.
    ExpectFamily(QStringLiteral("rzbGainSelIn"), "", K::BmpButton, 0);
    ExpectFamily(QStringLiteral("rzbGainSelOut"), "", K::BmpButton, 1);
    ExpectFamily(QStringLiteral("rzbGainLeft"), "", K::BmpButton, 0);
    ExpectFamily(QStringLiteral("rzbGainRight"), "", K::BmpButton, 1);
    // Strips 121 px apart on the sliding panel, so eight show at a time.
    EXPECT_EQ(Widget(QStringLiteral("rzgGainBackupInB"))->x() - Widget(QStringLiteral("rzgGainBackupInA"))->x(), 121);
    EXPECT_EQ(Find(QStringLiteral("rzgGainBackupInA"))->parent(), Find(QStringLiteral("plGainSliderInput")));
    // Strip H starts 7·121 = 847 px right of strip A.
    EXPECT_LE(Widget(QStringLiteral("rzgGainBackupInH"))->geometry().right(), Widget(QStringLiteral("rzpGainIn"))->width());
    EXPECT_EQ(registry_->Find<TrackBar>(QStringLiteral("isGainBackupInC"))->Min(), -280);
}

TEST_F(LayoutCensus, GateCompAndDelayPages)
{
    const struct { const char* base; const char* letters; int tag; } strips[] = {
        {"GateIn", kIn, 0}, {"CompOut", kOut, 26}, {"CompOut", kDanteOut, 34}};
    for (const auto& strip : strips) {
        const QString b = QString::fromLatin1(strip.base);
        const bool gate = b.startsWith(QLatin1String("Gate"));
        const QString family = gate ? QStringLiteral("Gate") : QStringLiteral("Comp");
        const QString side = gate ? QStringLiteral("In") : QStringLiteral("Out");
        ExpectFamily(QStringLiteral("rzg") + b, strip.letters, K::Panel, strip.tag);
        ExpectFamily(QStringLiteral("lb") + b, strip.letters, K::Label, strip.tag);
        // A gate has Hold where a compressor has Ratio; the other three parameters are common.
        const QStringList params = gate ? QStringList{"Threshold", "Attack", "Release", "Hold"}
                                        : QStringList{"Threshold", "Ratio", "Attack", "Release"};
        for (const QString& p : params) {
            ExpectFamily(QStringLiteral("is") + family + p + side, strip.letters, K::TrackBar, strip.tag);
            ExpectFamily(QStringLiteral("cvd") + family + p + side, strip.letters, K::ValueBox, strip.tag);
            ExpectFamily(QStringLiteral("lb") + family + p + side, strip.letters, K::Label, strip.tag);
        }
        ExpectFamily(QStringLiteral("plLevel") + b, strip.letters, K::Panel, strip.tag);
        ExpectFamily(QStringLiteral("pbLevel") + b, strip.letters, K::LevelBar, strip.tag);
        if (!gate)
            ExpectFamily(QStringLiteral("pbLimit") + b, strip.letters, K::LevelBar, strip.tag);
        // Compressor scales add a Limit mark and drop N20, and only compressors have a limit
        // meter. Both scales have nine marks.
        const QStringList scale = gate ? QStringList{"Clip", "12", "5", "0", "N5", "N15", "N20", "N30", "N60"}
                                       : QStringList{"Limit", "Clip", "12", "5", "0", "N5", "N15", "N30", "N60"};
        for (const QString& mark : scale)
            ExpectFamily(QStringLiteral("lb") + mark + b, strip.letters, K::Label, strip.tag);
        // Sizes are checked on the first strip of each set only.
        const QSize size = gate ? QSize(122, 273) : QSize(124, 273);
        EXPECT_EQ(Widget(QStringLiteral("rzg") + b + QLatin1Char(strip.letters[0]))->size(), size);
    }
    // Ranges the conversions rely on.
    const struct { const char* name; int min, max; } ranges[] = {
        {"isGateThresholdInA", -180, 0}, {"isGateAttackInB", 0, 998}, {"isGateHoldInC", 0, 998},
        {"isGateReleaseInP", 9, 2999}, {"isCompThresholdOutA", -180, 40}, {"isCompRatioOutB", 0, 15},
        {"isCompAttackOutH", 0, 998}, {"isCompReleaseOutA", 10, 2999}, {"isCompReleaseOutI", 9, 2999},
        {"isDelayOutA", 0, 32640}};
    for (const auto& r : ranges) {
        auto* bar = registry_->Find<TrackBar>(QString::fromLatin1(r.name));
        ASSERT_NE(bar, nullptr) << r.name;
        EXPECT_EQ(bar->Min(), r.min) << r.name;
        EXPECT_EQ(bar->Max(), r.max) << r.name;
    }
    // Transfer curves, titles and the large meters.
    EXPECT_EQ(Widget(QStringLiteral("ipComp"))->size(), QSize(587, 230));
    EXPECT_EQ(Widget(QStringLiteral("ipDanteComp"))->size(), QSize(587, 230));
    EXPECT_EQ(Widget(QStringLiteral("ipGate"))->size(), QSize(288, 230));
    EXPECT_EQ(Find(QStringLiteral("ipDanteComp"))->parent(), Find(QStringLiteral("rzgFftDanteComp")));
    for (const char* name : {"ipComp", "ipGate", "ipDanteComp"})
        EXPECT_TRUE(layout::IsKind(Find(QString::fromLatin1(name)), K::XYPlot)) << name;
    for (const char* name : {"lbCompName", "lbGateName", "lbDanteCompName", "lbHeadCompOut", "lbHeadGateIn",
                             "lbHeadDanteCompOut", "lbGateSelect"})
        EXPECT_TRUE(layout::IsKind(Find(QString::fromLatin1(name)), K::Label)) << name;
    for (const char* name : {"pbLevelCompOut", "pbLimitCompOut", "pbLevelGateIn", "pbLevelDanteCompOut",
                             "pbLimitDanteCompOut"})
        EXPECT_TRUE(layout::IsKind(Find(QString::fromLatin1(name)), K::LevelBar)) << name;
    ExpectFamily(QStringLiteral("rzbGateSelAH"), "", K::BmpButton, 0);
    ExpectFamily(QStringLiteral("rzbGateSelIP"), "", K::BmpButton, 1);
    // Meter panels at the design size: 247 high; per-output columns 53 px apart from 659, per-input 45 px from 355.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Widget(QStringLiteral("plLevelCompOut") + QLatin1Char(kOut[i]))->x(), 659 + 53 * i);
        EXPECT_EQ(Widget(QStringLiteral("plLevelCompOut") + QLatin1Char(kDanteOut[i]))->x(), 659 + 53 * i);
    }
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(Widget(QStringLiteral("plLevelGateIn") + QLatin1Char(kIn[k]))->x(), 355 + 45 * k);
    // Names without a letter are the single large meter panels beside the strips.
    for (const char* name : {"plLevelCompOut", "plLevelDanteCompOut", "plLevelGateIn", "plLevelCompOutC",
                             "plLevelGateInK"})
        EXPECT_EQ(Widget(QString::fromLatin1(name))->height(), 247) << name;
    // Bars and scales in ninths at X = 0.
    EXPECT_EQ(Widget(QStringLiteral("pbLevelCompOut"))->geometry().top(), 54);
    // The level bar and the limit bar have different heights: 185 and 22.
    EXPECT_EQ(Widget(QStringLiteral("pbLevelCompOut"))->height(), 185);
    EXPECT_EQ(Widget(QStringLiteral("pbLimitCompOut"))->height(), 22);
    // Strip meters start lower than the large meter: 55 against 54.
    EXPECT_EQ(Widget(QStringLiteral("pbLevelCompOutB"))->geometry().top(), 55);
    EXPECT_EQ(Widget(QStringLiteral("pbLevelGateInB"))->geometry().top(), 32);
    EXPECT_EQ(Widget(QStringLiteral("pbLevelGateInB"))->height(), 208);
    EXPECT_EQ(Widget(QStringLiteral("lbLimitCompOut"))->y(), 32);
    EXPECT_EQ(Widget(QStringLiteral("lbN60CompOutA"))->y(), 222);
    EXPECT_EQ(Widget(QStringLiteral("lbClipGateIn"))->y(), 36);
    EXPECT_EQ(Widget(QStringLiteral("lbN60GateInP"))->y(), 222);
    // Gate strips 124 px apart on the sliding panel.
    EXPECT_EQ(Widget(QStringLiteral("rzgGateInB"))->x() - Widget(QStringLiteral("rzgGateInA"))->x(), 124);
    EXPECT_EQ(Find(QStringLiteral("rzgGateInA"))->parent(), Find(QStringLiteral("plGateSliderInput")));

    // Delay page rows of outputs A-H.
    ExpectFamily(QStringLiteral("isDelayOut"), kOut, K::TrackBar, 26);
    ExpectFamily(QStringLiteral("cvdDelayOut"), kOut, K::ValueBox, 26);
    ExpectFamily(QStringLiteral("imDelayOut"), kOut, K::Image, 26);
    ExpectFamily(QStringLiteral("lbDelayLineOut"), kOut, K::Label, 26);
    ExpectFamily(QStringLiteral("lbFftDelayTimeOut"), kOut, K::Label, 26);
    ExpectFamily(QStringLiteral("lbDelayShowOut"), kOut, K::Label, 26);
    // Delay rows step by 28 px. Row H (r = 7) has its image at y 199, its line at 198 and its
    // readout at 204.
    for (int r = 0; r < 8; ++r) {
        const QChar x = QLatin1Char(kOut[r]);
        EXPECT_EQ(Widget(QStringLiteral("imDelayOut") + x)->geometry(), QRect(40, 28 * r + 3, 30, 30));
        EXPECT_EQ(Widget(QStringLiteral("lbDelayLineOut") + x)->y(), 28 * r + 2);
        EXPECT_EQ(Widget(QStringLiteral("lbDelayLineOut") + x)->x(), 40);
        EXPECT_EQ(Widget(QStringLiteral("lbDelayLineOut") + x)->width(), 1006);
        EXPECT_EQ(Widget(QStringLiteral("lbDelayShowOut") + x)->y(), 28 * r + 8);
        // Delay-page faders are 180 high; the Dante ones are 210.
        EXPECT_EQ(Widget(QStringLiteral("isDelayOut") + x)->height(), 180);
    }
    for (int u = 0; u < 3; ++u)
        ExpectFamily(QStringLiteral("rzbUnit%1").arg(u), "", K::BmpButton, u);
    for (const char* name : {"lbDelayOutput", "lbDelayUnit", "lbFftDelayIn", "lbFftDelayOut", "lbDelaySelect"})
        EXPECT_TRUE(layout::IsKind(Find(QString::fromLatin1(name)), K::Label)) << name;
    for (const char* name : {"rzpDelayOut", "plFftDelayOutAH"})
        EXPECT_TRUE(layout::IsKind(Find(QString::fromLatin1(name)), K::Panel)) << name;
    EXPECT_EQ(Widget(QStringLiteral("plFftDelayOutAH"))->height(), 234);
    EXPECT_EQ(Widget(QStringLiteral("plFftDelayOutAH"))->width(), 1055);
}

// The Dante delay faders are 210 px, 30 more than the Delay page's, and each
// delay box still lies below its fader, inside its strip, under the caption.
TEST_F(LayoutCensus, DanteDelayFadersAre210HighWithTheirBoxesBelow)
{
    // Each Dante delay strip holds its caption, fader and box. Each must lie fully inside the
    // strip's own rectangle, with top-to-bottom order caption, fader, box.
    for (const QChar x : QString::fromLatin1(kDanteOut)) {
        QWidget* strip = Widget(QStringLiteral("rzgDelayOut") + x);
        QWidget* caption = Widget(QStringLiteral("lbDelayOut") + x);
        QWidget* fader = Widget(QStringLiteral("isDelayOut") + x);
        QWidget* box = Widget(QStringLiteral("cvdDelayOut") + x);
        ASSERT_TRUE(strip && caption && fader && box) << x.toLatin1();
        EXPECT_EQ(fader->height(), 210) << x.toLatin1();
        for (QWidget* w : {caption, fader, box}) {
            EXPECT_EQ(w->parentWidget(), strip) << w->objectName().toStdString();
            EXPECT_TRUE(strip->rect().contains(w->geometry())) << w->objectName().toStdString();
        }
        // QRect::bottom is top + height - 1, so a greater y means no shared pixel row.
        EXPECT_GT(fader->y(), caption->geometry().bottom()) << x.toLatin1();
        EXPECT_GT(box->y(), fader->geometry().bottom()) << x.toLatin1();
    }
}

// As built, before any fill: a high-pass fader stands at its lowest
// frequency, a low-pass one at its highest, each box telling the same.
TEST_F(LayoutCensus, CutFilterFadersStartAtTheEndOfTheirRange)
{
    // Low-cut faders start at 0 and high-cut faders at 300; their boxes read "19.7Hz" and
    // "20.16KHz" at those positions.
    const struct {
        const char* name; // fader "is" + name, box "cvd" + name
        int position;
        const char* text;
    } cases[] = {
        {"LowCutFreqInA", 0, "19.7Hz"},      {"HighCutFreqInA", 300, "20.16KHz"},
        {"LowCutFreqOutA", 0, "19.7Hz"},     {"HighCutFreqOutA", 300, "20.16KHz"},
        {"LowCutFreqOutI", 0, "19.7Hz"},     {"HighCutFreqOutI", 300, "20.16KHz"},
        {"LowCutFreqOutP", 0, "19.7Hz"},     {"HighCutFreqOutP", 300, "20.16KHz"},
    };
    for (const auto& c : cases) {
        auto* fader = registry_->Find<TrackBar>(QStringLiteral("is") + QLatin1String(c.name));
        auto* box = registry_->Find<ValueBox>(QStringLiteral("cvd") + QLatin1String(c.name));
        ASSERT_TRUE(fader && box) << c.name;
        EXPECT_EQ(fader->Position(), c.position) << c.name;
        EXPECT_EQ(box->Text(), QLatin1String(c.text)) << c.name;
    }
}

// The preamplifier lists only show the level; the slope lists are picked.
TEST_F(LayoutCensus, PreampListsAreReadOnly)
{
    // The shared input editor's preamp list and all sixteen on the Gain page are read-only; the
    // slope list is not.
    QStringList lists = {QStringLiteral("rzcLineInA")};
    for (const QChar letter : QString::fromLatin1(kIn))
        lists << QStringLiteral("rzcLineBackupIn") + letter;
    for (const QString& name : lists) {
        auto* list = registry_->Find<ComboBox>(name);
        ASSERT_NE(list, nullptr) << name.toStdString();
        EXPECT_TRUE(list->ReadOnly()) << name.toStdString();
    }
    EXPECT_FALSE(registry_->Find<ComboBox>(QStringLiteral("rzcLowCutSlopInA"))->ReadOnly());
}

// How far PageUp/PageDown and a click in the groove move each fader family;
// the families the window's description gives no size keep the kind's 2.
TEST_F(LayoutCensus, FadersPageByTheirFamilySize)
{
    const struct {
        const char* base;
        const char* letters; // "" for a single fader
        int pageSize;
    } families[] = {
        // Gain faders on every surface.
        {"isGainInA", "", 6}, {"isGainOutA", "", 6}, {"isGainBackupIn", kIn, 6}, {"isGainBackupOut", kOut, 6},
        {"isGainBackupIn", "QRSTUVWX", 6}, {"isGainBackupOut", kDanteOut, 6}, {"isGainAux", "", 6},
        {"isGainEff", "", 6},
        // Delay faders of the Delay page and of the Dante page.
        {"isDelayOut", kIn, 6},
        // EQ side faders: frequency, Q and gain; the Effect page's gain pages by 2.
        {"isEqFreqInA", "", 15}, {"isEqFreqOutA", "", 15}, {"isEqFreqAux", "", 15}, {"isEqFreqEff", "", 15},
        {"isEqBwInA", "", 5}, {"isEqBwOutA", "", 5}, {"isEqBwAux", "", 5}, {"isEqBwEff", "", 5},
        {"isEqGainInA", "", 3}, {"isEqGainOutA", "", 3}, {"isEqGainAux", "", 3}, {"isEqGainEff", "", 2},
        // Cut-filter frequencies: shared editors and the Dante crossovers.
        {"isLowCutFreqInA", "", 15}, {"isHighCutFreqInA", "", 15}, {"isLowCutFreqOutA", "", 15},
        {"isHighCutFreqOutA", "", 15}, {"isLowCutFreqOut", kDanteOut, 15}, {"isHighCutFreqOut", kDanteOut, 15},
        // The Aux compressor threshold.
        {"isCompThresholdAux", "", 6},
        // Echo and reverb.
        {"isEchoGain", "", 5}, {"isEchoRepeat", "", 5}, {"isEchoDelay", "", 20}, {"isEchoPreDelay", "", 20},
        {"isRvbGain", "", 5}, {"isRvbReflect", "", 7}, {"isRvbTime", "", 10}, {"isRvbPreDelay", "", 24},
    };
    // Every fader named above is remembered; each remaining TrackBar in the registry must keep
    // page size 2.
    QSet<QString> sized;
    for (const auto& f : families) {
        const QString letters = QString::fromLatin1(f.letters);
        for (int i = 0; i < std::max<int>(1, letters.size()); ++i) {
            const QString name = QLatin1String(f.base) + (letters.isEmpty() ? QString() : QString(letters[i]));
            auto* fader = registry_->Find<TrackBar>(name);
            ASSERT_NE(fader, nullptr) << name.toStdString();
            EXPECT_EQ(fader->PageSize(), f.pageSize) << name.toStdString();
            sized.insert(name);
        }
    }
    int others = 0;
    for (auto it = registry_->All().begin(); it != registry_->All().end(); ++it) {
        auto* fader = qobject_cast<TrackBar*>(it.value());
        if (fader == nullptr || sized.contains(it.key()))
            continue;
        ++others;
        EXPECT_EQ(fader->PageSize(), 2) << it.key().toStdString();
    }
    // At least one fader must fall to the default, or the check above would pass without testing
    // anything.
    EXPECT_GT(others, 0); // the gate and compressor faders
}

// Nothing a user can see sticks out of its panel; only the sliding strips
// (page buttons, Gain, Gate and matrix strips) are wider than the panel that
// clips them.
TEST_F(LayoutCensus, ControlsStayInsideTheirPanels)
{
    // Sliding panels, and the widgets directly on them, are skipped as parents and as children.
    const QStringList sliding = {"plMenuSel", "plGainSliderInput", "plGateSliderInput", "rzgFftMatrixSlider",
                                 "plMatrixSliderOutput"};
    // The Eff EQ's frequency box lies outside its group on purpose; the
    // Dante plots' captions are as wide as the plots, their text centred.
    const QStringList outside = {"cvdEqFreqEff", "lbFftChannelOutL", "lbFftChannelOutP"};
    // Skipped: non-widgets, widgets without a parent, widgets on the root, and widgets hidden
    // themselves. Every other widget's rectangle must lie fully inside its parent's.
    for (auto it = registry_->All().begin(); it != registry_->All().end(); ++it) {
        auto* widget = qobject_cast<QWidget*>(it.value());
        QWidget* parent = widget ? widget->parentWidget() : nullptr;
        if (!widget || !parent || parent == root_ || widget->isHidden())
            continue;
        if (sliding.contains(widget->objectName()) || sliding.contains(parent->objectName()))
            continue;
        if (outside.contains(widget->objectName()))
            continue;
        EXPECT_TRUE(parent->rect().contains(widget->geometry()))
            << it.key().toStdString() << " in " << parent->objectName().toStdString();
    }
}

} // namespace
