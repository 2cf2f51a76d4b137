// The Dante page: its five sub-pages come to the front as pairs, and the
// crossover graph pages between outputs 1-4 and 5-8.
#include "BusFixture.h"

#include "mainwindow/DantePage.h"

#include <QTest>

namespace {

// The parameter panels share one region and the graph panels another. Each selector brings one
// panel of each region to the front.
const QStringList kParameterPanels{"rzgDanteInGain", "rzgDanteOutGain", "rzgDanteXover", "rzgDanteComp", "rzgDanteDelay"};
const QStringList kGraphPanels{"rzgFftDanteXover", "rzgFftDanteComp", "rzgFftDanteDelay"};

// Painted over the other sub-page panels of its region: later among the siblings.
bool InFront(const QWidget* panel)
{
    // Rivals are the panels of the same region as this panel. Any panel not in the parameter list
    // is judged against the graph list.
    const QStringList& rivals = kParameterPanels.contains(panel->objectName()) ? kParameterPanels : kGraphPanels;
    const QObjectList& siblings = panel->parentWidget()->children();
    const qsizetype at = siblings.indexOf(const_cast<QWidget*>(panel));
    // Later siblings are painted over earlier ones. A rival later in the child list means this
    // panel is covered.
    for (qsizetype i = at + 1; i < siblings.size(); ++i)
        if (rivals.contains(siblings[i]->objectName()))
            return false;
    // If the panel is not among its parent's children, indexOf gives -1: the loop then scans every
    // child, and this still returns false.
    return at >= 0;
}

} // namespace

class DantePageTest : public BusFixture
{
protected:
    // The window is sized and shown, and its exposure awaited, so geometry and visibility are
    // real. The Dante button is clicked and held down, as a page selection would leave it.
    void SetUp() override
    {
        BusFixture::SetUp();
        Start();
        window->resize(1125, 728);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), testsupport::kMustHappenMs));
        auto* page = Button(QStringLiteral("rzbMenuDante"));
        page->Click();
        page->SetDown(true);
    }

    QWidget* Panel(const char* name) { return Get<QWidget>(QLatin1String(name)); }

    // Plots and captions of outputs 1-4 shown and 5-8 hidden, or the other way.
    void ExpectPlotPage(int page)
    {
        EXPECT_EQ(window->DantePlotPage(), page);
        for (int i = 0; i < 8; ++i) {
            const QChar letter(char16_t(u'I' + i));
            const bool shown = (i < 4) == (page == 0);
            EXPECT_EQ(!Get<QWidget>(QStringLiteral("fftDrawOut") + letter)->isHidden(), shown) << i;
            EXPECT_EQ(!Get<QWidget>(QStringLiteral("lbFftChannelOut") + letter)->isHidden(), shown) << i;
        }
    }
};

TEST_F(DantePageTest, SubPageButtonsBringTheirPairToTheFront)
{
    EXPECT_TRUE(InFront(Panel("rzgDanteInGain"))) << "at start";
    EXPECT_TRUE(InFront(Panel("rzgFftDanteXover"))) << "at start";
    EXPECT_TRUE(Button(QStringLiteral("rzbDanteSelInGain"))->Down());
    struct Case {
        const char* button;
        const char* parameters;
        const char* graph;
    };
    const Case cases[] = {
        {"rzbDanteSelComp", "rzgDanteComp", "rzgFftDanteComp"},
        {"rzbDanteSelXover", "rzgDanteXover", "rzgFftDanteXover"},
        {"rzbDanteSelDelay", "rzgDanteDelay", "rzgFftDanteDelay"},
        {"rzbDanteSelOutGain", "rzgDanteOutGain", "rzgFftDanteXover"},
        {"rzbDanteSelInGain", "rzgDanteInGain", "rzgFftDanteXover"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(Button(QLatin1String(c.button)), Qt::LeftButton);
        EXPECT_TRUE(Button(QLatin1String(c.button))->Down());
        EXPECT_TRUE(InFront(Panel(c.parameters)));
        EXPECT_TRUE(InFront(Panel(c.graph)));
        EXPECT_FALSE(Panel("rzgDanteComp")->isHidden()) << "nothing is hidden";
    }

    // Another sender or a Tag outside 0-4 changes nothing.
    window->Dante().rzbDanteSelInGainClick(Panel("rzgDanteXover"));
    auto* selector = Button(QStringLiteral("rzbDanteSelDelay"));
    selector->Tag = 5;
    window->Dante().rzbDanteSelInGainClick(selector);
    EXPECT_TRUE(InFront(Panel("rzgDanteInGain")));
}

TEST_F(DantePageTest, ArrowsPageTheCrossoverPlots)
{
    ExpectPlotPage(0);
    auto* right = Button(QStringLiteral("rzbDanteRight"));
    auto* left = Button(QStringLiteral("rzbDanteLeft"));
    QTest::mouseClick(right, Qt::LeftButton);
    ExpectPlotPage(1);
    EXPECT_EQ(Get<QWidget>(QStringLiteral("fftDrawOutM"))->geometry(), Get<QWidget>(QStringLiteral("fftDrawOutI"))->geometry())
        << "outputs 5-8 stand where 1-4 stood";
    // A right arrow on the last page stays there.
    QTest::mouseClick(right, Qt::LeftButton);
    ExpectPlotPage(1);
    QTest::mouseClick(left, Qt::LeftButton);
    ExpectPlotPage(0);

    // An edited output is brought into view; one already in view changes nothing.
    window->Dante().KeepDanteOutputInView(39);
    ExpectPlotPage(1);
    window->Dante().KeepDanteOutputInView(41);
    ExpectPlotPage(1);
    window->Dante().KeepDanteOutputInView(34);
    ExpectPlotPage(0);
}
