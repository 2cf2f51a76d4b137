/*
 * Tests the USB, serial and network link workers: resend timing, error reports, send and open
 * checks, and shutdown. Each link runs on a clock the test drives, either a ManualClock moved one
 * deadline at a time by Step or TimeOutOnCue, whose waits end only on a ready descriptor or a cue.
 * Recording wrappers log every write with its clock time, and RecordingOwner collects reports,
 * which arrive as posted events, so the tests pump QCoreApplication::sendPostedEvents. Serial
 * tests use SerialFixture, which maps port 7 to the pty of a silent SimUnit.
 */
#include "LinkTestSupport.h"

#include "platform/HidDevice.h"
#include "platform/SerialPort.h"
#include "support/SimUnit.h"

#include <gtest/gtest.h>

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <functional>

using namespace linktest;
using testsupport::RecordingOwner;
using testsupport::SimUnit;
using testsupport::waitUntil;

namespace {

// The reply time-out, in ms, for every test here; expected times are multiples of it, e.g. 8 * kT
// = 800.
constexpr int kT = 100;

// Runs an unanswered frame through a link on a manual clock until the second
// error 0, recording when each error was reported.
template <class Link>
void RunUnanswered(Link& link, ManualClock& clock, RecordingOwner& owner, std::vector<std::int64_t>& errorTimes,
                   const ByteVector& frame = Frame(7, 0x12))
{
    // Captures the manual clock at each report, so callers can compare report times with multiples
    // of kT.
    owner.onError = [&](int, std::uint8_t) { errorTimes.push_back(clock.NowMs()); };
    link.SetTimeout(kT);
    // With a limit of 3 the tests expect four writes: the first plus three resends, at 0, 100, 200
    // and 300.
    link.SetRetryLimit(3);
    ASSERT_TRUE(link.Send(frame));
    // The step cap bounds the run, so a link that never reaches two reports ends the loop instead
    // of stepping forever; callers then check the counts.
    for (int step = 0; step < 40 && owner.errors.size() < 2; ++step) {
        ASSERT_TRUE(Step(clock));
        // Delivers anything posted after Step's last pump, so a report made during this step
        // counts before the loop condition is checked again.
        QCoreApplication::sendPostedEvents();
    }
}

// Each instance opens a fresh pty and maps port 7 to it; the destructor clears every mapping,
// including port 8 set by the open test, so the next fixture starts clean.
struct SerialFixture
{
    SerialFixture()
    {
        // The silent fault leaves frames unanswered, which is what lets resends and error reports
        // run in the serial tests.
        sim.SetFaults({.silent = true});
        path = sim.OpenPty();
        SetSerialPortPath(7, path);
    }
    ~SerialFixture() { ClearSerialPortPaths(); }
    SimUnit sim;
    std::string path;
};

// A device whose write blocks until released, as a hung transport would.
class StuckDevice : public HidDevice
{
public:
    std::uint16_t VendorId() const override { return 0x0168; }
    std::uint16_t ProductId() const override { return 0x0821; }
    int OutputReportLength() const override { return 65; }
    // Marks itself as writing and notifies before blocking, so Writing() turns true while the
    // worker sits inside this call; after Release it reports the whole length as written.
    int WriteReport(const std::uint8_t*, int length) override
    {
        std::unique_lock lock(m_mutex);
        m_writing = true;
        m_cv.notify_all();
        // The predicate covers spurious wakeups and a Release that comes before the wait starts.
        m_cv.wait(lock, [this] { return m_released; });
        return length;
    }
    // Nothing ever arrives from this device.
    int ReadReport(std::uint8_t*, int, int) override { return 0; }
    bool Writing()
    {
        std::lock_guard lock(m_mutex);
        return m_writing;
    }
    void Release()
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_cv.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_writing = false;
    bool m_released = false;
};

// Hands each error code to the test hook before the base handling runs, so the test sees the code
// on the reporting thread while the owner still gets it.
class StopWatchedUsb : public LUsb
{
public:
    using LUsb::LUsb;
    std::function<void(int)> onError;

protected:
    void OnError(int code, std::uint8_t id) override
    {
        if (onError)
            onError(code);
        LUsb::OnError(code, id);
    }
};

// A clock that never moves by itself: a wait ends when one of its
// descriptors is ready, or as a time-out when the test cues one. The cue's
// hook runs on the waiting thread, after its wait has ended and before it
// acts on the time-out.
class TimeOutOnCue final : public Clock
{
public:
    // A nonblocking eventfd: TimeOut adds to its counter and one read in Poll drains it, so two
    // cues before a wait end only that one wait.
    TimeOutOnCue() : m_cue(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~TimeOutOnCue() override { ::close(m_cue); }

    // Time never passes, so Poll ignores the deadline it is given and waits with no limit.
    std::int64_t NowUs() const override { return 0; }
    int Poll(pollfd* fds, int count, std::int64_t) override
    {
        // Counted as each wait begins, so tests can tell when the worker is back in a wait after
        // acting.
        ++m_waits;
        std::vector<pollfd> all(fds, fds + count);
        // The cue goes last, so all.back() is always it and the caller's entries keep their
        // positions.
        all.push_back({m_cue, POLLIN, 0});
        for (;;) {
            const int r = ::poll(all.data(), nfds_t(all.size()), -1);
            if (r < 0 && errno == EINTR)
                continue;
            if (r < 0)
                return r;
            // The cue is not ready, so one of the caller's descriptors is; only their revents are
            // copied back, and r counts only those.
            if (all.back().revents == 0) {
                std::copy(all.begin(), all.end() - 1, fds);
                return r;
            }
            std::uint64_t value;
            // Draining the counter keeps this cue from ending the next wait as well.
            [[maybe_unused]] auto n = ::read(m_cue, &value, sizeof value);
            std::function<void()> hook;
            {
                std::lock_guard lock(m_mutex);
                // Taken under the lock because TimeOut sets the hook from the test thread; the
                // exchange leaves no hook behind for a later cue.
                hook = std::exchange(m_hook, nullptr);
            }
            hook();
            // Returning 0 makes the worker treat the ended wait as a time-out, exactly as poll
            // reports an expiry.
            return 0;
        }
    }
    // The hook is stored before the cue is written, so the waiting thread finds it once it wakes.
    void TimeOut(std::function<void()> hook)
    {
        {
            std::lock_guard lock(m_mutex);
            m_hook = std::move(hook);
        }
        const std::uint64_t one = 1;
        [[maybe_unused]] auto n = ::write(m_cue, &one, sizeof one);
    }
    // How many waits have begun.
    int Waits() const { return m_waits.load(); }

private:
    int m_cue;
    std::atomic<int> m_waits{0};
    std::mutex m_mutex;
    std::function<void()> m_hook;
};

} // namespace

// A time-out that ends just as the next frame is handed over belongs to the
// frame before: the unit hears the new frame once, not twice at once.
TEST(LinkWorker, ATimeOutEndingAsAFrameIsHandedOverDoesNotWriteItTwice)
{
    const ByteVector first = Frame(1, 0x34, {0, 1, 1});
    const ByteVector next = Frame(1, 0x21, {5});
    const auto run = [&](auto& link, TimeOutOnCue& clock) {
        link.SetTimeout(kT);
        link.SetRetryLimit(3);
        ASSERT_TRUE(link.Send(first));
        // Cues only after the first frame has been written and the worker has begun at least two
        // waits.
        ASSERT_TRUE(waitUntil([&] { return link.Writes().size() == 1 && clock.Waits() >= 2; }));
        const int waits = clock.Waits();
        // The hook hands over the next frame on the worker's thread, after the wait has ended but
        // before the time-out is acted on, which pins the race down.
        clock.TimeOut([&] { link.Send(next); });
        // The worker has acted on the time-out and on the send, and waits again.
        ASSERT_TRUE(waitUntil([&] { return clock.Waits() >= waits + 2; }));
        std::vector<ByteVector> written;
        for (const Write& w : link.Writes())
            written.push_back(w.bytes);
        // Exactly one copy of each frame: the time-out neither resends first nor writes next a
        // second time.
        EXPECT_EQ(written, (std::vector<ByteVector>{first, next}));
    };
    {
        SCOPED_TRACE("USB");
        RecordingOwner owner;
        SimUnit sim;
        sim.SetFaults({.silent = true});
        TimeOutOnCue clock;
        Recording<LUsb> link(owner, sim.Hid());
        // The test clock is set before Open, as in every test here that uses one.
        link.SetClock(clock);
        ASSERT_TRUE(link.Open());
        run(link, clock);
    }
    {
        SCOPED_TRACE("serial");
        SerialFixture serial;
        RecordingOwner owner;
        TimeOutOnCue clock;
        Recording<LComm> link(owner);
        link.SetClock(clock);
        ASSERT_TRUE(link.Open(7));
        run(link, clock);
    }
}

TEST(LinkWorker, UsbWritesFourTimesAndReportsAfterFourMoreSilentTimeouts)
{
    RecordingOwner owner;
    SimUnit sim;
    sim.SetFaults({.silent = true});
    ManualClock clock;
    Recording<LUsb> link(owner, sim.Hid());
    link.SetClock(clock);
    ASSERT_TRUE(link.Open());
    std::vector<std::int64_t> errorTimes;
    RunUnanswered(link, clock, owner, errorTimes);
    EXPECT_EQ(Times(link.Writes()), (std::vector<std::int64_t>{0, 100, 200, 300}));
    // Error 0 at 8 T with the frame's unit ID; nothing is written again, and
    // the next full cycle reports again.
    ASSERT_EQ(owner.errors.size(), 2u);
    EXPECT_EQ(owner.errors[0], std::make_pair(0, std::uint8_t(7)));
    // Four writes and their four time-outs take 0 to 400; four silent time-outs follow, so error 0
    // comes at 800 and, after another eight with no write, at 1600.
    EXPECT_EQ(errorTimes, (std::vector<std::int64_t>{800, 1600}));
    // Counts what the sim received, confirming the four writes reached it.
    EXPECT_TRUE(waitUntil([&] { return sim.RequestCount(0x12) == 4; }));
}

TEST(LinkWorker, NetworkReportsAtFourTimeouts)
{
    RecordingOwner owner;
    auto transport = std::make_shared<RecordingTransport>();
    ManualClock clock;
    Recording<LNet> link(owner, transport);
    link.SetClock(clock);
    ASSERT_TRUE(link.Open());
    std::vector<std::int64_t> errorTimes;
    RunUnanswered(link, clock, owner, errorTimes);
    EXPECT_EQ(Times(link.Writes()), (std::vector<std::int64_t>{0, 100, 200, 300}));
    // Unlike USB, the network link reports at the fourth time-out, so each cycle is 4 T.
    EXPECT_EQ(errorTimes, (std::vector<std::int64_t>{400, 800}));
    // The writes reach the transport on the GUI thread, in order.
    EXPECT_EQ(transport->written, std::vector<ByteVector>(4, Frame(7, 0x12)));
}

TEST(LinkWorker, SerialReportsAtFourTimeoutsAndAGraceResendAddsOne)
{
    // Each pass builds its own fixture, owner and clock, so the grace setting is the only
    // difference.
    for (int grace : {0, 1}) {
        SerialFixture serial;
        RecordingOwner owner;
        ManualClock clock;
        Recording<LComm> link(owner);
        link.SetClock(clock);
        ASSERT_TRUE(link.Open(7));
        link.SetGraceResends(grace);
        std::vector<std::int64_t> errorTimes;
        RunUnanswered(link, clock, owner, errorTimes);
        if (grace == 0) {
            EXPECT_EQ(Times(link.Writes()), (std::vector<std::int64_t>{0, 100, 200, 300}));
            EXPECT_EQ(errorTimes.front(), 400);
        } else {
            EXPECT_EQ(Times(link.Writes()), (std::vector<std::int64_t>{0, 100, 200, 300, 400}));
            EXPECT_EQ(errorTimes.front(), 500);
        }
        // With one grace resend there is a fifth write at 400, the first report moves to 500 and
        // the sim hears five requests.
        EXPECT_TRUE(waitUntil([&] { return serial.sim.RequestCount(0x12) == 4 + grace; }));
    }
}

// The disconnect is said once: a link left open after it (a message is shown
// before the link is dropped) never writes it again, on any link kind, while
// its time-outs still count toward error 0 as those of any unanswered frame.
TEST(LinkWorker, NoLinkKindWritesTheDisconnectAgain)
{
    // The disconnect frame: written once at 0, while its time-outs still bring error 0 at the same
    // times as any unanswered frame on that link kind.
    const ByteVector disconnect = Frame(7, 0x11);
    const auto expectOnce = [&](auto& link, ManualClock& clock, RecordingOwner& owner, std::int64_t firstErrorMs) {
        std::vector<std::int64_t> errorTimes;
        RunUnanswered(link, clock, owner, errorTimes, disconnect);
        const std::vector<Write> writes = link.Writes();
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].atMs, 0);
        EXPECT_EQ(writes[0].bytes, disconnect);
        ASSERT_EQ(errorTimes.size(), 2u);
        EXPECT_EQ(errorTimes.front(), firstErrorMs);
        EXPECT_EQ(owner.errors[0], std::make_pair(0, std::uint8_t(7)));
    };
    {
        SCOPED_TRACE("USB");
        RecordingOwner owner;
        SimUnit sim;
        sim.SetFaults({.silent = true});
        ManualClock clock;
        Recording<LUsb> link(owner, sim.Hid());
        link.SetClock(clock);
        ASSERT_TRUE(link.Open());
        // 8 T for USB, 4 T for network and (4 + grace) T for serial, as in the tests above.
        expectOnce(link, clock, owner, 8 * kT);
    }
    {
        SCOPED_TRACE("network");
        RecordingOwner owner;
        auto transport = std::make_shared<RecordingTransport>();
        ManualClock clock;
        Recording<LNet> link(owner, transport);
        link.SetClock(clock);
        ASSERT_TRUE(link.Open());
        expectOnce(link, clock, owner, 4 * kT);
        EXPECT_EQ(transport->written, std::vector<ByteVector>{disconnect});
    }
    for (int grace : {0, 1}) {
        SCOPED_TRACE(grace == 0 ? "serial" : "serial, one grace resend");
        SerialFixture serial;
        RecordingOwner owner;
        ManualClock clock;
        Recording<LComm> link(owner);
        link.SetClock(clock);
        ASSERT_TRUE(link.Open(7));
        link.SetGraceResends(grace);
        expectOnce(link, clock, owner, (4 + grace) * kT);
    }
}

