// The quit's last word: once the disconnect has been written, no link kind
// writes anything more, whatever was queued, answered, timed out or already
// on its way to the transport.
#include "LinkTestSupport.h"

#include "platform/HidDevice.h"
#include "platform/SerialPort.h"
#include "support/LinkTransports.h"
#include "support/SimUnit.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>

using namespace linktest;
using testsupport::RecordingOwner;
using testsupport::SimReply;
using testsupport::SimUnit;
using testsupport::waitUntil;

namespace {

constexpr std::uint8_t kLevelsCode = 0x42;
const ByteVector kLevels = Frame(1, kLevelsCode);
const ByteVector kMeterTick = Frame(1, 0x43);
const ByteVector kLastWord = Frame(1, 0x11);

// The worker waits on the clock alone. Unlike Step, this thread's posted
// events stay where they are: a write the worker handed over to it is still
// on its way.
bool AsleepLeavingPosted(ManualClock& clock)
{
    const QDeadlineTimer deadline(testsupport::kMustHappenMs);
    while (!clock.HasSleeper()) {
        if (deadline.hasExpired())
            return false;
        QThread::yieldCurrentThread();
    }
    return true;
}

// The unit's HID device, keeping each frame as the link writes it.
class RecordingHid final : public HidDevice
{
public:
    explicit RecordingHid(std::shared_ptr<HidDevice> device) : m_device(std::move(device)) {}

    std::uint16_t VendorId() const override { return m_device->VendorId(); }
    std::uint16_t ProductId() const override { return m_device->ProductId(); }
    int OutputReportLength() const override { return m_device->OutputReportLength(); }
    int WriteReport(const std::uint8_t* report, int length) override
    {
        // Byte 0 is the report ID; the frame's length byte is its byte 4.
        if (length > 5) {
            std::lock_guard lock(m_mutex);
            const int frameLength = std::min(report[5] + 8, length - 1);
            m_frames.emplace_back(report + 1, report + 1 + frameLength);
        }
        return m_device->WriteReport(report, length);
    }
    int ReadReport(std::uint8_t* buffer, int capacity, int timeoutMs) override
    {
        return m_device->ReadReport(buffer, capacity, timeoutMs);
    }
    std::vector<ByteVector> Frames()
    {
        std::lock_guard lock(m_mutex);
        return m_frames;
    }

private:
    std::shared_ptr<HidDevice> m_device;
    std::mutex m_mutex;
    std::vector<ByteVector> m_frames;
};

// One link kind with a unit at its other end that holds its answer to the
// frame in flight until let go.
struct Rig
{
    // The frames the transport has taken so far.
    std::function<std::vector<ByteVector>()> written;
    // Lets the answer to the frame in flight arrive.
    std::function<void()> answer;
    // Takes the worker through the time-out of the frame in flight; true once
    // it waits on the clock again.
    std::function<bool(ManualClock&)> throughTimeOut = AsleepLeavingPosted;
};

template <class Link>
void Prepare(Link& link, ManualClock& clock)
{
    link.SetClock(clock);
    link.SetTimeout(100);
    link.SetRetryLimit(3);
    // The keep-alive is called below; its own timer stays out of the way.
    link.SetKeepAliveInterval(10 * testsupport::kMustHappenMs);
}

// One time-out of an idle link. The unit answers the resend too, and that
// answer may come late and wake the worker between the look and the step:
// the step is then taken once the worker waits again.
bool StepIdle(ManualClock& clock)
{
    const QDeadlineTimer deadline(testsupport::kMustHappenMs);
    while (!deadline.hasExpired()) {
        if (!waitUntil([&] { return clock.HasSleeper(); }))
            return false;
        QCoreApplication::sendPostedEvents();
        if (clock.AdvanceToNextDeadline()) {
            const bool asleep = waitUntil([&] { return clock.HasSleeper(); });
            QCoreApplication::sendPostedEvents();
            return asleep;
        }
    }
    return false;
}

template <class Link>
void ExpectNothingAfterTheLastWord(Link& link, ManualClock& clock, RecordingOwner& owner, const Rig& rig)
{
    const auto lastWordIsFinal = [&] {
        const std::vector<ByteVector> w = rig.written();
        return !w.empty() && w.back() == kLastWord && std::count(w.begin(), w.end(), kLastWord) == 1;
    };
    ASSERT_TRUE(link.SendFrame(kLevels, false)); // awaits its answer
    ASSERT_TRUE(waitUntil([&] { return !rig.written().empty(); }));
    // Its time-out: the resend is written, or, on the network, handed to
    // this thread and not yet written.
    ASSERT_TRUE(AsleepLeavingPosted(clock));
    ASSERT_TRUE(clock.AdvanceToNextDeadline());
    ASSERT_TRUE(rig.throughTimeOut(clock));

    ASSERT_TRUE(link.WriteLastWord(kLastWord));
    EXPECT_TRUE(lastWordIsFinal()) << "written at once";
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(lastWordIsFinal()) << "a resend handed over before it";

    link.SendFrame(kMeterTick, false); // the meter tick
    EXPECT_TRUE(link.QueuedFrames().empty());
    EXPECT_TRUE(lastWordIsFinal()) << "a new frame";

    const std::size_t delivered = owner.frames.size();
    rig.answer();
    ASSERT_TRUE(waitUntil([&] { return owner.frames.size() > delivered && clock.HasSleeper(); }));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(lastWordIsFinal()) << "the awaited answer";
    EXPECT_FALSE(link.IsBusy());

    link.OnKeepAliveTimer();
    EXPECT_TRUE(lastWordIsFinal()) << "the keep-alive";

    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(StepIdle(clock));
    EXPECT_TRUE(lastWordIsFinal()) << "time-outs";
    EXPECT_FALSE(link.WriteLastWord(kLastWord)) << "said once";
}

std::vector<SimReply> LevelsAnswer(const LCmd&)
{
    return {{kLevelsCode, SimUnit::IdleInputLevels()}};
}

void OverUsb()
{
    SimUnit sim;
    sim.SetHandler(kLevelsCode, LevelsAnswer);
    sim.HoldReplies(true);
    const std::shared_ptr<HidDevice> unit = sim.Hid();
    const auto device = std::make_shared<RecordingHid>(unit);
    RecordingOwner owner;
    ManualClock clock;
    LUsbProc link(owner, device);
    Prepare(link, clock);
    testsupport::HidReader reader(unit, [&](const ByteVector& bytes) { link.Receive(bytes.data(), int(bytes.size())); });
    ASSERT_TRUE(link.Open());
    // Before its resend the worker lets this thread run what was queued (an
    // answer may wait there); the resend itself it writes on its own.
    const auto throughTimeOut = [&](ManualClock& c) {
        return waitUntil([&] { return device->Frames().size() == 2 && c.HasSleeper(); });
    };
    ExpectNothingAfterTheLastWord(link, clock, owner,
                                  {[&] { return device->Frames(); }, [&] { sim.HoldReplies(false); }, throughTimeOut});
    link.Close();
}

void OverTheNetwork()
{
    RecordingOwner owner;
    ManualClock clock;
    const auto transport = std::make_shared<RecordingTransport>();
    LNetProc link(owner, transport);
    Prepare(link, clock);
    ASSERT_TRUE(link.Open());
    const ByteVector answer = SimUnit::PackReply(1, {kLevelsCode, SimUnit::IdleInputLevels()});
    // Before its resend the worker lets this thread read the sockets; the
    // resend it hands over after that is to stay posted. Calls posted while
    // posted events are being sent wait for the next sending.
    const auto throughTimeOut = [&](ManualClock& c) {
        const QDeadlineTimer deadline(testsupport::kMustHappenMs);
        while (transport->takeArrivedCalls == 0) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::sendPostedEvents();
            QThread::yieldCurrentThread();
        }
        return AsleepLeavingPosted(c);
    };
    ExpectNothingAfterTheLastWord(link, clock, owner,
                                  {[&] { return transport->written; },
                                   [&] { link.Receive(answer.data(), int(answer.size())); }, throughTimeOut});
}

