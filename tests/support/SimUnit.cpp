/*
 * Simulates the unit on one background thread. That thread serves a pseudo-terminal, a TCP
 * listener with one client, a UDP socket and an in-process HID device, assembling frames from each
 * and answering them through handlers chosen by command code. Calls from the test change shared
 * settings under m_mutex and then Wake the loop through an eventfd, so it looks at its descriptors
 * again. The unit's settings live in m_state under a separate m_stateMutex, which the handlers
 * lock. A reply is written at once or queued in m_outputs with a due time, and the loop's ppoll
 * sleeps until the earliest due time or new input. Faults, drops, silences and held frames or
 * replies let tests shape what the editor sees, and each request is logged with its read time,
 * reply size and reply time.
 */
#include "support/SimUnit.h"

#include "platform/HidDevice.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pty.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>

namespace testsupport {

namespace {

// Monotonic microseconds: the one clock for read times, due times and service times, so they can
// be compared with each other.
std::int64_t NowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Marks the descriptor -1 whether or not it was open, so a repeated call does nothing.
void CloseFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Input reports are cut and padded to this size; an output report is one byte longer for its
// report ID.
constexpr int kReportSize = 64;
constexpr std::uint8_t kDiscoverCode = 0x16;
constexpr std::uint8_t kGateLevelsCode = 0x41;

} // namespace

// A scheduled write for one connection, due at dueUs on the NowUs clock. request and requestUs
// name the logged request it answers, so its reply time can be stored; SIZE_MAX marks writes such
// as duplicates that answer none.
struct SimUnit::Output
{
    std::int64_t dueUs;
    Via via;
    ByteVector bytes;
    std::size_t request = SIZE_MAX; // index in m_requests of the request answered
    std::int64_t requestUs = 0;
};

// The in-process USB unit: output reports go to the simulated unit's thread,
// its replies come back as 64-byte input reports.
class SimUnit::HidUnit final : public HidDevice
{
public:
    std::uint16_t VendorId() const override { return 0x0168; }
    std::uint16_t ProductId() const override { return 0x0821; }
    int OutputReportLength() const override { return kReportSize + 1; }

    // Copies the sink under the lock and calls it outside, because the sink set by Hid() takes the
    // simulator's m_mutex and wakes its loop. Returns -1 once unplugged or before a sink is set.
    int WriteReport(const std::uint8_t* report, int length) override
    {
        std::function<void(ByteVector)> sink;
        {
            std::lock_guard lock(m_mutex);
            if (m_unplugged || !m_sink)
                return -1;
            sink = m_sink;
        }
        sink(ByteVector(report, report + length));
        return length;
    }

    // Waits for a report or an unplug, with no limit for a negative time-out. Queued reports are
    // still handed out after unplugging, and -1 comes only once the queue is empty. A report
    // longer than capacity is cut to it.
    int ReadReport(std::uint8_t* buffer, int capacity, int timeoutMs) override
    {
        std::unique_lock lock(m_mutex);
        auto ready = [&] { return m_unplugged || !m_input.empty(); };
        if (timeoutMs < 0)
            m_cv.wait(lock, ready);
        else
            m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
        if (!m_input.empty()) {
            const ByteVector report = std::move(m_input.front());
            m_input.pop_front();
            const int n = std::min(capacity, int(report.size()));
            std::memcpy(buffer, report.data(), std::size_t(n));
            return n;
        }
        // 0 means the time-out passed with nothing queued.
        return m_unplugged ? -1 : 0;
    }

    std::string ErrorText() const override { return "device unplugged"; }

    void SetSink(std::function<void(ByteVector)> sink)
    {
        std::lock_guard lock(m_mutex);
        m_sink = std::move(sink);
    }
    // Reports pushed after unplugging are dropped, so a reader then sees -1 and not stale data.
    void PushInput(ByteVector report)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_unplugged)
                return;
            m_input.push_back(std::move(report));
        }
        m_cv.notify_all();
    }
    void Unplug()
    {
        {
            std::lock_guard lock(m_mutex);
            m_unplugged = true;
        }
        m_cv.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<ByteVector> m_input;
    std::function<void(ByteVector)> m_sink;
    bool m_unplugged = false;
};

// The eventfd is non-blocking, so Wake never blocks and the loop's read empties the counter.
SimUnit::SimUnit()
    : m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    // Before AnswerAsTolven88 only codes 0x10 and 0x12 are answered; any other code has no handler
    // and gets no reply.
    m_handlers[0x10] = [](const LCmd&) { return std::vector<SimReply>{{0x10, {}}}; };
    m_handlers[0x12] = [](const LCmd&) { return std::vector<SimReply>{{0x01, {}}}; };
    // Names the slots "Preset 1" upward from byte 2 of each dump, where the 0x29 handler reads
    // names.
    for (int k = 0; k < kSlots; ++k) {
        const std::string name = "Preset " + std::to_string(k + 1);
        std::copy(name.begin(), name.end(), m_state.presets[std::size_t(k)].dump.begin() + 2);
    }
    // The thread starts last, once handlers and state are set, since Loop reads both.
    m_thread = std::thread([this] {
        // Paced replies leave on time, not up to the default 50 us late.
        ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
        Loop();
    });
}

// Detaches the HID sink first and outside m_mutex, so a writer still sending reports no longer
// reaches this object. Then it sets m_quit and wakes the loop, so the loop returns before the
// descriptors it polls are closed.
SimUnit::~SimUnit()
{
    std::shared_ptr<HidUnit> hid;
    {
        std::lock_guard lock(m_mutex);
        hid = m_hid;
    }
    if (hid)
        hid->SetSink(nullptr);
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    Wake();
    m_thread.join();
    // The device can outlive the simulator through shared pointers; unplugging wakes any
    // ReadReport waiting on it.
    if (m_hid)
        m_hid->Unplug();
    CloseFd(m_clientFd);
    CloseFd(m_listenFd);
    CloseFd(m_udpFd);
    CloseFd(m_ptyMaster);
    CloseFd(m_ptySlave);
    CloseFd(m_wakeFd);
}

// Adding to the eventfd counter makes the loop's ppoll return; the write's result is ignored.
void SimUnit::Wake()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] auto n = ::write(m_wakeFd, &one, sizeof one);
}

// Opens a raw 115200-baud pair and returns the slave's path for the editor, or an empty string on
// failure. Any earlier pair is closed and the PTY assembler reset, so no partial frame carries
// over.
std::string SimUnit::OpenPty()
{
    termios raw{};
    ::cfmakeraw(&raw);
    ::cfsetispeed(&raw, B115200);
    ::cfsetospeed(&raw, B115200);
    int master = -1;
    int slave = -1;
    char name[256] = {};
    if (::openpty(&master, &slave, name, &raw, nullptr) != 0)
        return {};
    {
        std::lock_guard lock(m_mutex);
        CloseFd(m_ptyMaster);
        CloseFd(m_ptySlave);
        m_ptyMaster = master;
        m_ptySlave = slave; // held open so the master sees no hang-up between editor opens
        m_assemblers[Via::Pty] = FrameAssembler();
    }
    Wake();
    return name;
}

namespace {

// A socket bound to host:port (0: any free port); -1 on failure.
int BoundSocket(int type, const std::string& host, std::uint16_t port, std::uint16_t& boundPort)
{
    const int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // SO_REUSEADDR lets a test bind a port again soon after it was released.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    socklen_t len = sizeof addr;
    // Any failing step closes the socket. getsockname reads back the port the kernel picked when 0
    // was asked.
    if (::inet_pton(AF_INET, host.c_str(), &addr.sin_addr) != 1
        || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || (type == SOCK_STREAM && ::listen(fd, 4) != 0)
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        return -1;
    }
    boundPort = ntohs(addr.sin_port);
    return fd;
}

} // namespace

