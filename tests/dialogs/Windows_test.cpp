/*
 * Tests the program's dialogs through MainFixture: each test calls Start() first, then drives the
 * fixture's main window and forms through modal::ShowModal, menu clicks or direct widget calls,
 * and checks titles, texts, visibility and placement. A language is chosen by assigning
 * window->FLanguage, and later lookups and shows use it. The fixture records modal shows in shows.
 * answerWith or SetDialogAnswer decides whether a shown dialog stays open: kLeaveOpen keeps it
 * visible so that later steps can act on it.
 */
#include "mainwindow/MainFixture.h"

#include "dialogs/FAbout.h"
#include "dialogs/FHidData.h"
#include "dialogs/FMemo.h"
#include "dialogs/FLockPassWord.h"
#include "dialogs/FLockSetup.h"
#include "dialogs/FProcess.h"
#include "support/WindowClose.h"
#include "support/WindowRestore.h"

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include <algorithm>

using WindowsTest = MainFixture;

TEST_F(WindowsTest, InformationKeepsItsMessageAndFollowsTheLanguage)
{
    Start();
    // The label already holds its default message before the dialog is ever shown.
    EXPECT_EQ(fmInformation->lbMessage->text(), QStringLiteral("You Must Connect First !!"));
    modal::ShowModal(fmInformation);
    EXPECT_EQ(fmInformation->windowTitle(), QStringLiteral("Information"));
    EXPECT_EQ(fmInformation->btnOK->text(), QStringLiteral("OK"));

    fmInformation->lbMessage->setText(window->GetLanguageText(QStringLiteral("SID_ID_NUMBER_ERROR")));
    // Only the title and button follow the new language on the next show; the label keeps the
    // English text it was given while English was active, as the check below expects.
    window->FLanguage = QStringLiteral("ChineseGB");
    modal::ShowModal(fmInformation);
    EXPECT_EQ(fmInformation->windowTitle(), QStringLiteral("信息"));
    EXPECT_EQ(fmInformation->btnOK->text(), QStringLiteral("确定"));
    EXPECT_EQ(fmInformation->lbMessage->text(), QStringLiteral("ID Setting Error"));
    // With the default answer the dialog is closed again once ShowModal returns.
    EXPECT_FALSE(fmInformation->isVisible());
    ASSERT_EQ(shows.size(), 2u);
}

TEST_F(WindowsTest, LanguageTableLookUp)
{
    Start();
    EXPECT_EQ(window->GetLanguageText(QStringLiteral("SID_NO_DEVICE")), QStringLiteral("No Device found."));
    // The key is given in lower case and is still found, so lookup does not depend on case.
    EXPECT_EQ(window->GetLanguageText(QStringLiteral("sid_link_broken")), QStringLiteral("Link Broken"));
    // The table's text comes back exactly, leading space included.
    EXPECT_EQ(window->GetLanguageText(QStringLiteral("SID_IP_ADDRESS")), QStringLiteral(" Input IP Address"));
    // A key the table lacks yields the key itself.
    EXPECT_EQ(window->GetLanguageText(QStringLiteral("SID_NOT_THERE")), QStringLiteral("SID_NOT_THERE"));
    window->FLanguage = QStringLiteral("ChineseGB");
    // The same key gives a different text once the language is switched, with no show in between.
    EXPECT_EQ(window->GetLanguageText(QStringLiteral("SID_NO_DEVICE")), QStringLiteral("未发现USB硬件，确认进入演示模式。"));
}

TEST_F(WindowsTest, ProcessAndAboutWindows)
{
    Start();
    // The status bar message is already set before the window is first shown.
    EXPECT_TRUE(fmProcess->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(fmProcess->StatusBar->currentMessage(), QStringLiteral("download now"));
    fmProcess->show();
    EXPECT_EQ(fmProcess->windowTitle(), QStringLiteral("Process"));
    fmProcess->close();

    // The menu item opens the About dialog through the modal path, so it is the latest entry in
    // shows.
    window->Find<MenuItem>(QStringLiteral("About"))->Click();
    ASSERT_FALSE(shows.empty());
    EXPECT_EQ(shows.back().dialog, QStringLiteral("fmAbout"));
    EXPECT_EQ(fmAbout->windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(fmAbout->ProductName->text(), QStringLiteral("Product Name :              TOLVEN88 DSP Processor Editor"));
    EXPECT_EQ(fmAbout->Version->text(), QStringLiteral("Version : V1.3"));
    window->FLanguage = QStringLiteral("ChineseGB");
    window->Find<MenuItem>(QStringLiteral("About"))->Click();
    // The version line stays the same after the switch to ChineseGB.
    EXPECT_EQ(fmAbout->Version->text(), QStringLiteral("Version : V1.3"));
}

TEST_F(WindowsTest, TrafficListFollowsAndIsBounded)
{
    Start();
    EXPECT_EQ(fmHidData->windowTitle(), QStringLiteral("Hid Data"));
    // kMaxLines + 3 lines go in, so the three oldest ("0", "1", "2") are dropped and "3" becomes
    // the first kept line; the current row follows the newest line.
    for (int i = 0; i < TfmHidData::kMaxLines + 3; ++i)
        fmHidData->AddLine(QString::number(i));
    EXPECT_EQ(fmHidData->hbHidData->count(), TfmHidData::kMaxLines);
    EXPECT_EQ(fmHidData->hbHidData->item(0)->text(), QStringLiteral("3"));
    EXPECT_EQ(fmHidData->hbHidData->currentRow(), TfmHidData::kMaxLines - 1);
    fmHidData->bnClear->click();
    EXPECT_EQ(fmHidData->hbHidData->count(), 0);
    fmHidData->AddLine(QStringLiteral("next"));
    // After a clear, the selection moves to the one new line at row 0.
    EXPECT_EQ(fmHidData->hbHidData->currentRow(), 0);
}

TEST_F(WindowsTest, MemoClears)
{
    Start();
    EXPECT_EQ(fmMemo->windowTitle(), QStringLiteral("Message List"));
    EXPECT_EQ(fmMemo->Memo->toPlainText(), QStringLiteral("Memo"));
    fmMemo->bnClearMemo->click();
    EXPECT_TRUE(fmMemo->Memo->toPlainText().isEmpty());
}

TEST_F(WindowsTest, ProgressWindowIsEndedByItsCallersOnly)
{
    Start();
    answerWith = modal::kLeaveOpen;
    modal::ShowModal(fmProcess);
    ASSERT_TRUE(fmProcess->isVisible());
    // Neither Escape nor the close box ends the progress window; PressCloseBox returning false is
    // expected here.
    testsupport::PressEscape(fmProcess);
    EXPECT_TRUE(fmProcess->isVisible()) << "Escape";
    EXPECT_FALSE(testsupport::PressCloseBox(fmProcess));
    EXPECT_TRUE(fmProcess->isVisible()) << "close box";

    // A chain's last reply, or a broken link, closes it.
    fmProcess->close();
    EXPECT_FALSE(fmProcess->isVisible());
    // Hiding the window also ends it, just as close() does.
    modal::ShowModal(fmProcess);
    fmProcess->hide();
    EXPECT_FALSE(fmProcess->isVisible());
}

TEST_F(WindowsTest, UnlockMessagesKeepTheirKinds)
{
    Start();
    std::vector<std::pair<QString, modal::MessageKind>> boxes;
    // Message boxes are recorded with their text and kind instead of being shown.
    modal::SetMessageAnswer([&](const QString&, const QString& text, modal::MessageKind kind) {
        boxes.emplace_back(text, kind);
    });
    answerWith = modal::kLeaveOpen;
    TfmLockPassWord* prompt = window->Dialogs().fmLockPassWord;
    modal::ShowModal(prompt);
    prompt->edName->setText(QStringLiteral("1234"));
    prompt->btnOK->click();
    // A result of 0 followed by one timer tick must produce the first recorded message, a password
    // error of kind Information.
    prompt->SetUnlockResult(0);
    prompt->tmCheckTimer();
    prompt->edName->setText(QStringLiteral("1234"));
    prompt->btnOK->click();
    // No result is set for the second try, and the loop runs kMaxPolls + 1 ticks; exactly one more
    // message is expected, a time-out of kind Plain.
    for (int tick = 0; tick <= TfmLockPassWord::kMaxPolls; ++tick)
        prompt->tmCheckTimer();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].first, QStringLiteral("Password Error!!"));
    EXPECT_EQ(boxes[0].second, modal::MessageKind::Information);
    EXPECT_EQ(boxes[1].first, QStringLiteral("Check Time Out!"));
    EXPECT_EQ(boxes[1].second, modal::MessageKind::Plain);
}

namespace {
// Where a frame of this size lies when centred on area; its corner never lies
// above or left of floor's, so a window larger than the screen keeps its title
// bar on it.
QPoint CentredCorner(const QRect& area, const QSize& frame, const QPoint& floor)
{
    // Example: area 0,0 1920×1080 and frame 1125×728 give (397, 176) after integer division; a
    // frame 2000 wide gives x = -40, which is raised to floor.x().
    return {std::max(area.x() + (area.width() - frame.width()) / 2, floor.x()),
            std::max(area.y() + (area.height() - frame.height()) / 2, floor.y())};
}
} // namespace

