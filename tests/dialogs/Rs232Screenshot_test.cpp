// Pictures of the RS-232 code calculator with a filled code and of the code
// documents scrolled to their middle, English and Chinese. Run by hand:
//   xvfb-run -a tests_dialogs --gtest_also_run_disabled_tests --gtest_filter='*Rs232Screenshot*'
// They land in screenshots/ of the build folder.
#include "FakeDialogHost.h"
#include "dialogs/FRs232Cmd.h"
#include "dialogs/FRs232CmdEnglish.h"
#include "dialogs/FRs232CodeDoc.h"
#include "dialogs/FRs232CodeDocEnglish.h"
#include "platform/widgets/DropDownList.h"
#include "resources/LanguageTable.h"
#include "support/Screenshots.h"
#include "support/TestWait.h"

#include <QCheckBox>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// Host whose texts come from the language table named by `language`, so one dialog class can be
// drawn in English or in Chinese without changing the dialog.
struct LanguageHost : FakeDialogHost
{
    QString language;
    QString GetLanguageText(const QString& key) const override { return language::Text(language, key); }
};

// Shows the widget and fails if it never becomes visible. It then waits 300 ms on a condition that
// is never true so painting can finish, and grabs the widget into the screenshot folder, reporting
// the path if the save fails.
void Shoot(QWidget& w, const QString& name)
{
    w.show();
    ASSERT_TRUE(testsupport::waitUntil([&] { return w.isVisible(); }));
    testsupport::waitUntil([] { return false; }, 300); // let the window system paint
    const QString path = testsupport::ScreenshotDir() + QLatin1Char('/') + name;
    EXPECT_TRUE(w.grab().save(path)) << path.toStdString();
}

// As the user picks it.
void Choose(TRs232Calculator& calc, const char* list, int index)
{
    calc.Find<DropDownList>(QLatin1String(list))->setCurrentIndex(index);
}

} // namespace

TEST(Rs232Screenshot, DISABLED_CalculatorAndDocuments)
{
    // Each language gets its own host, calculator and document window, and its file names end in a
    // suffix such as "-English.png".
    for (const char* language : {"English", "ChineseGB"}) {
        LanguageHost host;
        host.language = QLatin1String(language);
        const bool english = host.language == QLatin1String("English");
        const QString suffix = QStringLiteral("-%1.png").arg(QLatin1String(language));

        // The English language takes the English form classes and any other language the Chinese
        // ones. Both are held through the shared base type so the steps below are the same.
        std::unique_ptr<TRs232Calculator> calc;
        if (english)
            calc = std::make_unique<TfmRs232CmdEnglish>(host);
        else
            calc = std::make_unique<TfmRs232Cmd>(host);
        // The numbers are item positions in the drop-down lists, set through the program rather
        // than by mouse.
        Choose(*calc, "cbId", 11);
        Choose(*calc, "cbType", 4); // input volume
        Choose(*calc, "cb1InChannelSel", 17);
        Choose(*calc, "cb2Volume", 380);
        Shoot(*calc, QStringLiteral("rs232-calculator-volume") + suffix);
        // The second picture reuses the filled calculator, so the earlier id and channel picks
        // stay as they were.
        Choose(*calc, "cbType", 33); // group matrix: a channel-box panel
        Choose(*calc, "cb1GroupSelMatrix", 5);
        calc->Find<QCheckBox>(QStringLiteral("ckb2Out1"))->click();
        calc->Find<QCheckBox>(QStringLiteral("ckb2Out16"))->click();
        Shoot(*calc, QStringLiteral("rs232-calculator-boxes") + suffix);
        // The calculator is hidden before the code document opens, so only one window is on screen
        // for the document pictures.
        calc->hide();

        std::unique_ptr<TRs232CodeWindow> doc;
        if (english)
            doc = std::make_unique<TfmRs232CodeEnglish>(host);
        else
            doc = std::make_unique<TfmRs232Code>(host);
        // The window is shown before its scroll bar is read, so the maximum is taken with the text
        // laid out; half of a maximum of 1000 would scroll to 500.
        doc->show();
        doc->VertScrollBar()->setValue(doc->VertScrollBar()->maximum() / 2);
        Shoot(*doc, QStringLiteral("rs232-document-middle") + suffix);
        // The pictures follow the order middle, top, end, each one moving the same vertical bar.
        doc->VertScrollBar()->setValue(0);
        Shoot(*doc, QStringLiteral("rs232-document-top") + suffix);
        doc->VertScrollBar()->setValue(doc->VertScrollBar()->maximum());
        Shoot(*doc, QStringLiteral("rs232-document-end") + suffix);
    }
}