// Replaces any earlier listener. A client accepted before stays until a new accept or a drop; the
// port actually bound is kept in m_tcpPort.
bool SimUnit::ListenTcp(std::uint16_t port, const std::string& host)
{
    std::uint16_t bound = 0;
    const int fd = BoundSocket(SOCK_STREAM, host, port, bound);
    if (fd < 0)
        return false;
    {
        std::lock_guard lock(m_mutex);
        CloseFd(m_listenFd);
        m_listenFd = fd;
        m_tcpPort = bound;
    }
    Wake();
    return true;
}

// Replaces any earlier UDP socket; replies go to whoever sent the last datagram.
bool SimUnit::BindUdp(std::uint16_t port, const std::string& host)
{
    std::uint16_t bound = 0;
    const int fd = BoundSocket(SOCK_DGRAM, host, port, bound);
    if (fd < 0)
        return false;
    {
        std::lock_guard lock(m_mutex);
        CloseFd(m_udpFd);
        m_udpFd = fd;
        m_udpPort = bound;
    }
    Wake();
    return true;
}

// Creates the device on the first call and returns the same one until a drop resets it. The sink
// queues each output report in m_hidIn and wakes the loop, so frames are handled on the
// simulator's thread, not the writer's.
std::shared_ptr<HidDevice> SimUnit::Hid()
{
    std::lock_guard lock(m_mutex);
    if (!m_hid) {
        m_hid = std::make_shared<HidUnit>();
        m_hid->SetSink([this](ByteVector report) {
            {
                std::lock_guard inner(m_mutex);
                m_hidIn.push_back(std::move(report));
            }
            Wake();
        });
    }
    return m_hid;
}

// Only sets the flag; the loop closes the client, the PTY and the HID device on its next pass, and
// DropPending reports it until then.
void SimUnit::DropConnections()
{
    {
        std::lock_guard lock(m_mutex);
        m_drop = true;
    }
    Wake();
}

void SimUnit::SetUnitId(std::uint8_t id)
{
    std::lock_guard lock(m_mutex);
    m_unitId = id;
}

std::uint8_t SimUnit::UnitId() const
{
    std::lock_guard lock(m_mutex);
    return m_unitId;
}

// An empty handler removes the code, so its requests go unanswered.
void SimUnit::SetHandler(std::uint8_t code, Handler handler)
{
    std::lock_guard lock(m_mutex);
    if (handler)
        m_handlers[code] = std::move(handler);
    else
        m_handlers.erase(code);
}

// Installs the full set of handlers. A non-zero lockFlag starts the unit locked, while zero leaves
// the lock as the state holds it. A test can replace any of them afterwards with SetHandler.
void SimUnit::AnswerAsTolven88(const std::string& identity, std::uint8_t lockFlag)
{
    if (lockFlag != 0) {
        std::lock_guard lock(m_stateMutex);
        m_state.locked = true;
    }
    const ByteVector text(identity.begin(), identity.end());
    SetHandler(0x13, [text](const LCmd&) { return std::vector<SimReply>{{0x13, text}}; });
    AnswerTheLoadingChain();
    AnswerPresetsAndFiles();
    // Level meters: whatever the state holds.
    SetHandler(0x42, [this](const LCmd&) {
        std::lock_guard lock(m_stateMutex);
        return std::vector<SimReply>{{0x42, m_state.inputLevels}};
    });
    SetHandler(0x43, [this](const LCmd&) {
        std::lock_guard lock(m_stateMutex);
        return std::vector<SimReply>{{0x43, m_state.outputLevels}};
    });
    // Discovery: any answer puts the unit into the editor's address list.
    SetHandler(0x16, [](const LCmd&) { return std::vector<SimReply>{{0x16, {}}}; });
    SetHandler(0xB8, [](const LCmd&) { return std::vector<SimReply>{{0x01, {}}}; });
    // A new unit ID holds from the next reply on.
    SetHandler(0xBB, [this](const LCmd& request) {
        // An empty payload or an ID outside 1-250 is ignored but still acknowledged.
        if (!request.GetPayload().empty() && request.GetPayload()[0] >= 1 && request.GetPayload()[0] <= 250)
            SetUnitId(request.GetPayload()[0]);
        return std::vector<SimReply>{{0x01, {}}};
    });
}