// A window brought back from the task bar was not shown again: it stays where
// the user moved it and keeps what was typed. Hidden and shown again, it opens
// where its position rule puts it and filled as on every show.
TEST_F(WindowsTest, ADialogBroughtBackFromTheTaskBarKeepsItsPlaceAndWhatWasTyped)
{
    Start();
    window->show();
    // Every dialog shown in this test stays open until the test hides it.
    modal::SetDialogAnswer([](QDialog*) { return modal::kLeaveOpen; });
    const QRect screen = window->screen()->geometry();
    const Forms& forms = window->Dialogs();
    const struct {
        const char* name;
        QDialog* form;
        QLineEdit* box;
        QString typed;
        QString filled; // what every show puts into the box
        bool centred;   // opens centred on the screen; else where it was left
    } cases[] = {
        {"lock set-up", forms.fmLockSetup, forms.fmLockSetup->edName, QStringLiteral("1234"), QStringLiteral("9461"),
         true},
        {"unlock", forms.fmLockPassWord, forms.fmLockPassWord->edName, QStringLiteral("5678"), QString(), true},
        {"ID/IP set-up", forms.fmNetworkSetup, forms.fmNetworkSetup->edId, QStringLiteral("7"),
         QString::number(window->GetUnitId()), false},
    };
    // The assert below makes sure this point differs from where the show placed the form, so the
    // later comparisons are meaningful.
    const QPoint moved(31, 17);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        modal::ShowModal(c.form);
        ASSERT_TRUE(c.form->isVisible());
        EXPECT_EQ(c.box->text(), c.filled);
        ASSERT_NE(c.form->pos(), moved);
        c.form->move(moved);
        // Selecting all first makes the typed keys replace the filled text rather than add to it.
        c.box->selectAll();
        QTest::keyClicks(c.box, c.typed);
        ASSERT_EQ(c.box->text(), c.typed);

        // A positive result is required before the position and text are checked, so that a
        // restore really took place.
        ASSERT_GT(testsupport::MinimiseAndRestore(c.form), 0);
        EXPECT_EQ(c.form->pos(), moved);
        EXPECT_EQ(c.box->text(), c.typed);

        // Hiding ends the show; the next ShowModal is a fresh show, unlike the restore above.
        c.form->hide();
        modal::ShowModal(c.form);
        // Pending events are processed so that the frame geometry reflects the new placement
        // before it is read.
        QCoreApplication::processEvents();
        const QRect frame = c.form->frameGeometry();
        // The two lock dialogs centre again on the screen; the ID/IP set-up returns to where it
        // was moved.
        EXPECT_EQ(frame.topLeft(), c.centred ? CentredCorner(screen, frame.size(), screen.topLeft()) : moved);
        // Each fresh show refills the box: "9461" for lock set-up, empty for unlock, and the unit
        // ID for ID/IP set-up.
        EXPECT_EQ(c.box->text(), c.filled);
        c.form->hide();
    }
}

TEST_F(WindowsTest, WindowsOpenCentredOnTheScreenOrTheirOwner)
{
    Start();
    const QRect screen = window->screen()->geometry();
    const QRect desktop = window->screen()->virtualGeometry();
    // Every show centres again, wherever the window was left.
    const auto showFromElsewhere = [](QWidget* form) {
        form->hide();
        // The move puts the form away from the centre, so a correct result can only come from the
        // show re-centring it.
        form->move(31, 17);
        form->show();
        QCoreApplication::processEvents();
        const QRect frame = form->frameGeometry();
        // Each form is hidden again after it is measured, so no measured form is left open.
        form->hide();
        return frame;
    };

    const QRect main = showFromElsewhere(window.get());
    EXPECT_EQ(main.topLeft(), CentredCorner(screen, main.size(), screen.topLeft()));
    // The main window also opens at this fixed size.
    EXPECT_EQ(window->size(), QSize(1125, 728));
    // The main window is shown again because the traffic check at the end is placed over it.
    window->show();

    const Forms& forms = window->Dialogs();
    const struct {
        const char* name;
        QWidget* form;
    } onScreen[] = {
        {"scan", forms.fmNetwork},         {"link groups", forms.fmLinkSel},
        {"lock set-up", forms.fmLockSetup}, {"unlock", forms.fmLockPassWord},
        {"factory", forms.fmFactory},       {"matrix clear", forms.fmMatrixClear},
        {"EQ reset", forms.fmPeqRst},       {"quit", forms.fmExit},
        {"information", forms.fmInformation}, {"progress", forms.fmProcess},
        {"about", forms.fmAbout},           {"RS-232 calculator", forms.fmRs232Cmd},
        {"RS-232 calculator, English", forms.fmRs232CmdEnglish},
    };
    for (const auto& c : onScreen) {
        ASSERT_NE(c.form, nullptr) << c.name;
        const QRect frame = showFromElsewhere(c.form);
        EXPECT_EQ(frame.topLeft(), CentredCorner(screen, frame.size(), screen.topLeft())) << c.name;
    }
    // The two code documents centre on the virtual desktop (all screens together), not on the main
    // window's screen.
    for (QWidget* document : {static_cast<QWidget*>(forms.fmRs232Code), static_cast<QWidget*>(forms.fmRs232CodeEnglish)}) {
        const QRect frame = showFromElsewhere(document);
        EXPECT_EQ(frame.topLeft(), CentredCorner(desktop, frame.size(), desktop.topLeft())) << document->objectName().toStdString();
    }

    // The traffic view opens over the main window, wherever that stands.
    window->move(120, 90);
    QCoreApplication::processEvents();
    const QRect owner = window->frameGeometry();
    window->Find<MenuItem>(QStringLiteral("HidData"))->Click();
    ASSERT_TRUE(forms.fmHidData->isVisible());
    const QRect traffic = forms.fmHidData->frameGeometry();
    // The traffic view centres on the main window's frame; only the desktop's top-left bounds its
    // corner.
    EXPECT_EQ(traffic.topLeft(), CentredCorner(owner, traffic.size(), desktop.topLeft()));
}
