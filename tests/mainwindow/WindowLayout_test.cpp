// The window's size rules and its arrangement for the Dante card, driven on a
// plain widget holding the pages.

#include "PageLayoutFixture.h"

#include "mainwindow/layout/ResizeTables.h"
#include "mainwindow/layout/WindowLayout.h"
#include "platform/widgets/BmpButton.h"

#include <QHash>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

// The pages fixture, plus the two values the layout reads from this struct. FormResize writes
// extraHeight and ArrangePanels reads dante, so a change to dante made after construction is seen.
struct Window : pagelayout::Pages {
    int extraHeight = 0;
    int dante = 1;
    WindowLayout layout{registry, extraHeight, dante};

    // Geometry shortcuts by object name. W must find the name, or these calls dereference null.
    int Top(const char* name) const { return W(QString::fromLatin1(name))->y(); }
    int Left(const char* name) const { return W(QString::fromLatin1(name))->x(); }
    int Width(const char* name) const { return W(QString::fromLatin1(name))->width(); }
    int Height(const char* name) const { return W(QString::fromLatin1(name))->height(); }
};

// At 1125x728 the layout must leave every control where it was built. The delay speaker images and
// delay time labels are the exception, since they follow fader positions.
TEST(WindowLayout, DesignSizeGivesTheBuiltLayout)
{
    Window w;
    QHash<QString, QRect> built;
    for (auto it = w.registry.All().begin(); it != w.registry.All().end(); ++it)
        if (auto* widget = qobject_cast<QWidget*>(it.value()))
            built.insert(it.key(), widget->geometry());

    // The design size gives an extra height of 0 and no automatic scrolling.
    w.layout.FormResize(QSize(1125, 728));
    EXPECT_FALSE(w.layout.AutoScroll());
    EXPECT_EQ(w.extraHeight, 0);
    QStringList moved;
    for (auto it = built.begin(); it != built.end(); ++it)
        if (w.W(it.key())->geometry() != it.value() && !it.key().startsWith(QLatin1String("imDelayOut"))
            && !it.key().startsWith(QLatin1String("lbFftDelayTimeOut")))
            moved << it.key();
    EXPECT_TRUE(moved.isEmpty()) << moved.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(w.Height("rzgFftGain"), 284);
    EXPECT_EQ(w.Top("rzgParamGain"), 292);
    EXPECT_EQ(w.Top("rzgPreset"), 626);
    EXPECT_EQ(w.Left("rzbMenuLink"), 1052);
    // Diagram rows at X = 0 with the Dante rows: inputs 14.5 apart from 3,
    // Dante inputs from 264, outputs 22.5 apart from 8.
    const int inputs[] = {3, 17, 32, 46};
    const int outputs[] = {8, 30, 53, 75};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(w.W(QStringLiteral("plMatrixIn") + QChar('A' + k))->y(), inputs[k]);
        EXPECT_EQ(w.W(QStringLiteral("plMatrixOut") + QChar('A' + k))->y(), outputs[k]);
    }
    EXPECT_EQ(w.Top("plMatrixInQ"), 264);
    EXPECT_EQ(w.Top("plMatrixInX"), 365);
}

TEST(WindowLayout, TallerWindowFollowsTheHeightRules)
{
    Window w;
    // X is the height minus 728, so 827 - 728 = 99.
    w.layout.FormResize(QSize(1125, 827)); // X = 99
    EXPECT_EQ(w.extraHeight, 99);
    // Integer arithmetic: 8 * 99 = 792, 792 / 9 = 88, and 88 + 185 = 273.
    EXPECT_EQ(w.Height("pbLevelCompOut"), 8 * 99 / 9 + 185);
    EXPECT_EQ(w.Height("pbLevelCompOut"), 273);
    EXPECT_EQ(w.Top("pbLevelCompOut"), 65);
    EXPECT_EQ(w.Top("imDelayOutB"), 55);
    EXPECT_EQ(w.Height("rzgFftDante"), 383);
    EXPECT_EQ(w.Height("rzgParamDante"), 381);
    EXPECT_EQ(w.Top("rzgParamMatrix"), 391);
    EXPECT_EQ(w.Top("rzgPreset"), 725);
    EXPECT_EQ(w.Height("fftDrawOutM"), 354);
    EXPECT_EQ(w.Height("rzgFftDanteXover"), 381);
    // The routing picture as the matrix draws into it: Top X div 18 + 3,
    // Height X + 630.
    EXPECT_EQ(w.Top("pbMatrix"), 99 / 18 + 3);
    EXPECT_EQ(w.Height("pbMatrix"), 729);
}

// The extra pixel goes to the graph widths, 1113 each, and moves the link button from 1052 to
// 1053. The parameter panels keep their left edges.
TEST(WindowLayout, OnePixelWiderWidensGraphsButMovesNoCentredPanel)
{
    Window w;
    w.layout.FormResize(QSize(1126, 728));
    EXPECT_EQ(w.Left("rzgParamGain"), 20);
    EXPECT_EQ(w.Left("rzgParamDante"), 16);
    EXPECT_EQ(w.Left("rzgParamMatrix"), 20);
    EXPECT_EQ(w.Width("rzgFftGain"), 1113);
    EXPECT_EQ(w.Width("rzgFftDante"), 1113);
    EXPECT_EQ(w.Width("rzgFftMatrix"), 1113);
    EXPECT_EQ(w.Width("fftDrawAux"), 1071);
    EXPECT_EQ(w.Left("rzbMenuLink"), 1053);
}

// Shrinking below the design size turns automatic scrolling on. The extra height and the geometry
// stay as the last rules left them.
TEST(WindowLayout, BelowTheDesignSizeTheWindowScrollsAndNothingMoves)
{
    Window w;
    w.layout.FormResize(QSize(1125, 827));
    const QRect comp = w.W("pbLevelCompOut")->geometry();
    const QRect slider = w.W("rzgFftMatrixSlider")->geometry();
    w.layout.FormResize(QSize(1000, 700));
    EXPECT_TRUE(w.layout.AutoScroll());
    EXPECT_EQ(w.extraHeight, 99);
    EXPECT_EQ(w.W("pbLevelCompOut")->geometry(), comp);
    EXPECT_EQ(w.W("rzgFftMatrixSlider")->geometry(), slider);
    // The content keeps room for the controls where the rules left them.
    EXPECT_EQ(w.layout.ContentSize(QSize(1000, 700)), QSize(1125, 827));
    EXPECT_EQ(w.layout.ContentSize(QSize(1300, 700)), QSize(1300, 827));
    // At 1200x800, above the design size in both dimensions, automatic scrolling turns off.
    w.layout.FormResize(QSize(1200, 800));
    EXPECT_FALSE(w.layout.AutoScroll());
}