namespace {

// Payload byte i, or 0 past the end, so the handlers read short requests without checking sizes
// themselves.
std::uint8_t Arg(const LCmd& request, std::size_t i)
{
    return i < request.GetPayload().size() ? request.GetPayload()[i] : 0;
}

std::vector<SimReply> Ack()
{
    return {{0x01, {}}};
}

// The output records of the image: outputs 1-8 (channels 26-33) of 118
// bytes from 1358, Dante outputs (34-41) of 86 bytes from 2302; each holds
// its 32-bit source mask at 8 and 26 levels of 16 bits from 12.
int OutputRecord(int channel)
{
    if (channel >= 26 && channel <= 33)
        return 1358 + 118 * (channel - 26);
    // Dante output 36 starts at 2302 + 86 * 2 = 2474.
    if (channel >= 34 && channel <= 41)
        return 2302 + 86 * (channel - 34);
    return -1;
}

// Start and size of a channel's record (0-41) in the image; -1 outside.
std::pair<int, int> ChannelRecord(int channel)
{
    // Inputs take 64 bytes each from 64, Dante inputs 12 from 1088; channel 3 gives {256, 64}.
    if (channel >= 0 && channel < 16)
        return {64 + 64 * channel, 64};
    if (channel >= 16 && channel < 24)
        return {1088 + 12 * (channel - 16), 12};
    if (channel == 24)
        return {1184, 112};
    if (channel == 25)
        return {1296, 62};
    if (channel >= 26 && channel < 34)
        return {OutputRecord(channel), 118};
    if (channel >= 34 && channel < 42)
        return {OutputRecord(channel), 86};
    return {-1, 0};
}

// Only outputs and Dante outputs have a matrix mask, 8 bytes into their record.
int MatrixMaskOffset(int channel)
{
    const int record = OutputRecord(channel);
    return record < 0 ? -1 : record + 8;
}

// Band 0-4 of an input, the Aux, the Eff or an output: gain u16, frequency
// u16, Q, type.
int PeqBandOffset(int channel, int band)
{
    // Dante inputs and outputs have no bands and fall through to -1.
    if (band < 0 || band > 4)
        return -1;
    int at = -1;
    if (channel >= 0 && channel <= 15)
        at = 64 + 64 * channel + 20;
    else if (channel == 24)
        at = 1184 + 66;
    else if (channel == 25)
        at = 1296 + 14;
    else if (channel >= 26 && channel <= 33)
        at = OutputRecord(channel) + 72;
    // Each band takes 6 bytes: input 2, band 3 is at 64 + 128 + 20 + 18 = 230.
    return at < 0 ? -1 : at + 6 * band;
}

// Where a channel's link word and gain stand: inputs 1-16 (64-byte records
// from 64), outputs 1-8 (118-byte records from 1358); the gain also for the
// Dante channels, the Aux and the Eff bus. -1 for none.
int LinkOffset(int channel)
{
    // The link word is the last two bytes of the record: input 0 at 126, output 26 at 1474.
    if (channel >= 0 && channel < 16)
        return 64 + 64 * channel + 62;
    if (channel >= 26 && channel < 34)
        return 1358 + 118 * (channel - 26) + 116;
    return -1;
}

// Input 1's gain is at 64 + 64 + 58 = 186.
int GainOffset(int channel)
{
    if (channel >= 0 && channel < 16)
        return 64 + 64 * channel + 58;
    if (channel >= 16 && channel < 24)
        return 1088 + 12 * (channel - 16) + 8;
    if (channel == 24)
        return 1184 + 110;
    if (channel == 25)
        return 1296 + 60;
    if (channel >= 26 && channel < 34)
        return 1358 + 118 * (channel - 26) + 110;
    if (channel >= 34 && channel < 42)
        return 2302 + 86 * (channel - 34) + 80;
    return -1;
}

// The channels a linked edit of one channel reaches in the unit: the group
// of the lowest channel of its side whose word holds the channel's bit, or
// the channel alone.
template <class Image>
std::vector<int> LinkTargets(const Image& image, int channel)
{
    // Link words are little-endian; a channel without one reads as 0.
    const auto word = [&image](int c) {
        const int at = LinkOffset(c);
        return at < 0 ? 0 : image[std::size_t(at)] | image[std::size_t(at) + 1] << 8;
    };
    if (LinkOffset(channel) < 0)
        return {channel};
    // Inputs count from 0 and outputs from 26, so bit k of a word is channel first + k: output 28
    // is bit 2.
    const int first = channel < 16 ? 0 : 26;
    const int bit = 1 << (channel - first);
    // The scan goes from the side's first channel up to the channel itself, so the lowest word
    // holding its bit wins. Example: if input 0's word is 0x0006, an edit of input 2 finds bit 2
    // there and returns {1, 2}.
    for (int m = first; m <= channel; ++m) {
        if ((word(m) & bit) == 0)
            continue;
        std::vector<int> targets;
        for (int r = 0; r < (first == 0 ? 16 : 8); ++r)
            if ((word(m) >> r & 1) != 0)
                targets.push_back(first + r);
        return targets;
    }
    // No word up to its own holds the bit, so only the channel is touched.
    return {channel};
}

// Both lie inside the Aux record at 1184: the 10-byte automix block and two bytes per input
// weight.
constexpr int kAutoMixOffset = 1184 + 46, kAutoMixWeights = 1184 + 14;

// 26 sources of two bytes from 12 into an output record: output 26, source 3 is at 1358 + 12 + 6 =
// 1376.
int MixLevelOffset(int channel, int source)
{
    const int record = OutputRecord(channel);
    return record < 0 || source < 0 || source >= 26 ? -1 : record + 12 + 2 * source;
}

// A strip's polarity word: inputs (64-byte records from 64), Dante inputs
// (12 from 1088), outputs and Dante outputs; Aux and Eff have none.
int PolarityOffset(int channel)
{
    if (channel >= 0 && channel <= 15)
        return 64 + 64 * channel + 60;
    if (channel >= 16 && channel <= 23)
        return 1088 + 12 * (channel - 16) + 10;
    const int record = OutputRecord(channel);
    if (record < 0)
        return -1;
    // Outputs keep the word at 112 of their record, Dante outputs at 82.
    return record + (channel <= 33 ? 112 : 82);
}

// The mute words from 2990: inputs, Dante inputs, outputs, Dante outputs (a
// bit per channel), then Aux and Eff (the whole word).
struct MuteBit
{
    int at = -1;
    int bit = -1;
};
// Aux and Eff get bit -1, which the 0x35 handler takes as replacing the whole word.
MuteBit MuteBitOf(int channel)
{
    if (channel >= 0 && channel <= 15)
        return {2990, channel};
    if (channel >= 16 && channel <= 23)
        return {2992, channel - 16};
    if (channel >= 26 && channel <= 33)
        return {2994, channel - 26};
    if (channel >= 34 && channel <= 41)
        return {2996, channel - 34};
    if (channel == 24)
        return {2998, -1};
    if (channel == 25)
        return {3000, -1};
    return {};
}

// A channel's band-bypass word (a bit per band) and the EQ-bypass words
// (a bit per input from 3070, per output 1-8 from 3072); -1 for none.
int BandBypassOffset(int channel)
{
    // Input 5's word is at 3002 + 10 = 3012.
    if (channel >= 0 && channel <= 15)
        return 3002 + 2 * channel;
    if (channel >= 26 && channel <= 33)
        return 3034 + 2 * (channel - 26);
    if (channel == 24)
        return 3050;
    if (channel == 25)
        return 3052;
    return -1;
}

MuteBit EqBypassBitOf(int channel)
{
    if (channel >= 0 && channel <= 15)
        return {3070, channel};
    if (channel >= 26 && channel <= 33)
        return {3072, channel - 26};
    return {};
}

// Sets or clears one bit of a little-endian word. A missing word or a bit outside 0-15 changes
// nothing, so a band number from a request cannot reach past the word.
template <class Image>
void SetMaskBit(Image& image, MuteBit where, bool on)
{
    if (where.at < 0 || where.bit < 0 || where.bit > 15)
        return;
    std::uint16_t word = std::uint16_t(image[std::size_t(where.at)] | image[std::size_t(where.at) + 1] << 8);
    word = on ? std::uint16_t(word | 1u << where.bit) : std::uint16_t(word & ~(1u << where.bit));
    image[std::size_t(where.at)] = std::uint8_t(word & 0xFF);
    image[std::size_t(where.at) + 1] = std::uint8_t(word >> 8);
}


// The compressor record (four words): Aux at 1184 + 96, outputs at 102 and
// Dante outputs at 72 of their records.
int CompOffset(int channel)
{
    // Output 27 is at 1358 + 118 + 102 = 1578.
    if (channel == 24)
        return 1184 + 96;
    const int record = OutputRecord(channel);
    if (record < 0)
        return -1;
    return record + (channel <= 33 ? 102 : 72);
}

// Block n of a dump: its index, then up to 50 bytes from 50n.
ByteVector DumpBlock(const std::uint8_t* dump, int size, int block)
{
    // A block past the end carries only its index: with size 120, block 2 gets bytes 100-119 and
    // block 3 nothing more.
    ByteVector data{std::uint8_t(block)};
    const int from = 50 * block;
    const int count = std::clamp(size - from, 0, 50);
    data.insert(data.end(), dump + std::min(from, size), dump + std::min(from, size) + count);
    return data;
}

} // namespace

// The lock, the loading chain and the level meters.
void SimUnit::AnswerTheLoadingChain()
{
    SetHandler(0x2C, [this](const LCmd&) {
        std::lock_guard lock(m_stateMutex);
        // Six reply bytes, the last holding the lock state.
        return std::vector<SimReply>{{0x2C, {0x00, 0x00, 0x00, 0x00, 0x00, std::uint8_t(m_state.locked ? 1 : 0)}}};
    });
    SetHandler(0x2D, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        const auto& p = request.GetPayload();
        // The typed text starts after the first payload byte.
        const std::string typed(p.begin() + std::min<std::size_t>(1, p.size()), p.end());
        std::string wanted = m_state.password;
        wanted.resize(4, '\0');
        // The first four typed bytes must equal the password padded with zeros to four; an empty
        // password unlocks anything. So a stored "12" matches only if the request carries two zero
        // bytes after it.
        const bool ok = m_state.password.empty() || typed.substr(0, 4) == wanted;
        if (ok)
            m_state.locked = false;
        return std::vector<SimReply>{{0x2D, {0x00, std::uint8_t(ok ? 1 : 0)}}};
    });
    SetHandler(0x2F, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        const auto& p = request.GetPayload();
        // Up to four payload bytes become the password, and setting it locks the unit.
        m_state.password.assign(p.begin(), p.begin() + std::min<std::size_t>(4, p.size()));
        m_state.locked = true;
        return Ack();
    });
    SetHandler(0x22, [this](const LCmd&) {
        std::lock_guard lock(m_stateMutex);
        // One byte per slot: 0xFF stored, 0x00 empty.
        ByteVector flags;
        for (const Slot& slot : m_state.presets)
            flags.push_back(slot.stored ? 0xFF : 0x00);
        return std::vector<SimReply>{{0x22, flags}};
    });
    SetHandler(0x14, [this](const LCmd&) {
        std::lock_guard lock(m_stateMutex);
        return std::vector<SimReply>{{0x14, {m_state.presetNumber}}};
    });
    SetHandler(0xB0, [this](const LCmd&) {
        std::lock_guard lock(m_stateMutex);
        return std::vector<SimReply>{{0xB0, ByteVector(m_state.ip.begin(), m_state.ip.end())}};
    });
    // Name of slot index i: bytes 2-15 of the slot's stored dump.
    SetHandler(0x29, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        const std::uint8_t i = Arg(request, 0);
        ByteVector name{i};
        // An index past the slots is answered with a name of zeros.
        if (i < kSlots) {
            const auto& dump = m_state.presets[i].dump;
            name.insert(name.end(), dump.begin() + 2, dump.begin() + 2 + kNameSize);
        } else {
            name.resize(1 + kNameSize, 0);
        }
        return std::vector<SimReply>{{0x29, name}};
    });
    SetHandler(0x6C, [this](const LCmd&) {
        std::lock_guard lock(m_stateMutex);
        // The image bytes before the dump part.
        return std::vector<SimReply>{{0x6C, ByteVector(m_state.image.begin(), m_state.image.begin() + kDumpFirst)}};
    });
    SetHandler(0x27, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        // Code 0x27 is answered under code 0x24 with one block of the current image's dump part.
        return std::vector<SimReply>{{0x24, DumpBlock(m_state.image.data() + kDumpFirst, kDumpSize, Arg(request, 0))}};
    });
}