// What the unit has heard over the pty: at least all the link wrote before
// a marker, once the marker has come.
std::vector<ByteVector> HeardOverPty(SimUnit& sim)
{
    constexpr std::uint8_t kMarkerCode = 0x7F;
    static std::uint8_t count = 0;
    const ByteVector marker = Frame(1, kMarkerCode, {++count});
    sim.MarkPty(marker);
    std::vector<ByteVector> heard;
    waitUntil([&] {
        const std::vector<SimUnit::Request> requests = sim.Requests();
        if (std::none_of(requests.begin(), requests.end(), [&](const SimUnit::Request& r) { return r.frame == marker; }))
            return false;
        heard.clear();
        for (const SimUnit::Request& r : requests)
            if (r.via == SimUnit::Via::Pty && r.frame[5] != kMarkerCode)
                heard.push_back(r.frame);
        return true;
    });
    return heard;
}

void OverSerial()
{
    SimUnit sim;
    sim.SetHandler(kLevelsCode, LevelsAnswer);
    sim.HoldReplies(true);
    SetSerialPortPath(7, sim.OpenPty());
    RecordingOwner owner;
    ManualClock clock;
    LCommProc link(owner);
    Prepare(link, clock);
    ASSERT_TRUE(link.Open(7));
    ExpectNothingAfterTheLastWord(link, clock, owner, {[&] { return HeardOverPty(sim); }, [&] { sim.HoldReplies(false); }});
    link.Close();
    ClearSerialPortPaths();
}

} // namespace

TEST(LastWord, NoLinkKindWritesAnythingAfterIt)
{
    const struct
    {
        const char* kind;
        void (*run)();
    } kinds[] = {{"USB", OverUsb}, {"network", OverTheNetwork}, {"serial", OverSerial}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        k.run();
    }
}
