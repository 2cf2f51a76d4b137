// A handler that fails tells the user, once per box, and the program goes on.

#include "platform/SlotGuard.h"
#include "platform/widgets/AppException.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ModalSeam.h"
#include "support/TestWait.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

struct Box {
    QString title;
    QString text;
    modal::MessageKind kind;
};

class HandlerFailure : public ::testing::Test
{
protected:
    // Each test installs its own message answer, which captures locals of that test; clearing it
    // keeps a later box from calling into a finished test.
    void TearDown() override { modal::ClearAnswers(); }

    // Runs what is posted now (a zero-delay timer included).
    static void Settle()
    {
        // Work posted while one round runs is only delivered by the next round, so three rounds
        // also run what the first rounds post.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
};

} // namespace

TEST_F(HandlerFailure, AFailingClickShowsOneErrorBoxAtATime)
{
    QWidget form;
    auto* button = new BmpButton(&form);
    button->setGeometry(0, 0, 40, 20);
    form.show();
    int clicks = 0;
    button->OnClick = [&clicks](QObject*) {
        ++clicks;
        throw std::runtime_error("meter reply lost");
    };
    std::vector<Box> boxes;
    int clicksWhileUp = 0;
    // The answer records each box instead of showing one. While the first box is up it clicks
    // three more times, so the clicks counted then are the first click plus three, which is 4 if
    // the program keeps running.
    modal::SetMessageAnswer([&](const QString& title, const QString& text, modal::MessageKind kind) {
        boxes.push_back({title, text, kind});
        if (boxes.size() == 1) {
            // The handler keeps failing while the box is up, as on every meter tick.
            for (int i = 0; i < 3; ++i) {
                QTest::mouseClick(button, Qt::LeftButton);
                Settle();
            }
            clicksWhileUp = clicks;
        }
    });

    QTest::mouseClick(button, Qt::LeftButton);
    // The box must come after the failing click has returned, so right after it nothing is
    // recorded yet.
    EXPECT_TRUE(boxes.empty()) << "shown inside the failing handler";
    ASSERT_TRUE(testsupport::waitUntil([&] { return !boxes.empty(); }));
    EXPECT_EQ(boxes[0].text, QStringLiteral("meter reply lost"));
    EXPECT_EQ(boxes[0].title, QCoreApplication::applicationName());
    EXPECT_EQ(boxes[0].kind, modal::MessageKind::Error);
    EXPECT_EQ(clicksWhileUp, 4) << "the program goes on while the box is up";
    Settle();
    // The three failures that happened while the first box was up were not queued as further
    // boxes.
    EXPECT_EQ(boxes.size(), 1u) << "a second box while the first was up";

    // Once the box is closed, the next failure is shown again.
    QTest::mouseClick(button, Qt::LeftButton);
    // The answer has returned, which stands for the box being closed, so this failure opens a
    // second box.
    ASSERT_TRUE(testsupport::waitUntil([&] { return boxes.size() == 2; }));
    EXPECT_EQ(boxes[1].text, QStringLiteral("meter reply lost"));
}

TEST_F(HandlerFailure, AGuardedHandlerAndAnythingThrownAreShownToo)
{
    std::vector<Box> boxes;
    modal::SetMessageAnswer(
        [&](const QString& title, const QString& text, modal::MessageKind kind) { boxes.push_back({title, text, kind}); });
    // Guarded runs the callable itself and reports what it throws in the same way a failing click
    // handler does.
    Guarded([] { throw std::out_of_range("no such channel"); });
    ASSERT_TRUE(testsupport::waitUntil([&] { return boxes.size() == 1; }));
    EXPECT_EQ(boxes[0].text, QStringLiteral("no such channel"));
    EXPECT_EQ(boxes[0].kind, modal::MessageKind::Error);
    // Not an exception: an empty message.
    Guarded([] { throw 42; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return boxes.size() == 2; }));
    EXPECT_TRUE(boxes[1].text.isEmpty());
}