// Store, recall, factory reset, copy, the preset-file stream, upload and
// download.
void SimUnit::AnswerPresetsAndFiles()
{
    // Recall: F00 is the factory image; a user slot its stored dump, the
    // group records staying.
    SetHandler(0x20, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        const int n = Arg(request, 0);
        // n of 0 restores the factory dump part and keeps the bytes before kDumpFirst. A slot that
        // is not stored leaves the image alone but still becomes current, and n above kSlots
        // changes nothing.
        if (n == 0) {
            std::copy(m_factoryImage.begin() + kDumpFirst, m_factoryImage.end(), m_state.image.begin() + kDumpFirst);
        } else if (n <= kSlots && m_state.presets[std::size_t(n - 1)].stored) {
            const auto& dump = m_state.presets[std::size_t(n - 1)].dump;
            std::copy(dump.begin(), dump.end(), m_state.image.begin() + kDumpFirst);
        }
        if (n <= kSlots)
            m_state.presetNumber = std::uint8_t(n);
        return Ack();
    });
    SetHandler(0x26, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        const auto& p = request.GetPayload();
        // Up to kNameSize bytes land at image byte 50; a shorter name leaves the tail of the old
        // one.
        std::copy_n(p.begin(), std::min<std::size_t>(kNameSize, p.size()), m_state.image.begin() + 50);
        return Ack();
    });
    SetHandler(0x21, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        const int n = Arg(request, 0);
        // Slot n counts from 1. The copy's first byte becomes 0xFF, the marker the download
        // handler reads as stored, and n becomes current; any other n is acknowledged without
        // effect.
        if (n >= 1 && n <= kSlots) {
            Slot& slot = m_state.presets[std::size_t(n - 1)];
            std::copy(m_state.image.begin() + kDumpFirst, m_state.image.end(), slot.dump.begin());
            slot.dump[0] = 0xFF;
            slot.stored = true;
            m_state.presetNumber = std::uint8_t(n);
        }
        return Ack();
    });
    SetHandler(0x23, [this](const LCmd&) {
        std::lock_guard lock(m_stateMutex);
        // Clears every slot, names included, and counts the reset in factoryResets for tests to
        // check.
        m_state.image = m_factoryImage;
        m_state.presets = {};
        m_state.presetNumber = 0;
        ++m_state.factoryResets;
        return Ack();
    });
    SetHandler(0x04, [this](const LCmd&) {
        std::lock_guard lock(m_stateMutex);
        // Counts restarts in the state; nothing else is reset.
        ++m_state.restarts;
        return Ack();
    });
    // Upload: the dump of one slot is asked for, then read block by block.
    SetHandler(0x24, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        const int n = Arg(request, 0);
        // The slot's dump is copied to m_dumpOut, or zeros for an out-of-range slot. 0x28 reads
        // blocks from that copy, so later edits of the slot do not change an upload under way.
        m_dumpOut.fill(0);
        if (n >= 1 && n <= kSlots)
            std::copy(m_state.presets[std::size_t(n - 1)].dump.begin(), m_state.presets[std::size_t(n - 1)].dump.end(),
                      m_dumpOut.begin());
        return Ack();
    });
    SetHandler(0x28, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        return std::vector<SimReply>{{0x28, DumpBlock(m_dumpOut.data(), kDumpSize, Arg(request, 0))}};
    });
    SetHandler(0x19, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        // A 16-bit little-endian address; the read stops at the end of deviceInfo, so a read past
        // it returns fewer bytes.
        const int address = Arg(request, 0) | Arg(request, 1) << 8;
        const int count = Arg(request, 2);
        ByteVector data;
        for (int i = address; i < address + count && i < kDeviceInfoSize; ++i)
            data.push_back(m_state.deviceInfo[std::size_t(i)]);
        return std::vector<SimReply>{{0x19, data}};
    });
    SetHandler(0x1A, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        const auto& p = request.GetPayload();
        const int address = Arg(request, 0) | Arg(request, 1) << 8;
        // Data starts at payload byte 3, after the address and one more byte; bytes beyond
        // deviceInfo are dropped.
        for (std::size_t k = 3; k < p.size() && address + int(k - 3) < kDeviceInfoSize; ++k)
            m_state.deviceInfo[std::size_t(address) + k - 3] = p[k];
        return Ack();
    });
    // Download: block b of slot s carries dump bytes 50b on; block 60 ends
    // the slot, which then counts as stored when its marker says so.
    SetHandler(0x25, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        const auto& p = request.GetPayload();
        const int block = Arg(request, 0);
        const int s = Arg(request, 1);
        // A slot past kSlots or a block past 60 is answered but not stored; the reply echoes the
        // block number.
        if (s < kSlots && block <= 60) {
            Slot& slot = m_state.presets[std::size_t(s)];
            for (std::size_t k = 2; k < p.size() && 50 * block + int(k - 2) < kDumpSize; ++k)
                slot.dump[std::size_t(50 * block) + k - 2] = p[k];
            // Only block 60 settles stored, from the 0xFF marker that block 0 wrote into dump byte
            // 0.
            if (block == 60)
                slot.stored = slot.dump[0] == 0xFF;
        }
        return std::vector<SimReply>{{0x25, {std::uint8_t(block)}}};
    });
    // Every command of a preset-file stream, the copy and the begin command
    // are acknowledged; the end command gets its own reply.
    for (const std::uint8_t code : {0x2A, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x38, 0x3B, 0x3D, 0x3E, 0x47,
                                    0x55, 0x56, 0x57, 0x5A, 0x5B, 0x5C, 0x5D, 0x60, 0x61, 0x62, 0x63, 0x64, 0x68})
        SetHandler(code, [](const LCmd&) { return Ack(); });
    // Link words are kept; a gain reaches the channel's whole link group, as
    // the unit applies it (the master is the lowest channel of its side
    // whose word holds the channel's bit).
    SetHandler(0x3B, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        // This and the handlers below replace the plain acknowledgement just set for the listed
        // codes they set again. A request with fewer than five payload bytes is acknowledged
        // without storing.
        const int at = LinkOffset(Arg(request, 0));
        if (at >= 0 && request.GetPayload().size() >= 5) {
            m_state.image[std::size_t(at)] = Arg(request, 1);
            m_state.image[std::size_t(at) + 1] = Arg(request, 2);
        }
        return Ack();
    });
    SetHandler(0x34, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        if (request.GetPayload().size() < 3)
            return Ack();
        // The gain goes into every member's gain word. Example: with input 0's word at 0x0006, a
        // gain sent for input 1 lands at 186 and 250, the gains of inputs 1 and 2.
        const std::vector<int> targets = LinkTargets(m_state.image, Arg(request, 0));
        for (const int c : targets)
            if (const int at = GainOffset(c); at >= 0) {
                m_state.image[std::size_t(at)] = Arg(request, 1);
                m_state.image[std::size_t(at) + 1] = Arg(request, 2);
            }
        return Ack();
    });
    // The automix block (10 bytes) and each input's automix weight.
    SetHandler(0x5A, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        const auto& p = request.GetPayload();
        // At most 10 bytes are written; a shorter payload leaves the rest of the block as it was.
        for (std::size_t k = 0; k < p.size() && k < 10; ++k)
            m_state.image[std::size_t(kAutoMixOffset) + k] = p[k];
        return Ack();
    });
    SetHandler(0x47, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        const int input = Arg(request, 0);
        // Only inputs 0-15 have a weight.
        if (input < 16 && request.GetPayload().size() >= 3) {
            m_state.image[std::size_t(kAutoMixWeights + 2 * input)] = Arg(request, 1);
            m_state.image[std::size_t(kAutoMixWeights + 2 * input) + 1] = Arg(request, 2);
        }
        return Ack();
    });
    // The matrix: a source mask per output (channel, u32) and a level per
    // output and source (output, source, u16), kept in the image.
    SetHandler(0x3A, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        // The four mask bytes are kept as sent, little-endian, as MatrixMask reads them back.
        const int at = MatrixMaskOffset(Arg(request, 0));
        if (at >= 0 && request.GetPayload().size() >= 5)
            for (std::size_t k = 0; k < 4; ++k)
                m_state.image[std::size_t(at) + k] = Arg(request, 1 + k);
        return Ack();
    });
    // A PEQ band (channel, band, gain u16, frequency u16, Q, type, bypass)
    // lands in the band's record.
    SetHandler(0x33, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        // The six band bytes follow channel and band, and payload byte 8 sets the band's bit in
        // the bypass word. Dante channels have no band offset and are only acknowledged.
        const int at = PeqBandOffset(Arg(request, 0), Arg(request, 1));
        if (at >= 0 && request.GetPayload().size() >= 9) {
            for (std::size_t k = 0; k < 6; ++k)
                m_state.image[std::size_t(at) + k] = Arg(request, 2 + k);
            SetMaskBit(m_state.image, {BandBypassOffset(Arg(request, 0)), Arg(request, 1)}, Arg(request, 8) != 0);
        }
        return Ack();
    });
    // A channel's gate (channel, four words) and the EQ bypass of an input's
    // or output's link group (channel, 0/1).
    SetHandler(0x3E, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        const int channel = Arg(request, 0);
        // Only inputs keep a gate: 8 bytes at 12 into the input record.
        if (channel < 16 && request.GetPayload().size() >= 9)
            for (std::size_t k = 0; k < 8; ++k)
                m_state.image[std::size_t(64 + 64 * channel + 12) + k] = Arg(request, 1 + k);
        return Ack();
    });
    SetHandler(0x3C, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        // The bypass follows the channel's link group. Channels without an EQ-bypass bit, Aux, Eff
        // and Dante, are left as they are.
        if (request.GetPayload().size() >= 2)
            for (const int c : LinkTargets(m_state.image, Arg(request, 0)))
                SetMaskBit(m_state.image, EqBypassBitOf(c), Arg(request, 1) != 0);
        return Ack();
    });
    // Output delays (channel, samples u16) and the delay unit (one byte).
    SetHandler(0x38, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        const int channel = Arg(request, 0);
        const int record = OutputRecord(channel);
        if (record >= 0 && request.GetPayload().size() >= 3) {
            // Outputs keep the delay at 114 of their record, Dante outputs at 84.
            const int at = record + (channel < 34 ? 114 : 84);
            m_state.image[std::size_t(at)] = Arg(request, 1);
            m_state.image[std::size_t(at) + 1] = Arg(request, 2);
        }
        return Ack();
    });
    SetHandler(0x15, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        if (!request.GetPayload().empty()) {
            // The delay unit is stored as a word with a zero high byte.
            m_state.image[3066] = Arg(request, 0);
            m_state.image[3067] = 0;
        }
        return Ack();
    });
    SetHandler(0x65, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        // Needs output, source and a two-byte level; an offset outside the outputs is only
        // acknowledged.
        const int at = MixLevelOffset(Arg(request, 0), Arg(request, 1));
        if (at >= 0 && request.GetPayload().size() >= 4) {
            m_state.image[std::size_t(at)] = Arg(request, 2);
            m_state.image[std::size_t(at) + 1] = Arg(request, 3);
        }
        return Ack();
    });
    // Mute (channel, 0/1) and polarity (channel, 0/1) of a channel strip,
    // kept in the image.
    SetHandler(0x36, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        const int at = PolarityOffset(Arg(request, 0));
        if (at >= 0 && request.GetPayload().size() >= 2) {
            // The polarity byte is stored as sent, with the high byte cleared.
            m_state.image[std::size_t(at)] = Arg(request, 1);
            m_state.image[std::size_t(at) + 1] = 0;
        }
        return Ack();
    });
    SetHandler(0x35, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        const MuteBit mute = MuteBitOf(Arg(request, 0));
        if (mute.at >= 0 && request.GetPayload().size() >= 2) {
            // Aux and Eff take payload byte 1 as the whole word; other channels set or clear their
            // bit. Example: muting input 3 when the word is 0x0001 gives 0x0009.
            std::uint16_t word = std::uint16_t(m_state.image[std::size_t(mute.at)] | m_state.image[std::size_t(mute.at) + 1] << 8);
            if (mute.bit < 0)
                word = Arg(request, 1);
            else if (Arg(request, 1) != 0)
                word = std::uint16_t(word | 1u << mute.bit);
            else
                word = std::uint16_t(word & ~(1u << mute.bit));
            m_state.image[std::size_t(mute.at)] = std::uint8_t(word & 0xFF);
            m_state.image[std::size_t(mute.at) + 1] = std::uint8_t(word >> 8);
        }
        return Ack();
    });
    // Compressors (channel, four words) kept in the image: Aux, outputs and
    // Dante outputs.
    SetHandler(0x30, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        // Eight bytes after the channel: Aux, outputs and Dante outputs only.
        const int at = CompOffset(Arg(request, 0));
        if (at >= 0 && request.GetPayload().size() >= 9)
            for (std::size_t k = 0; k < 8; ++k)
                m_state.image[std::size_t(at) + k] = Arg(request, 1 + k);
        return Ack();
    });
    SetHandler(0x0F, [](const LCmd&) { return std::vector<SimReply>{{0x0F, {}}}; });
    // A channel's name (channel, 8 bytes) and the copy of one input's or one
    // output's settings to another of its kind (source, target), in the image.
    SetHandler(0x3D, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        const auto& p = request.GetPayload();
        // Eight name bytes replace the first eight of the record; a shorter request is
        // acknowledged unchanged.
        const int at = ChannelRecord(Arg(request, 0)).first;
        if (at >= 0 && p.size() >= 9)
            std::copy(p.begin() + 1, p.begin() + 9, m_state.image.begin() + at);
        return Ack();
    });
    SetHandler(0x2A, [this](const LCmd& request) {
        std::lock_guard lock(m_stateMutex);
        const int source = Arg(request, 0), target = Arg(request, 1);
        const auto [from, size] = ChannelRecord(source);
        const auto [to, targetSize] = ChannelRecord(target);
        // Only input to input or output 26-33 to output 26-33 is copied; a copy onto itself or any
        // other pairing is acknowledged unchanged.
        const bool sameKind = (source < 16 && target < 16) || (source >= 26 && source < 34 && target >= 26 && target < 34);
        if (from >= 0 && to >= 0 && sameKind && source != target) {
            // The settings after the name (and, for outputs, the matrix).
            const int first = source < 16 ? 8 : 64;
            const int end = size - 2; // the link word stays
            // Example: input 0 to input 1 copies bytes 72-125 onto 136-189, leaving the name and
            // the link word.
            std::copy(m_state.image.begin() + from + first, m_state.image.begin() + from + end,
                      m_state.image.begin() + to + first);
        }
        return Ack();
    });
}