TEST(WindowLayout, TheScrollAreaScrollsOnlyBelowTheDesignSize)
{
    Window w;
    QScrollArea area;
    // The scroll area takes ownership of the pages' root. Releasing it keeps the fixture from
    // deleting it a second time.
    QWidget* content = w.root.release();
    area.setWidget(content);
    area.resize(1000, 700);
    w.layout.AttachScrollArea(&area);
    area.show();

    w.layout.FormResize(area.size());
    // Below the design size the content stays at 1125x728, so the horizontal scroll bar gets a
    // range.
    EXPECT_EQ(content->size(), QSize(1125, 728));
    EXPECT_EQ(area.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_GT(area.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(w.extraHeight, 0);

    // Above the design size the content takes the viewport's size and the horizontal scroll bar is
    // off. rzgMain becomes 72 + 629 = 701, since 800 - 728 = 72.
    area.resize(1300, 800);
    w.layout.FormResize(area.size());
    EXPECT_EQ(content->size(), QSize(1300, 800));
    EXPECT_EQ(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(w.Height("rzgMain"), 72 + 629);
}

// At maximum delay the speaker sits at 40 + 1006 - 90 = 956. The line has (1006 - 90) / 6 = 152
// dashes, and the time label sits 30 pixels past the speaker. At zero delay the speaker is back at
// 40.
TEST(WindowLayout, DelayFaderAtMaxStopsTheSpeakerShortOfTheLineEnd)
{
    Window w;
    auto* fader = w.registry.Find<QSlider>(QStringLiteral("isDelayOutB"));
    fader->setValue(fader->maximum());
    w.layout.FormResize(QSize(1125, 728));
    EXPECT_EQ(w.Left("imDelayOutB"), 40 + 1006 - 90);
    EXPECT_EQ(w.registry.Find<QLabel>(QStringLiteral("lbDelayLineOutB"))->text(), QString((1006 - 90) / 6, '-'));
    EXPECT_EQ(w.Left("lbFftDelayTimeOutB"), 40 + 1006 - 90 + 30);

    fader->setValue(0);
    w.layout.FormResize(QSize(1125, 728));
    EXPECT_EQ(w.Left("imDelayOutB"), 40);
    EXPECT_TRUE(w.registry.Find<QLabel>(QStringLiteral("lbDelayLineOutB"))->text().isEmpty());
}

TEST(WindowLayout, BlockDiagramFollowsTheSize)
{
    Window w;
    // Worked values: Aux top is 17 * 3 + 235 = 286, InQ top is 264 + 19 * 3 = 321, and OutB top is
    // int(30.5) + 2 * (100 / 17) = 30 + 10 = 40.
    w.layout.FormResize(QSize(1125, 828)); // X = 100, q = 3
    EXPECT_EQ(w.Top("plMatrixInB"), 23);
    EXPECT_EQ(w.Top("AuxMixLine2"), 283);
    EXPECT_EQ(w.Top("plMatrixEff"), 303);
    EXPECT_EQ(w.Top("plMatrixAux"), 17 * 3 + 235);
    EXPECT_EQ(w.Top("plMatrixInQ"), 264 + 19 * 3);
    EXPECT_EQ(w.Top("plMatrixOutB"), static_cast<int>(22.5 + 8) + 2 * (100 / 17));
    EXPECT_EQ(w.Height("AuxMixLine1"), 16 * 3 + 235);
    EXPECT_EQ(w.Top("AuxMixLine5"), 16 * 3 + 230);
    EXPECT_EQ(w.Height("AuxMixLine5"), 26);
    EXPECT_EQ(w.Height("rzgFftMatrixSlider"), 480);
    EXPECT_EQ(w.Top("rzbMatrixDown"), 226);

    // DX = 5, p = 1: the rows grow by a pixel, the input blocks stay.
    const QRect gain = w.W("lbMatrixGainInC")->geometry();
    const QRect name = w.W("lbMatrixChNameInC")->geometry();
    // Five pixels wider changes InC's width and the matrix picture's left and width. The gain and
    // name labels of input C stay put, and OutA's left is 2 * 5 / 3 + 561 = 564.
    w.layout.FormResize(QSize(1130, 828));
    EXPECT_EQ(w.Width("plMatrixInC"), 416);
    EXPECT_EQ(w.W("lbMatrixGainInC")->geometry(), gain);
    EXPECT_EQ(w.W("spMatrixGainInC")->geometry(), gain);
    EXPECT_EQ(w.W("lbMatrixChNameInC")->geometry(), name);
    EXPECT_EQ(w.Left("pbMatrix"), 464);
    EXPECT_EQ(w.Width("pbMatrix"), 98);
    EXPECT_EQ(w.Left("plMatrixOutA"), 2 * 5 / 3 + 561);
    EXPECT_EQ(w.Left("AuxMixLine2"), 148);
    EXPECT_EQ(w.Width("AuxMixLine2"), 291);
    EXPECT_EQ(w.Left("rzbMatrixUp"), 1071);

    // Wider still: blocks of the source rows move by eighths of p, those of
    // the output rows by ninths.
    w.layout.FormResize(QSize(1125 + 90, 828)); // p = 30
    // With p = 30: the left is 7 * 30 / 8 + 362 = 26 + 362 = 388, and the width is 30 / 7 + 50 =
    // 54.
    EXPECT_EQ(w.Left("lbMatrixDelayInA"), 7 * 30 / 8 + 362);
    EXPECT_EQ(w.Width("lbMatrixDelayInA"), 30 / 7 + 50);
    // 6 * 30 / 9 = 20, so the left is 379.
    EXPECT_EQ(w.Left("spMatrixMuteOutP"), 6 * 30 / 9 + 359);
    EXPECT_EQ(w.Width("lbMatrixPeqEff"), 3 * 30 / 7 + 164);
    // Outputs K and O share a left of 534 + 45 + 12 = 591.
    EXPECT_EQ(w.Left("fftDrawOutK"), 2 * 267 + 2 * 90 / 4 + 12);
    EXPECT_EQ(w.Left("fftDrawOutO"), 2 * 267 + 2 * 90 / 4 + 12);
    EXPECT_EQ(w.Width("lbFftChannelOutP"), 90 / 4 + 276);
    EXPECT_EQ(w.Left("rzbDanteRight"), 1110);
}

// One expected arrangement per dante value. It holds the menu button lefts, the tops of the eight
// source rows, the bus row's top, and the tops of the select and clear buttons.
struct Arrangement {
    int dante;
    int menuDante, menuAux, menuEff, menuInA, menuInP, menuOutA, menuOutH;
    int rows[8];
    int busRow;
    int selAD, selEH, clear;
};

TEST(WindowLayout, ArrangePanelsForTheDanteCard)
{
    // With dante 1 the rows step by 18 and 19 in turn from 27. With dante 0 they step by 26 from
    // 33.
    const Arrangement cases[] = {
        {1, 274, 327, 386, 444, 1299, 1356, 1755, {27, 45, 64, 82, 101, 119, 138, 156}, 175, 50, 92, 220},
        {0, 200, 270, 329, 387, 1242, 1299, 1698, {33, 59, 85, 111, 137, 163, 189, 215}, 241, 60, 135, 210},
    };
    for (const Arrangement& c : cases) {
        SCOPED_TRACE(c.dante);
        Window w;
        w.dante = c.dante;
        // Both controls are pushed out of place first; ArrangePanels must put them back at top 0
        // and left 0.
        w.W("rzgFftMatrixSlider")->move(4, -120);
        w.W("plMatrixSliderOutput")->move(-1984, 0);
        int gainShown = 0;
        // The hook counts its calls, and ArrangePanels must call it exactly once.
        w.layout.showGainPage = [&] { ++gainShown; };
        w.layout.ArrangePanels();

        EXPECT_EQ(w.Top("rzgFftMatrixSlider"), 0);
        EXPECT_EQ(w.Left("plMatrixSliderOutput"), 0);
        EXPECT_EQ(w.Left("rzbMenuDante"), c.menuDante);
        EXPECT_EQ(w.Left("rzbMenuAux"), c.menuAux);
        EXPECT_EQ(w.Left("rzbMenuEff"), c.menuEff);
        EXPECT_EQ(w.Left("rzbMenuInA"), c.menuInA);
        EXPECT_EQ(w.Left("rzbMenuInP"), c.menuInP);
        EXPECT_EQ(w.Left("rzbMenuOutA"), c.menuOutA);
        EXPECT_EQ(w.Left("rzbMenuOutH"), c.menuOutH);
        for (int column = 0; column < 8; ++column) {
            const QString col(QChar('A' + column));
            for (int r = 0; r < 8; ++r)
                for (QChar source : {QChar('A' + r), QChar('I' + r)}) {
                    const QString cell = QString(source) + QStringLiteral("MatrixOut") + col;
                    EXPECT_EQ(w.W(QStringLiteral("vr") + cell)->y(), c.rows[r]);
                    EXPECT_EQ(w.W(QStringLiteral("ed") + cell)->y(), c.rows[r]);
                    EXPECT_EQ(w.W(QStringLiteral("ud") + cell)->y(), c.rows[r] + 1);
                }
            for (const char* bus : {"Aux", "Eff"}) {
                const QString cell = QString::fromLatin1(bus) + QStringLiteral("MatrixOut") + col;
                EXPECT_EQ(w.W(QStringLiteral("vr") + cell)->y(), c.busRow);
                EXPECT_EQ(w.W(QStringLiteral("ud") + cell)->y(), c.busRow + 1);
            }
            const int danteRows[] = {192, 210, 229, 247};
            // Dante source rows U to X are hidden when dante is 0. Otherwise they sit at 192, 210,
            // 229 and 247.
            for (int r = 0; r < 4; ++r) {
                const QString cell = QString(QChar('U' + r)) + QStringLiteral("MatrixOut") + col;
                EXPECT_EQ(w.W(QStringLiteral("ed") + cell)->isHidden(), c.dante == 0);
                if (c.dante == 1) {
                    EXPECT_EQ(w.W(QStringLiteral("ed") + cell)->y(), danteRows[r]);
                }
            }
        }
        // The Dante columns keep the form's arrangement.
        EXPECT_EQ(w.Top("vrHMatrixOutI"), 156);
        EXPECT_EQ(w.Top("rzbMatrixSelAD"), c.selAD);
        EXPECT_EQ(w.Top("rzbMatrixSelEH"), c.selEH);
        EXPECT_EQ(w.Top("rzbMatrixClear"), c.clear);
        for (const char* name : {"rzbMatrixSelIL", "rzbMatrixSelMP", "rzbMatrixUp", "rzbMatrixDown", "plMatrixInQ",
                                 "plMatrixInX", "plMatrixOutI", "plMatrixOutP"})
            EXPECT_EQ(w.W(QString::fromLatin1(name))->isHidden(), c.dante == 0) << name;
        EXPECT_FALSE(w.W("plMatrixOutH")->isHidden());
        // With dante 1, OutB and OutD keep the design-size tops of 30 and 75 from the first test.
        EXPECT_EQ(w.Top("plMatrixOutB"), c.dante ? 30 : 36);
        EXPECT_EQ(w.Top("plMatrixOutD"), c.dante ? 75 : 92);
        EXPECT_EQ(gainShown, 1);
    }
}

// With no hook set, ArrangePanels clicks SelAD and then the gain button through their OnClick
// handlers, in that order. It leaves SelAD down and releases SelMP, which was pressed beforehand.
TEST(WindowLayout, ArrangePanelsClicksTheFirstColumnsAndTheGainPage)
{
    Window w;
    QStringList clicked;
    for (const char* name : {"rzbMatrixSelAD", "rzbMenuGain"}) {
        auto* button = w.registry.Find<BmpButton>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->OnClick = [&clicked](QObject* sender) { clicked << sender->objectName(); };
    }
    w.registry.Find<BmpButton>(QStringLiteral("rzbMatrixSelMP"))->SetDown(true);
    w.layout.ArrangePanels();
    EXPECT_EQ(clicked, QStringList({"rzbMatrixSelAD", "rzbMenuGain"}));
    EXPECT_TRUE(w.registry.Find<BmpButton>(QStringLiteral("rzbMatrixSelAD"))->Down());
    EXPECT_FALSE(w.registry.Find<BmpButton>(QStringLiteral("rzbMatrixSelMP"))->Down());
    EXPECT_TRUE(w.registry.Find<BmpButton>(QStringLiteral("rzbMenuGain"))->Down());
}

TEST(WindowLayout, ArrangePanelsUsesTheStoredExtraHeight)
{
    Window w;
    // FormResize stores X = 100, and ArrangePanels reuses it: 100 / 17 = 5, so OutC's top is 56 +
    // 8 + 15 = 79.
    w.layout.FormResize(QSize(1125, 828)); // X = 100, X div 17 = 5
    w.dante = 0;
    w.layout.ArrangePanels();
    EXPECT_EQ(w.Top("plMatrixOutC"), 28 * 2 + 8 + 3 * 5);
    // Without a hook the Gain page's panels come to the front.
    EXPECT_EQ(w.W("rzgMain")->children().last(), w.W("rzgFftGain"));
}

// Every name produced by the four rule tables must exist in the registry. The missing names are
// joined, so a failure lists each one.
TEST(WindowLayout, EveryRuleNamesAControlOfTheWindow)
{
    Window w;
    for (auto rules : {layout::HeightRules(), layout::WidthRules(), layout::MenuStripRules(),
                       layout::MatrixArrangeRules()})
        EXPECT_EQ(layout::MissingNames(rules, w.registry).join(QLatin1Char(' ')).toStdString(), "");
    for (const layout::DanteOnly& only : layout::DanteOnlyControls()) {
        // Each Dante-only entry becomes a rule with only its base, letters and columns, so the
        // same expansion produces each member's name.
        const layout::ResizeRule names{.base = only.base, .letters = only.letters, .columns = only.columns};
        layout::ForEachMember(names, [&](const QString& name, int) { EXPECT_NE(w.W(name), nullptr) << name.toStdString(); });
    }
}

} // namespace