// Send fails before Open, a second Open fails while running, and empty frames or frames over
// kTransmitSize are refused; a frame of exactly kTransmitSize is written whole.
TEST(LinkWorker, SendNeedsARunningLinkAndAFrameThatFits)
{
    RecordingOwner owner;
    auto transport = std::make_shared<RecordingTransport>();
    ManualClock clock;
    Recording<LNet> link(owner, transport);
    link.SetClock(clock);
    EXPECT_FALSE(link.Send(Frame(1, 0x12))); // not running
    ASSERT_TRUE(link.Open());
    EXPECT_FALSE(link.Open());
    EXPECT_FALSE(link.Send(ByteVector(LNet::kTransmitSize + 1, 0x10)));
    EXPECT_FALSE(link.Send(ByteVector{}));
    EXPECT_TRUE(link.Send(ByteVector(LNet::kTransmitSize, 0x10)));
    ASSERT_TRUE(waitUntil([&] { return link.Writes().size() == 1; }));
    EXPECT_EQ(link.Writes()[0].bytes.size(), std::size_t(LNet::kTransmitSize));

    // This serial link keeps its default clock and checks sizes against LComm's own kTransmitSize.
    SerialFixture serial;
    Recording<LComm> comm(owner);
    ASSERT_TRUE(comm.Open(7));
    EXPECT_FALSE(comm.Send(ByteVector(LComm::kTransmitSize + 1, 0x10)));
    EXPECT_TRUE(comm.Send(ByteVector(LComm::kTransmitSize, 0x10)));
}