ByteVector SimUnit::IdleInputLevels()
{
    ByteVector levels(40, 0x80);
    for (std::size_t i = 17; i < 24; ++i)
        levels[i] = i < 19 ? 0xFF : 0x80; // no camera input flagged
    levels[23] = 0;
    return levels;
}

ByteVector SimUnit::IdleOutputLevels()
{
    ByteVector levels(32, 0x80);
    levels[25] = levels[26] = levels[27] = 0;
    // Bytes 28-31 carry this value as a little-endian 32-bit number.
    const std::uint32_t freeMips = 8266;
    for (std::size_t i = 0; i < 4; ++i)
        levels[28 + i] = static_cast<std::uint8_t>(freeMips >> (8 * i));
    return levels;
}

// A copy taken under the state lock; empty for a channel outside 0-41.
ByteVector SimUnit::ChannelRecordBytes(int channel) const
{
    std::lock_guard lock(m_stateMutex);
    const auto [at, size] = ChannelRecord(channel);
    if (at < 0)
        return {};
    return ByteVector(m_state.image.begin() + at, m_state.image.begin() + at + size);
}

std::uint32_t SimUnit::MatrixMask(int channel) const
{
    std::lock_guard lock(m_stateMutex);
    const int at = MatrixMaskOffset(channel);
    if (at < 0)
        return 0;
    std::uint32_t mask = 0;
    // Built from byte 3 down to byte 0, so the stored bytes read as little-endian.
    for (int k = 3; k >= 0; --k)
        mask = (mask << 8) | m_state.image[std::size_t(at + k)];
    return mask;
}

