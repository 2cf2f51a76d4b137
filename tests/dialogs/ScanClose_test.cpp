// Closing the scan dialog any other way than by a connection ends the scan:
// nothing of it runs on hidden, and the editor can connect again.
#include "mainwindow/MainFixture.h"

#include "support/WindowClose.h"

#include <QAction>

using testsupport::waitUntil;

using ScanCloseTest = MainFixture;

TEST_F(ScanCloseTest, EscapeAndTheCloseBoxAbortTheScan)
{
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"Escape", [](QWidget* w) { testsupport::PressEscape(w); }},
        {"close box", [](QWidget* w) { testsupport::PressCloseBox(w); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        window.reset();
        log = std::make_shared<fakeunit::Log>();
        unit->silent = true;
        Start();
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        // The network candidate is being tried; the link button waits for the scan.
        ASSERT_TRUE(waitUntil([&] { return window->HasNetLink(); }));
        ASSERT_FALSE(window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled());

        close(fmNetwork);
        EXPECT_FALSE(fmNetwork->isVisible());
        EXPECT_FALSE(window->HasAnyLink()) << "the candidate still being tried is closed";
        for (const QTimer* timer : fmNetwork->findChildren<QTimer*>())
            EXPECT_FALSE(timer->isActive()) << timer->objectName().toStdString();
        EXPECT_TRUE(window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled());
        // (The hidden Connect item is enabled too; a hidden action reads as disabled.)
        EXPECT_TRUE(window->Find<MenuItem>(QStringLiteral("Connected"))->isEnabled());
        EXPECT_FALSE(Online());

        // And the editor can connect again.
        unit->silent = false;
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        EXPECT_TRUE(waitUntil([&] { return Online(); }));
    }
}
