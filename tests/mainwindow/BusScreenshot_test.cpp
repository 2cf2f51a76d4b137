// Pictures of the real window's Aux and Effect pages, each Dante sub-page and
// the open menus, in English and in Chinese, to look at as a user would. Run
// by hand under a display (in the private network namespace):
//   xvfb-run -a tests_mainwindow --gtest_also_run_disabled_tests --gtest_filter='BusScreenshot*'
#include "BusFixture.h"

#include "support/Screenshots.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

using testsupport::waitUntil;

class BusScreenshot : public BusFixture
{
protected:
    void Save(QPixmap picture, const QString& name)
    {
        const QString path = testsupport::ScreenshotDir() + QStringLiteral("/bus-%1.png").arg(name);
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
    }
    void Press(const char* name)
    {
        auto* button = Button(QLatin1String(name));
        button->Click();
        button->SetDown(true);
    }
    static void Paint() { waitUntil([] { return false; }, 200); } // let the window system paint
};

TEST_F(BusScreenshot, DISABLED_AuxEffectDanteAndMenusInBothLanguages)
{
    Start();
    // Some members, routes and switches, so the pages show their states.
    Fill([](LUnitControl& u) {
        u.SetMatrix(24, 0x0013);
        u.SetMatrix(25, 0x8001);
        u.SetMatrix(26, 0x01000000);
        u.SetEffect(1, 55);
        u.StoreEqBypassMask(25, 1);
    });
    window->ShowUnitImage();
    window->resize(1125, 728);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    for (const char* language : {"English", "ChineseGB"}) {
        window->ChangeLanguage(QLatin1String(language));
        const QString suffix = QLatin1String(language) == QLatin1String("English") ? QStringLiteral("-en") : QStringLiteral("-zh");
        Press("rzbMenuAux");
        Paint();
        Save(window->grab(), QStringLiteral("aux") + suffix);
        Press("rzbMenuEff");
        Paint();
        Save(window->grab(), QStringLiteral("effect") + suffix);
        Press("rzbMenuDante");
        for (const char* sub : {"InGain", "OutGain", "Xover", "Comp", "Delay"}) {
            Press((QByteArray("rzbDanteSel") + sub).constData());
            Paint();
            Save(window->grab(), QStringLiteral("dante-%1%2").arg(QString::fromLatin1(sub).toLower(), suffix));
        }
        Press("rzbDanteSelXover");
        Button(QStringLiteral("rzbDanteRight"))->Click();
        Paint();
        Save(window->grab(), QStringLiteral("dante-xover-right") + suffix);
        Button(QStringLiteral("rzbDanteLeft"))->Click();

        // The menus as they drop down, over the window.
        for (const char* menuName : {"File", "WorkingStatus", "LanguageSel", "Help"}) {
            MenuItem* item = Item(menuName);
            QMenu* menu = item->menu<QMenu*>();
            ASSERT_NE(menu, nullptr);
            const QRect at = window->menuBar()->actionGeometry(item);
            menu->popup(window->menuBar()->mapToGlobal(at.bottomLeft()));
            Paint();
            const QRect area = window->frameGeometry().united(menu->geometry()).intersected(QRect(0, 0, 1125, 420).translated(window->geometry().topLeft()));
            Save(window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()),
                 QStringLiteral("menu-%1%2").arg(QLatin1String(menuName), suffix));
            menu->hide();
        }
    }
}