std::uint16_t SimUnit::MixLevel(int channel, int source) const
{
    std::lock_guard lock(m_stateMutex);
    const int at = MixLevelOffset(channel, source);
    if (at < 0)
        return 0;
    return std::uint16_t(m_state.image[std::size_t(at)] | (m_state.image[std::size_t(at) + 1] << 8));
}

SimUnit::State SimUnit::GetState() const
{
    std::lock_guard lock(m_stateMutex);
    return m_state;
}

void SimUnit::SetState(const State& state)
{
    std::lock_guard lock(m_stateMutex);
    m_state = state;
}

void SimUnit::SetFactoryImage(const std::array<std::uint8_t, kImageSize>& image)
{
    std::lock_guard lock(m_stateMutex);
    m_factoryImage = image;
}

// Deterministic for a seed: the same seed gives equal states. Slots 2 and 7 (indices 1 and 6) are
// stored as "Stage" and "Hall <seed>", and preset 2 is current.
SimUnit::State SimUnit::SampleState(std::uint32_t seed)
{
    State state;
    // A linear congruential generator seeded from seed fills the image, the device info and the
    // two stored dumps in turn.
    std::uint32_t x = seed * 2654435761u + 12345u;
    auto next = [&x] {
        x = x * 1103515245u + 12345u;
        return std::uint8_t(x >> 16);
    };
    for (auto& b : state.image)
        b = next();
    // The dump part starts with the same 0xFF pair as a stored slot.
    state.image[kDumpFirst] = 0xFF;
    state.image[kDumpFirst + 1] = 0xFF;
    const std::string current = "Live Show";
    std::fill_n(state.image.begin() + 50, kNameSize, ' ');
    std::copy(current.begin(), current.end(), state.image.begin() + 50);
    for (auto& b : state.deviceInfo)
        b = next();
    for (int k = 0; k < kSlots; ++k) {
        Slot& slot = state.presets[std::size_t(k)];
        const std::string name = "Preset " + std::to_string(k + 1);
        std::copy(name.begin(), name.end(), slot.dump.begin() + 2);
    }
    for (const int k : {1, 6}) {
        Slot& slot = state.presets[std::size_t(k)];
        for (auto& b : slot.dump)
            b = next();
        slot.dump[0] = 0xFF;
        slot.dump[1] = 0xFF;
        const std::string name = k == 1 ? "Stage" : "Hall " + std::to_string(seed);
        std::fill_n(slot.dump.begin() + 2, kNameSize, '\0');
        std::copy(name.begin(), name.end(), slot.dump.begin() + 2);
        slot.stored = true;
    }
    state.presetNumber = 2;
    return state;
}

// 0 or less turns off the wire pacing of PTY replies.
void SimUnit::SetSerialBaud(int baud)
{
    std::lock_guard lock(m_mutex);
    m_serialBaud = baud;
}

// Counting from now, the occurrence-th request with this code makes the loop drop every connection
// instead of answering it: 2 lets the first through and drops at the second.
void SimUnit::DropAt(std::uint8_t code, int occurrence)
{
    std::lock_guard lock(m_mutex);
    m_dropCode = code;
    m_dropCountdown = occurrence;
}

bool SimUnit::DropPending() const
{
    std::lock_guard lock(m_mutex);
    return m_dropCode >= 0 || m_drop;
}

// From the occurrence-th request with this code on, that one included, nothing is answered until
// SetFaults is called again.
void SimUnit::SilenceAt(std::uint8_t code, int occurrence)
{
    std::lock_guard lock(m_mutex);
    m_silenceCode = code;
    m_silenceCountdown = occurrence;
}

bool SimUnit::SilencePending() const
{
    std::lock_guard lock(m_mutex);
    return m_silenceCode >= 0;
}

// While held, frames read are parked unlogged. On release the loop handles them with the release
// time as their read time.
void SimUnit::Hold(bool held)
{
    std::lock_guard lock(m_mutex);
    m_held = held;
    Wake();
}

// While held, handlers still run and requests are logged, but replies wait in m_heldReplies. On
// release they are queued in arrival order.
void SimUnit::HoldReplies(bool held)
{
    std::lock_guard lock(m_mutex);
    m_repliesHeld = held;
    if (held)
        return;
    for (Output& reply : m_heldReplies) {
        // Behind whatever is still to be written on the same connection.
        reply.dueUs = NowUs();
        for (const Output& o : m_outputs)
            if (o.via == reply.via)
                reply.dueUs = std::max(reply.dueUs, o.dueUs + 1);
        m_outputs.push_back(std::move(reply));
    }
    m_heldReplies.clear();
    Wake();
}

// Bytes written on the slave end arrive at the master, where the loop reads them like a frame from
// the editor.
void SimUnit::MarkPty(const ByteVector& frame)
{
    std::lock_guard lock(m_mutex);
    if (m_ptySlave >= 0)
        [[maybe_unused]] auto n = ::write(m_ptySlave, frame.data(), frame.size());
}

// Replaces all faults at once and cancels a pending SilenceAt.
void SimUnit::SetFaults(const Faults& faults)
{
    std::lock_guard lock(m_mutex);
    m_faults = faults;
    m_silenceCode = -1;
}

std::vector<SimUnit::Request> SimUnit::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

int SimUnit::RequestCount() const
{
    std::lock_guard lock(m_mutex);
    return int(m_requests.size());
}

// Byte 5 of a framed request is its code, as HandleFrame reads it; shorter frames count for no
// code.
int SimUnit::RequestCount(std::uint8_t code) const
{
    std::lock_guard lock(m_mutex);
    return int(std::count_if(m_requests.begin(), m_requests.end(),
                             [code](const Request& r) { return r.frame.size() > 5 && r.frame[5] == code; }));
}

