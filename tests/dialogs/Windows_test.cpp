#include "mainwindow/MainFixture.h"

#include "dialogs/FAbout.h"
#include "dialogs/FHidData.h"
#include "dialogs/FMemo.h"
#include "dialogs/FProcess.h"

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

using WindowsTest = MainFixture;

TEST_F(WindowsTest, InformationKeepsItsMessageAndFollowsTheLanguage)
{
    Start();
    EXPECT_EQ(fmInformation->lbMessage->text(), QStringLiteral("You Must Connect First !!"));
    modal::ShowModal(fmInformation);
    EXPECT_EQ(fmInformation->windowTitle(), QStringLiteral("Information"));
    EXPECT_EQ(fmInformation->btnOK->text(), QStringLiteral("OK"));

    fmInformation->lbMessage->setText(window->GetLanguageText(QStringLiteral("SID_ID_NUMBER_ERROR")));
    window->FLanguage = QStringLiteral("ChineseGB");
    modal::ShowModal(fmInformation);
    EXPECT_EQ(fmInformation->windowTitle(), QStringLiteral("信息"));
    EXPECT_EQ(fmInformation->btnOK->text(), QStringLiteral("确定"));
    EXPECT_EQ(fmInformation->lbMessage->text(), QStringLiteral("ID Setting Error"));
    EXPECT_FALSE(fmInformation->isVisible());
    ASSERT_EQ(shows.size(), 2u);
}

TEST_F(WindowsTest, LanguageTableLookUp)
{
    Start();
    EXPECT_EQ(window->GetLanguageText(QStringLiteral("SID_NO_DEVICE")), QStringLiteral("No Device found."));
    EXPECT_EQ(window->GetLanguageText(QStringLiteral("sid_link_broken")), QStringLiteral("Link Broken"));
    EXPECT_EQ(window->GetLanguageText(QStringLiteral("SID_IP_ADDRESS")), QStringLiteral(" Input IP Address"));
    // A key the table lacks yields the key itself.
    EXPECT_EQ(window->GetLanguageText(QStringLiteral("SID_NOT_THERE")), QStringLiteral("SID_NOT_THERE"));
    window->FLanguage = QStringLiteral("ChineseGB");
    EXPECT_EQ(window->GetLanguageText(QStringLiteral("SID_NO_DEVICE")), QStringLiteral("未发现USB硬件，确认进入演示模式。"));
}

TEST_F(WindowsTest, ProcessAndAboutWindows)
{
    Start();
    EXPECT_TRUE(fmProcess->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(fmProcess->StatusBar->currentMessage(), QStringLiteral("download now"));
    fmProcess->show();
    EXPECT_EQ(fmProcess->windowTitle(), QStringLiteral("Process"));
    fmProcess->close();

    window->About->trigger();
    ASSERT_FALSE(shows.empty());
    EXPECT_EQ(shows.back().dialog, QStringLiteral("fmAbout"));
    EXPECT_EQ(fmAbout->windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(fmAbout->ProductName->text(), QStringLiteral("Product Name :              TOLVEN88 DSP Processor Editor"));
    EXPECT_EQ(fmAbout->Version->text(), QStringLiteral("Version : V1.3"));
    window->FLanguage = QStringLiteral("ChineseGB");
    window->About->trigger();
    EXPECT_EQ(fmAbout->Version->text(), QStringLiteral("Version : V1.3"));
}

TEST_F(WindowsTest, TrafficListFollowsAndIsBounded)
{
    Start();
    EXPECT_EQ(fmHidData->windowTitle(), QStringLiteral("Hid Data"));
    for (int i = 0; i < TfmHidData::kMaxLines + 3; ++i)
        fmHidData->AddLine(QString::number(i));
    EXPECT_EQ(fmHidData->hbHidData->count(), TfmHidData::kMaxLines);
    EXPECT_EQ(fmHidData->hbHidData->item(0)->text(), QStringLiteral("3"));
    EXPECT_EQ(fmHidData->hbHidData->currentRow(), TfmHidData::kMaxLines - 1);
    fmHidData->bnClear->click();
    EXPECT_EQ(fmHidData->hbHidData->count(), 0);
    fmHidData->AddLine(QStringLiteral("next"));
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