TEST(LinkWorker, SerialOpenRejectsBadPortsAndSettings)
{
    SerialFixture serial;
    RecordingOwner owner;
    // Port 8 gets a path that cannot be opened, so its case fails at the device; ports 0 and 99
    // get no path here.
    SetSerialPortPath(8, "/nonexistent/tty");
    const struct
    {
        int port, baud, bits, parity, stop;
        bool ok;
    } cases[] = {
        {7, 115200, 8, SerialPort::kNoParity, SerialPort::kOneStopBit, true},
        {0, 115200, 8, 0, 0, false},
        {99, 115200, 8, 0, 0, false},
        {8, 115200, 8, 0, 0, false},
        {7, 1100, 8, 0, 0, false},
        {7, 115200, 9, 0, 0, false},
        {7, 115200, 8, 7, 0, false},
    };
    for (const auto& c : cases) {
        // A new link for each case, so one open's result does not carry into the next.
        LComm link(owner);
        EXPECT_EQ(link.Open(c.port, c.baud, c.bits, c.parity, c.stop), c.ok) << c.port << " " << c.baud;
        if (c.ok) {
            EXPECT_EQ(link.PortBaud(), 115200);
        }
    }
}

TEST(LinkWorker, CloseWaitsForAStuckWorkerAndReportsError5)
{
    RecordingOwner owner;
    auto device = std::make_shared<StuckDevice>();
    std::vector<int> reported;
    {
        StopWatchedUsb link(owner, device);
        // A short stop wait, so Close reaches its error 5 report soon while the write is still
        // held.
        link.SetStopWait(50);
        link.onError = [&](int code) {
            reported.push_back(code);
            // Releasing only inside the hook means the worker can end only after error 5 has been
            // reported; reported must then hold exactly {5}.
            device->Release(); // the transport comes back only after the report
        };
        ASSERT_TRUE(link.Open());
        ASSERT_TRUE(link.Send(Frame(1, 0x12)));
        // Closes only once the worker is stuck inside the write, so Close meets a worker that
        // cannot stop on its own.
        ASSERT_TRUE(waitUntil([&] { return device->Writing(); }));
        link.Close();
        // Close returned only after the worker ended.
        EXPECT_FALSE(link.IsRunning());
    }
    EXPECT_EQ(reported, std::vector<int>{5});
    ASSERT_TRUE(waitUntil([&] { return !owner.errors.empty(); }));
    EXPECT_EQ(owner.errors[0].first, 5);
}

TEST(LinkWorker, SerialHangUpEndsTheWorkerAndCloseThenReportsNothing)
{
    SerialFixture serial;
    RecordingOwner owner;
    LComm link(owner);
    ASSERT_TRUE(link.Open(7));
    // The dropped pty ends the worker by itself with error 1 and unit ID 0; the later Close and
    // event pump add no second report.
    serial.sim.DropConnections();
    ASSERT_TRUE(waitUntil([&] { return !link.IsRunning(); }));
    ASSERT_TRUE(waitUntil([&] { return owner.errors.size() == 1; }));
    EXPECT_EQ(owner.errors[0], std::make_pair(1, std::uint8_t(0)));
    link.Close();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(owner.errors.size(), 1u);
}