// Replies still in flight keep their indexes, but HandleFrame and Loop compare index and read time
// before writing, so a cleared log gets no stale updates.
void SimUnit::ClearRequests()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

// Set only for replies written at once, from read to write.
std::int64_t SimUnit::LastServiceUs() const
{
    std::lock_guard lock(m_mutex);
    return m_lastServiceUs;
}

ByteVector SimUnit::PackReply(std::uint8_t sender, const SimReply& reply)
{
    LCmd cmd(0, reply.code);
    cmd.SetPayload(reply.payload);
    // The frame is packed with ID 0 and then given the sender in byte 2 and zero in byte 3, so the
    // checksum must be redone.
    ByteVector frame = cmd.Pack(LCmd::kFramed);
    frame[2] = sender;
    frame[3] = 0x00;
    std::uint8_t check = 0;
    // The last byte is the XOR of all bytes before it.
    for (std::size_t i = 0; i + 1 < frame.size(); ++i)
        check ^= frame[i];
    frame.back() = check;
    return frame;
}

// Runs on the loop thread. Under m_mutex it logs the request, runs the drop and silence countdowns
// and picks the handler. The handler runs without m_mutex, so it may lock m_stateMutex or call
// SetUnitId. Replies are shaped by the faults copied at that moment and are then written at once
// or scheduled.
void SimUnit::HandleFrame(Via via, const ByteVector& frame, std::int64_t readUs)
{
    Handler handler;
    Faults faults;
    std::uint8_t id;
    std::size_t index = 0;
    bool replyHeld = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_held) {
            m_heldFrames.emplace_back(via, frame);
            return;
        }
        replyHeld = m_repliesHeld;
        m_requests.push_back({readUs, via, frame});
        index = m_requests.size() - 1;
        // The dropped request stays logged but gets no reply.
        if (frame[5] == m_dropCode && --m_dropCountdown == 0) {
            m_dropCode = -1;
            m_drop = true;
            Wake();
            return;
        }
        if (frame[5] == m_silenceCode && --m_silenceCountdown == 0) {
            m_silenceCode = -1;
            m_faults.silent = true;
        }
        const auto it = m_handlers.find(frame[5]);
        if (it != m_handlers.end())
            handler = it->second;
        faults = m_faults;
        id = m_unitId;
    }
    // The request stays logged even when it goes unanswered here.
    if (faults.silent || !handler ||
        std::find(faults.unheeded.begin(), faults.unheeded.end(), frame[5]) != faults.unheeded.end())
        return;
    // A unit answers the datagram copies of the TCP frames only when told to.
    if (via == Via::Udp && frame[5] != kDiscoverCode && !faults.answerUdpCopies)
        return;
    // otherId lets replies claim another sender ID than the unit's.
    const std::uint8_t sender = faults.otherId >= 0 ? std::uint8_t(faults.otherId) : id;
    std::vector<ByteVector> pieces;
    ByteVector all;
    // A USB report carries one frame from its first byte: there every piece
    // (garbage, an empty frame, a reply) is a report of its own.
    const auto append = [&](const ByteVector& piece) {
        all.insert(all.end(), piece.begin(), piece.end());
        // Example: a 20-byte reply fills one 64-byte report; 3 garbage bytes in front take a
        // report of their own.
        if (via == Via::Hid && all.size() % kReportSize != 0)
            all.resize(all.size() + kReportSize - all.size() % kReportSize, 0);
    };
    std::vector<SimReply> replies = handler(LCmd(frame, LCmd::kFramed));
    // The gate levels reply goes in front only when the handler answered at all.
    if (!replies.empty() && std::find(faults.gateLevelsBefore.begin(), faults.gateLevelsBefore.end(), frame[5]) !=
                                faults.gateLevelsBefore.end()) {
        std::lock_guard lock(m_stateMutex);
        replies.insert(replies.begin(), SimReply{kGateLevelsCode, m_state.gateLevels});
    }
    for (const SimReply& reply : replies) {
        const ByteVector packed = PackReply(sender, reply);
        // With twice, each reply goes out two times, each copy with its own garbage and empty
        // frame in front.
        for (int copy = 0; copy < (faults.twice ? 2 : 1); ++copy) {
            if (!faults.garbage.empty())
                append(faults.garbage);
            if (faults.zeroLength)
                append({0x10, 0x02, sender, 0x00, 0x00, 0x10, 0x03, 0x00});
            append(packed);
        }
    }
    std::int64_t wireDueUs = 0;
    {
        std::lock_guard lock(m_mutex);
        // The request is still the one recorded unless the list was cleared meanwhile.
        if (index < m_requests.size() && m_requests[index].atUs == readUs)
            m_requests[index].replyBytes = all.size();
        // A held reply is queued with due time 0; HoldReplies sets its time on release.
        if (replyHeld) {
            if (!all.empty())
                m_heldReplies.push_back({0, via, all, index, readUs});
            return;
        }
    }
    if (via == Via::Pty) {
        std::lock_guard lock(m_mutex);
        const std::int64_t bytes = std::int64_t(frame.size() + all.size());
        // Example: at 9600 baud, a 10-byte request with a 20-byte reply takes 30 * 10 * 1000000 /
        // 9600 = 31250 us. An exchange read meanwhile starts only when the wire is free.
        if (m_serialBaud > 0) {
            // Request and reply one after the other on a wire of this speed.
            wireDueUs = std::max(readUs, m_serialWireFreeUs) + bytes * 10 * 1000000 / m_serialBaud;
            m_serialWireFreeUs = wireDueUs;
        }
    }
    if (all.empty())
        return;
    // At least one part, and at most one part per byte.
    const int parts = std::clamp(faults.splitParts, 1, int(all.size()));
    std::int64_t startUs = std::max(NowUs(), wireDueUs) + std::int64_t(faults.delayMs) * 1000;
    {
        // One connection is one stream: a reply never overtakes what is still
        // to be written before it.
        std::lock_guard lock(m_mutex);
        for (const Output& o : m_outputs)
            if (o.via == via)
                startUs = std::max(startUs, o.dueUs + 1);
    }
    // Ceiling division: 10 bytes in 3 parts go as 4, 4 and 2, each 2 ms after the one before.
    const std::size_t step = (all.size() + std::size_t(parts) - 1) / std::size_t(parts);
    std::int64_t lastUs = startUs;
    // Written at once only with no splitting, delay or pacing and nothing earlier pending on the
    // connection.
    if (parts == 1 && faults.delayMs == 0 && wireDueUs == 0 && startUs <= NowUs()) {
        Emit(via, all);
        std::lock_guard lock(m_mutex);
        m_lastServiceUs = NowUs() - readUs;
        if (index < m_requests.size() && m_requests[index].atUs == readUs)
            m_requests[index].repliedUs = m_requests[index].dueUs = NowUs();
    } else {
        std::lock_guard lock(m_mutex);
        for (std::size_t at = 0, k = 0; at < all.size(); at += step, ++k) {
            const auto end = all.begin() + std::ptrdiff_t(std::min(all.size(), at + step));
            lastUs = startUs + std::int64_t(k) * 2000;
            m_outputs.push_back({lastUs, via, ByteVector(all.begin() + std::ptrdiff_t(at), end), index, readUs});
        }
    }
    // The copy's parts follow the last original part, 1 ms apart.
    if (faults.duplicate) {
        // The copy is no answer of its own: it does not touch the request's record.
        std::lock_guard lock(m_mutex);
        for (std::size_t at = 0, k = 1; at < all.size(); at += step, ++k) {
            const auto end = all.begin() + std::ptrdiff_t(std::min(all.size(), at + step));
            m_outputs.push_back({lastUs + std::int64_t(k) * 1000, via, ByteVector(all.begin() + std::ptrdiff_t(at), end)});
        }
    }
}

