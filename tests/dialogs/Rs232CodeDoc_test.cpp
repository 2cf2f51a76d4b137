/*
 * Checks the RS232 code document window in both languages. It covers where the text column and its
 * figures sit for a given outer width, how keys and the mouse wheel scroll the page, and how the
 * window shows again after being closed while maximised. It also checks that the document from
 * rs232::MakeCodeDocument describes each calculator row with the calculator's own example frames.
 * MakeWindow chooses the language form behind the shared TRs232CodeWindow base, and Wheel sends
 * one wheel event straight to a widget.
 */
#include "FakeDialogHost.h"
#include "dialogs/FRs232CodeDoc.h"
#include "dialogs/FRs232CodeDocEnglish.h"
#include "dialogs/Rs232CodeDocument.h"
#include "dialogs/Rs232CodeFigure.h"
#include "dialogs/RichTextLabel.h"
#include "support/TestWait.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using testsupport::waitUntil;

namespace {

std::unique_ptr<TRs232CodeWindow> MakeWindow(FakeDialogHost& host, bool english)
{
    if (english)
        return std::make_unique<TfmRs232CodeEnglish>(host);
    return std::make_unique<TfmRs232Code>(host);
}

// One notch of the wheel (delta 120 up, -120 down) with the pointer in the
// middle of the widget.
void Wheel(QWidget* widget, int delta)
{
    // The event carries only an angle delta in y and no pixel delta, so the receiver sees one
    // plain notch at the widget's centre.
    const QPointF at = QRectF(widget->rect()).center();
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers the event at once, so the scroll position can be checked on the next
    // line.
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

TEST(Rs232CodeDoc, ColumnFollowsTheWindowWidth)
{
    // The widths are outer frame widths. Up to 751 the column stays at 50, and beyond that it
    // moves half as far as the width: 752 gives 51 and 1000 gives 175.
    const std::pair<int, int> cases[] = {{600, 50}, {749, 50}, {750, 50}, {751, 50}, {752, 51}, {1000, 175}};
    for (const auto& [width, left] : cases)
        EXPECT_EQ(TRs232CodeWindow::ColumnLeft(width), left) << width;

    FakeDialogHost host;
    auto window = MakeWindow(host, true);
    window->show();
    // The frame's extra width is measured once so the client can be resized to an exact outer
    // width.
    const int frame = window->frameGeometry().width() - window->width();
    for (const auto& [width, left] : cases) {
        window->resize(width - frame, 600);
        ASSERT_EQ(window->frameGeometry().width(), width);
        EXPECT_EQ(window->RTFLabel->x(), left) << width;
        for (TCodeFigure* figure : window->AdvOfficeImage)
            EXPECT_EQ(figure->x(), left) << width;
    }
}

TEST(Rs232CodeDoc, KeysAndWheelMoveThePageWithinItsRange)
{
    FakeDialogHost host;
    auto window = MakeWindow(host, true);
    window->resize(600, 500); // narrower than the column: it scrolls across too
    window->show();
    QScrollBar* down = window->VertScrollBar();
    QScrollBar* across = window->HorzScrollBar();
    ASSERT_GT(down->maximum(), 4000);
    ASSERT_GT(across->maximum(), 30);

    QTest::keyClick(window.get(), Qt::Key_PageUp);
    EXPECT_EQ(down->value(), 0);
    // A page step is the window's outer height.
    const int page = window->frameGeometry().height();
    QTest::keyClick(window.get(), Qt::Key_PageDown);
    EXPECT_EQ(down->value(), page);
    QTest::keyClick(window.get(), Qt::Key_Down);
    // Up and Down move 30 pixels. Left and Right step the horizontal bar by 30 and stop at 0.
    EXPECT_EQ(down->value(), page + 30);
    QTest::keyClick(window.get(), Qt::Key_Up);
    QTest::keyClick(window.get(), Qt::Key_Up);
    EXPECT_EQ(down->value(), page - 30);
    for (Qt::Key nothing : {Qt::Key_Home, Qt::Key_End, Qt::Key_Space, Qt::Key_Escape}) {
        QTest::keyClick(window.get(), nothing);
        EXPECT_EQ(down->value(), page - 30);
    }
    EXPECT_TRUE(window->isVisible()); // Escape does not close it
    QTest::keyClick(window.get(), Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_Left);
    EXPECT_EQ(across->value(), 30);
    QTest::keyClick(window.get(), Qt::Key_Left);
    QTest::keyClick(window.get(), Qt::Key_Left);
    EXPECT_EQ(across->value(), 0);

    // One notch down moves 30 pixels, the same as the Down key.
    Wheel(window->sbDocument->viewport(), -120);
    EXPECT_EQ(down->value(), page);
    Wheel(window->sbDocument->viewport(), 120);
    Wheel(window->sbDocument->viewport(), 120);
    EXPECT_EQ(down->value(), page - 60);

    // Page Down near the end stops at the end, and stays there.
    down->setValue(down->maximum() - 100);
    QTest::keyClick(window.get(), Qt::Key_PageDown);
    EXPECT_EQ(down->value(), down->maximum());
    QTest::keyClick(window.get(), Qt::Key_PageDown);
    Wheel(window->sbDocument->viewport(), -120);
    EXPECT_EQ(down->value(), down->maximum());

    // The position stays for the next showing.
    down->setValue(1234);
    window->close();
    window->show();
    EXPECT_EQ(down->value(), 1234);
}

TEST(Rs232CodeDoc, WheelOverEitherScrollBarMovesThePageDownOrUpThirtyPixels)
{
    FakeDialogHost host;
    auto window = MakeWindow(host, false);
    window->resize(600, 500); // both bars shown
    window->show();
    QScrollBar* down = window->VertScrollBar();
    QScrollBar* across = window->HorzScrollBar();
    // The scroll bars appear only after layout, so the test waits for both before using them.
    ASSERT_TRUE(waitUntil([&] { return down->isVisible() && across->isVisible(); }));
    ASSERT_GT(across->maximum(), 20);
    const std::pair<QScrollBar*, const char*> bars[] = {{down, "vertical"}, {across, "horizontal"}};
    for (const auto& [bar, what] : bars) {
        SCOPED_TRACE(what);
        down->setValue(300);
        across->setValue(20);
        // A notch over either bar scrolls the page vertically by 30 and leaves the horizontal
        // position at 20.
        Wheel(bar, -120);
        EXPECT_EQ(down->value(), 330);
        Wheel(bar, 120);
        Wheel(bar, 120);
        EXPECT_EQ(down->value(), 270);
        EXPECT_EQ(across->value(), 20);
    }
}

TEST(Rs232CodeDoc, ClosedMaximisedShowsAgainAtItsNormalSize)
{
    FakeDialogHost host;
    // The fake host returns this text for the key, and showing the window puts it in place of the
    // built-in title.
    host.texts.insert(QStringLiteral("SID_RS232_CODE"), QStringLiteral("RS232 Code Table"));
    for (bool english : {true, false}) {
        auto window = MakeWindow(host, english);
        EXPECT_EQ(window->windowTitle(),
                  english ? QStringLiteral("RS232 Protocal Code") : QStringLiteral("232通讯协议控制代码"));
        window->show();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("RS232 Code Table"));
        window->showMaximized();
        ASSERT_TRUE(waitUntil([&] { return window->isMaximized(); }));
        // A resize while maximised does not change the normal size. After close and show, the
        // window comes back at 755 by 666 outside.
        window->resize(900, 700);
        window->close();
        EXPECT_FALSE(window->isVisible());
        window->show();
        EXPECT_FALSE(window->isMaximized());
        EXPECT_EQ(window->frameGeometry().size(), QSize(755, 666));
    }
}

TEST(Rs232CodeDoc, DocumentFitsItsColumnWithThirtyOneFiguresDownThePage)
{
    FakeDialogHost host;
    for (bool english : {true, false}) {
        SCOPED_TRACE(english ? "English" : "Chinese");
        auto window = MakeWindow(host, english);
        // The figures are not created until the document is loaded.
        EXPECT_EQ(window->AdvOfficeImage[0], nullptr); // the text waits for the first showing
        window->LoadDocument();
        // The label is 630 wide in both languages and taller for the Chinese text. The laid-out
        // text must fit within its height.
        const int labelHeight = english ? 4800 : 5000;
        EXPECT_EQ(window->RTFLabel->size(), QSize(630, labelHeight));
        EXPECT_LE(window->RTFLabel->DocumentHeight(), labelHeight);

        int previousBottom = window->RTFLabel->y();
        for (std::size_t i = 0; i < window->AdvOfficeImage.size(); ++i) {
            const TCodeFigure* figure = window->AdvOfficeImage[i];
            ASSERT_NE(figure, nullptr);
            EXPECT_EQ(figure->objectName(), QStringLiteral("AdvOfficeImage%1").arg(i + 1));
            EXPECT_EQ(figure->width(), 630);
            EXPECT_GE(figure->height(), 68);
            EXPECT_LE(figure->height(), 115);
            EXPECT_EQ(figure->x(), window->RTFLabel->x());
            // Each stands over its own place in the text, below the one before.
            EXPECT_GE(figure->y(), previousBottom) << i;
            previousBottom = figure->geometry().bottom();
        }
        // The last figure ends within the text label.
        EXPECT_LE(previousBottom, window->RTFLabel->geometry().bottom());

        // Every command of the calculator is described, with its code.
        const QString text = window->RTFLabel->Document().toPlainText();
        const auto captions = english ? rs232::Captions::English : rs232::Captions::Chinese;
        for (const rs232::CommandRow& row : rs232::CommandRows()) {
            EXPECT_TRUE(text.contains(rs232::RowCaption(row, captions).trimmed())) << row.english;
            // Each row's command code appears in the text as uppercase hex.
            EXPECT_TRUE(text.contains(QStringLiteral("%1").arg(row.code, 2, 16).toUpper())) << row.english;
        }
    }
}

TEST(Rs232CodeDoc, ExampleFramesAreTheCalculatorsCodes)
{
    const rs232::CodeDocument doc = rs232::MakeCodeDocument(rs232::Captions::English);
    ASSERT_EQ(doc.figures.size(), 31u);
    std::map<QString, QString> examples;
    for (const rs232::Figure& figure : doc.figures)
        for (const rs232::ExampleFrame& frame : figure.frames) {
            QString code;
            for (std::uint8_t byte : frame.bytes)
                code += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
            // Frames are keyed by title, so a repeated title would replace an earlier frame and
            // bring the count below 35.
            examples[frame.title] = code;
        }
    EXPECT_EQ(examples.size(), 35u); // every command once
    EXPECT_EQ(examples[QStringLiteral("Input Volume Control: Input1, +12.0dB")], QStringLiteral("7B7D01440001907D7B"));
    EXPECT_EQ(examples[QStringLiteral("Matrix Control: Output1, Effect, On")], QStringLiteral("7B7D014E0019017D7B"));
    EXPECT_EQ(examples[QStringLiteral("Aux/Effect On Off Control: 02, AutoMix, On")], QStringLiteral("7B7D01550202017D7B"));
    EXPECT_EQ(examples[QStringLiteral("Aux/Effect Ch Select Control: Camera, In1 + In16")],
              QStringLiteral("7B7D01560180017D7B"));
    EXPECT_EQ(examples[QStringLiteral("Group Matrix Control: Group Output2, Out1 + Dan8")],
              QStringLiteral("7B7D01690580017D7B"));
    EXPECT_EQ(examples[QStringLiteral("Group High Matrix Control: Group Input3, Dan1 + Dan3")],
              QStringLiteral("7B7D016A0200057D7B"));
    // Preset U03 is sent as 02, in line with U20 being 13 in the calculator's user preset case.
    EXPECT_EQ(examples[QStringLiteral("Load Preset Matrix: User, U03")], QStringLiteral("7B7D01400102007D7B"));
}
