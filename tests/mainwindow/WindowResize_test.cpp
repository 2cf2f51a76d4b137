// The real window grown and shrunk: below the design size it scrolls over its
// controls where the last larger size left them.
#include "mainwindow/MainFixture.h"

#include <QApplication>
#include <QHash>
#include <QScrollArea>
#include <QTest>

namespace {

using Geometry = QHash<QString, QRect>;

// Collects the keys of expected whose rectangle in now differs. A key missing from now reads as a
// null QRect, so it counts as changed. Keys found only in now are ignored.
QStringList Differences(const Geometry& now, const Geometry& expected)
{
    QStringList names;
    for (auto it = expected.begin(); it != expected.end(); ++it)
        if (now.value(it.key()) != it.value())
            names << it.key();
    return names;
}

} // namespace

class WindowResizeTest : public MainFixture
{
protected:
    void SetUp() override
    {
        MainFixture::SetUp();
        Start();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The scroll behaviour under test depends on the central widget being a QScrollArea. Any
        // other central widget stops the fixture here.
        scroller = qobject_cast<QScrollArea*>(window->centralWidget());
        ASSERT_NE(scroller, nullptr);
    }

    void ResizeTo(int width, int height)
    {
        window->resize(width, height);
        // A shown window may take its new size only later, so this polls until the size matches.
        // processEvents then delivers the pending layout work before any geometry is read.
        ASSERT_TRUE(testsupport::waitUntil([&] { return window->size() == QSize(width, height); }));
        QApplication::processEvents();
    }

    // Every control where it stands, and the scrolled content's size.
    Geometry Now() const
    {
        Geometry g;
        // Entries of All() that are not widgets have no geometry and are skipped.
        for (auto it = window->Controls().All().begin(); it != window->Controls().All().end(); ++it)
            if (auto* widget = qobject_cast<QWidget*>(it.value()))
                g.insert(it.key(), widget->geometry());
        // The scrolled content's size is recorded under a key that no control can have, so it is
        // compared along with the controls.
        g.insert(QStringLiteral("(content)"), QRect(QPoint(), scroller->widget()->size()));
        return g;
    }

    // Scrolls the control into view; false if part of it stays out of sight.
    bool Reachable(QWidget* control) const
    {
        scroller->ensureWidgetVisible(control, 0, 0);
        // Maps the control's top-left into viewport coordinates after scrolling. The control
        // counts as reachable only if its whole rectangle lies inside the viewport.
        const QRect shown(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
        return scroller->viewport()->rect().contains(shown);
    }

    QScrollArea* scroller = nullptr;
};

TEST_F(WindowResizeTest, BelowTheDesignSizeEveryBarControlCanBeScrolledIntoView)
{
    ResizeTo(1125, 728);
    const Geometry design = Now();
    ResizeTo(1200, 800);
    const Geometry larger = Now();
    ResizeTo(1300, 900);
    const Geometry grown = Now();
    // The content's size is left out of the comparison below the design size. Only the controls
    // must keep the places that 1300x900 gave them.
    Geometry grownControls = grown;
    grownControls.remove(QStringLiteral("(content)"));

    ResizeTo(1050, 700);
    EXPECT_TRUE(Differences(Now(), grownControls).isEmpty())
        << Differences(Now(), grownControls).join(QLatin1Char(' ')).toStdString();
    QList<QWidget*> bars;
    for (const char* bar : {"rzgPreset", "rzgFunction"}) {
        auto* panel = window->Find<QWidget>(QLatin1String(bar));
        ASSERT_NE(panel, nullptr) << bar;
        // Only direct, non-hidden, named children count as bar controls.
        for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isHidden() && !child->objectName().isEmpty())
                bars << child;
    }
    // Guards the collection itself: if these two are missing, the reachability loop would prove
    // too little.
    ASSERT_TRUE(bars.contains(window->Find<QWidget>(QStringLiteral("rzbMenuLink"))));
    ASSERT_TRUE(bars.contains(window->Find<QWidget>(QStringLiteral("bStore"))));
    for (QWidget* control : bars)
        EXPECT_TRUE(Reachable(control)) << control->objectName().toStdString();

    ResizeTo(1125, 728);
    // Going back up must restore exactly the layouts sampled on the way up.
    EXPECT_TRUE(Differences(Now(), design).isEmpty()) << Differences(Now(), design).join(QLatin1Char(' ')).toStdString();
    ResizeTo(1200, 800);
    EXPECT_TRUE(Differences(Now(), larger).isEmpty()) << Differences(Now(), larger).join(QLatin1Char(' ')).toStdString();
}