// Write results are ignored, so bytes for a closed or unknown peer are lost. HID bytes go out as
// 64-byte reports, the last padded with zeros.
void SimUnit::Emit(Via via, const ByteVector& bytes)
{
    switch (via) {
    case Via::Pty:
        if (m_ptyMaster >= 0)
            [[maybe_unused]] auto n = ::write(m_ptyMaster, bytes.data(), bytes.size());
        break;
    case Via::Tcp:
        if (m_clientFd >= 0)
            [[maybe_unused]] auto n = ::send(m_clientFd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        break;
    case Via::Udp:
        if (m_udpFd >= 0 && m_udpPeerKnown)
            [[maybe_unused]] auto n = ::sendto(m_udpFd, bytes.data(), bytes.size(), 0,
                                               reinterpret_cast<const sockaddr*>(m_udpPeer.data()),
                                               socklen_t(m_udpPeer.size()));
        break;
    case Via::Hid:
        if (m_hid) {
            for (std::size_t at = 0; at < bytes.size(); at += kReportSize) {
                ByteVector report(kReportSize, 0);
                std::copy(bytes.begin() + std::ptrdiff_t(at),
                          bytes.begin() + std::ptrdiff_t(std::min(bytes.size(), at + kReportSize)), report.begin());
                m_hid->PushInput(std::move(report));
            }
        }
        break;
    }
}

// A datagram's sender becomes the peer for UDP replies. A read of 0 or an error closes a TCP
// client but leaves the PTY and UDP open. All frames of one read share one read time.
void SimUnit::ReadFrom(Via via, int fd)
{
    std::uint8_t buffer[512];
    ssize_t n;
    if (via == Via::Udp) {
        sockaddr_in peer{};
        socklen_t len = sizeof peer;
        n = ::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&peer), &len);
        if (n > 0) {
            m_udpPeer.assign(reinterpret_cast<std::uint8_t*>(&peer), reinterpret_cast<std::uint8_t*>(&peer) + len);
            m_udpPeerKnown = true;
        }
    } else {
        n = ::read(fd, buffer, sizeof buffer);
    }
    if (n <= 0) {
        if (via == Via::Tcp)
            CloseFd(m_clientFd);
        return;
    }
    const std::int64_t readUs = NowUs();
    std::vector<ByteVector> frames;
    FrameAssembler& assembler = m_assemblers[via];
    for (ssize_t i = 0; i < n; ++i)
        assembler.Push(buffer[i], frames);
    for (const ByteVector& frame : frames)
        HandleFrame(via, frame, readUs);
}

// Each pass handles released frames and HID input first, then due writes, and polls only when
// neither happened, so work queued in a pass is seen before sleeping.
void SimUnit::Loop()
{
    for (;;) {
        std::vector<ByteVector> hidIn;
        std::vector<std::pair<Via, ByteVector>> released;
        std::int64_t nextDueUs = -1;
        {
            std::lock_guard lock(m_mutex);
            if (m_quit)
                return;
            // Parked frames stay parked while the hold is on.
            if (!m_held)
                released.swap(m_heldFrames);
            hidIn.swap(m_hidIn);
            for (const Output& o : m_outputs)
                nextDueUs = nextDueUs < 0 ? o.dueUs : std::min(nextDueUs, o.dueUs);
            // Pending until done, under one lock: a device plugged in or a
            // port opened once it is done is never dropped with the old ones.
            if (m_drop) {
                m_drop = false;
                CloseFd(m_clientFd);
                CloseFd(m_ptyMaster);
                CloseFd(m_ptySlave);
                if (m_hid)
                    m_hid->Unplug();
                // Plugged in again, the unit is a new device.
                m_hid.reset();
                m_assemblers[Via::Hid] = FrameAssembler();
            }
        }
        for (const auto& [via, frame] : released)
            HandleFrame(via, frame, NowUs());
        for (const ByteVector& report : hidIn) {
            std::vector<ByteVector> frames;
            FrameAssembler& assembler = m_assemblers[Via::Hid];
            for (std::size_t i = 1; i < report.size(); ++i) // byte 0 is the report ID
                assembler.Push(report[i], frames);
            for (const ByteVector& frame : frames)
                HandleFrame(Via::Hid, frame, NowUs());
        }
        // A late answer just scheduled must bound the wait below.
        if (!hidIn.empty() || !released.empty())
            continue;
        // Scheduled writes that are due.
        std::vector<Output> due;
        {
            std::lock_guard lock(m_mutex);
            const std::int64_t now = NowUs();
            // Not-yet-due writes keep their order at the front; the due ones, sorted by due time
            // with ties in queue order, are written oldest first.
            auto split = std::stable_partition(m_outputs.begin(), m_outputs.end(),
                                               [now](const Output& o) { return o.dueUs > now; });
            due.assign(std::make_move_iterator(split), std::make_move_iterator(m_outputs.end()));
            m_outputs.erase(split, m_outputs.end());
        }
        std::stable_sort(due.begin(), due.end(), [](const Output& a, const Output& b) { return a.dueUs < b.dueUs; });
        for (const Output& o : due) {
            Emit(o.via, o.bytes);
            std::lock_guard lock(m_mutex);
            if (o.request < m_requests.size() && m_requests[o.request].atUs == o.requestUs) {
                m_requests[o.request].repliedUs = NowUs();
                m_requests[o.request].dueUs = o.dueUs;
            }
        }
        if (!due.empty())
            continue;

        // The eventfd plus at most four descriptors.
        pollfd fds[5];
        Via vias[5];
        int count = 0;
        fds[count++] = {m_wakeFd, POLLIN, 0};
        {
            std::lock_guard lock(m_mutex);
            const std::pair<int, Via> watched[] = {
                {m_ptyMaster, Via::Pty}, {m_clientFd, Via::Tcp}, {m_udpFd, Via::Udp}, {m_listenFd, Via::Hid}};
            for (const auto& [fd, via] : watched) {
                if (fd >= 0) {
                    vias[count] = via; // Hid marks the listening socket
                    fds[count++] = {fd, POLLIN, 0};
                }
            }
        }
        // Microsecond time-outs, so a paced reply leaves when it is due.
        timespec timeout{};
        timespec* timeoutPtr = nullptr;
        if (nextDueUs >= 0) {
            // An overdue write gives a zero time-out; with nothing scheduled, only input or Wake
            // ends the wait.
            const std::int64_t waitUs = std::max<std::int64_t>(0, nextDueUs - NowUs());
            timeout.tv_sec = time_t(waitUs / 1000000);
            timeout.tv_nsec = long(waitUs % 1000000) * 1000;
            timeoutPtr = &timeout;
        }
        // A time-out or an interrupted poll starts the next pass, which writes whatever fell due.
        if (::ppoll(fds, nfds_t(count), timeoutPtr, nullptr) <= 0)
            continue;
        if (fds[0].revents) {
            std::uint64_t value;
            // Reading resets the counter, so the next poll does not return at once.
            [[maybe_unused]] auto n = ::read(m_wakeFd, &value, sizeof value);
        }
        for (int i = 1; i < count; ++i) {
            if (!fds[i].revents)
                continue;
            if (vias[i] == Via::Hid) {
                // A new client replaces the old one and gets a fresh assembler, so the old
                // client's half frame never prefixes the new one's bytes.
                const int client = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
                if (client >= 0) {
                    const int on = 1;
                    ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                    std::lock_guard lock(m_mutex);
                    CloseFd(m_clientFd);
                    m_clientFd = client;
                    m_assemblers[Via::Tcp] = FrameAssembler();
                }
            } else if (vias[i] == Via::Pty && (fds[i].revents & (POLLHUP | POLLERR)) && !(fds[i].revents & POLLIN)) {
                continue; // no editor on the other end yet
            } else {
                ReadFrom(vias[i], fds[i].fd);
            }
        }
    }
}

} // namespace testsupport
