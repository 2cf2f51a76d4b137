// A handler that lets an exception out, whichever way the event loop called
// it, shows one error box and the program goes on.
#include "MainFixture.h"

#include "dialogs/FExit.h"
#include "dialogs/FakeDialogHost.h"
#include "mainwindow/MainPages.h"
#include "platform/PostBox.h"
#include "platform/widgets/BmpButton.h"

#include <QMetaObject>
#include <QTest>

#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>

using testsupport::waitUntil;

namespace {

// The dialogs' host, failing in every service it is asked for.
class FailingHost : public FakeDialogHost
{
public:
    FailingHost()
    {
        onCall = [](const std::string& name) { throw std::runtime_error("host failed in " + name); };
    }
    // One serial port, so that a scan starts an attempt.
    QList<SerialPortEntry> ListSerialPorts() const override
    {
        return {{QStringLiteral("COM1"), QStringLiteral("/dev/null")}};
    }
};

class HandlerFailures;

struct Failure {
    const char* name;
    const char* text; // what the box says
    // Makes a handler fail. `later` is a receiver of the failing handler's
    // signal connected after it, or is called when the signal has no other.
    void (*cause)(HandlerFailures& test, const std::function<void()>& later);
};

void PrintTo(const Failure& failure, std::ostream* out)
{
    *out << failure.name;
}

class HandlerFailures : public MainFixture, public ::testing::WithParamInterface<Failure>
{
public:
    void SetUp() override
    {
        MainFixture::SetUp();
        Start();
        window->show();
        // Made after the window, whose own dialogs are the program's.
        quit = std::make_unique<TfmExit>(host, nullptr);
        scan = std::make_unique<TfmNetwork>(host, nullptr);
        TScanTimes times;
        times.run = 0;
        times.comWatchdog = testsupport::kMustHappenMs;
        scan->SetTimes(times);
    }

    // A page button clicked with the mouse: the window still reacts to input.
    void ExpectAPageClickSwitches(int page)
    {
        auto* button = Get<BmpButton>(MainPages::ButtonName(page));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(window->CurrentPage(), page);
    }

    int BoxesSaying(const QString& text) const { return int(std::count(messages.begin(), messages.end(), text)); }

    FailingHost host;
    std::unique_ptr<TfmExit> quit;
    std::unique_ptr<TfmNetwork> scan;
    PostBox posts;
    QObject context;
};

const Failure kFailures[] = {
    {"DialogButtonClick", "host failed in SendLastWord",
     [](HandlerFailures& t, const std::function<void()>& later) {
         t.quit->show();
         QObject::connect(t.quit->btnOK, &QPushButton::clicked, &t.context, later);
         QTest::mouseClick(t.quit->btnOK, Qt::LeftButton);
     }},
    {"DialogZeroDelayTimer", "host failed in ConnectCom",
     [](HandlerFailures& t, const std::function<void()>& later) {
         QObject::connect(t.scan->tmRunComConnect, &QTimer::timeout, &t.context, later);
         t.scan->show();
         t.scan->StartScan();
     }},
    {"CallPostedToTheWindow", "posted call failed",
     [](HandlerFailures& t, const std::function<void()>& later) {
         t.posts.Post([] { throw std::runtime_error("posted call failed"); });
         later();
     }},
    {"QueuedCall", "queued call failed",
     [](HandlerFailures& t, const std::function<void()>& later) {
         QMetaObject::invokeMethod(
             &t.context, [] { throw std::runtime_error("queued call failed"); }, Qt::QueuedConnection);
         later();
     }},
    {"ZeroDelayTimer", "timer failed",
     [](HandlerFailures& t, const std::function<void()>& later) {
         QTimer::singleShot(0, &t.context, [] { throw std::runtime_error("timer failed"); });
         later();
     }},
};

} // namespace

TEST_P(HandlerFailures, ShowOneBoxAndTheWindowGoesOn)
{
    const QString text = QString::fromLatin1(GetParam().text);
    // Qt goes on delivering the signal to the receivers after the failing
    // one: the failure did not unwind through it.
    bool laterRan = false;
    GetParam().cause(*this, [&laterRan] { laterRan = true; });
    ASSERT_TRUE(waitUntil([&] { return BoxesSaying(text) > 0; }));
    EXPECT_TRUE(laterRan);
    ExpectAPageClickSwitches(1);
    ExpectAPageClickSwitches(0);
    EXPECT_EQ(BoxesSaying(text), 1);
}

INSTANTIATE_TEST_SUITE_P(Handlers, HandlerFailures, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });
