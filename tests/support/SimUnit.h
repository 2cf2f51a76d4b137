#pragma once

#include "link/FrameAssembler.h"
#include "link/Lcmd.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HidDevice;

namespace testsupport {

// One reply frame of the simulated unit: its sender byte is the unit's ID.
struct SimReply
{
    std::uint8_t code;
    ByteVector payload;
};

// The unit's side of the frame protocol, over a pty pair (serial), loopback
// TCP and UDP, and an in-process HID device (USB). It runs on its own thread.
// Replies come from a table: request code -> handler; out of the box it
// answers MCS_CONNECT (0x10) with 0x10 and MCS_POLL (0x12) with MCS_ACK (0x01),
// and stays silent on every other code. Faults can be injected at any time.
class SimUnit
{
public:
    enum class Via { Pty, Tcp, Udp, Hid };
    using Handler = std::function<std::vector<SimReply>(const LCmd& request)>;

    struct Faults
    {
        bool silent = false;   // answer nothing
        int delayMs = 0;       // answer this late
        ByteVector garbage{};  // bytes written before each reply frame (over USB: a report of their own)
        int splitParts = 1;    // each reply frame written in this many pieces, 2 ms apart
        int otherId = -1;      // answer with this sender ID instead of the unit's
        bool twice = false;    // answer twice, both frames in one write (over USB: two reports)
        bool zeroLength = false; // a frame with length byte 0 before each reply
        bool duplicate = false;  // answer every request twice, the copy in a write of its own 1 ms later
        bool answerUdpCopies = false; // answer the frames that come as UDP datagrams too, not only discovery
        ByteVector unheeded{};   // request codes heard (recorded) but neither applied nor answered, as if lost
        ByteVector gateLevelsBefore{}; // request codes whose answer follows the gate levels (0x41), sent unasked
    };

    // What the unit holds: its parameter image (group records 0-47, the
    // live dump from 48 on), 20 user preset slots, its device information and
    // its operation lock.
    static constexpr int kImageSize = 3078, kDumpFirst = 48, kDumpSize = 3030, kSlots = 20, kNameSize = 14;
    static constexpr int kDeviceInfoSize = 19;
    struct Slot
    {
        bool stored = false;
        std::array<std::uint8_t, kDumpSize> dump{}; // image layout from byte 48; byte 0 the marker 0xFF
    };
    struct State
    {
        std::array<std::uint8_t, kImageSize> image{};
        std::array<Slot, kSlots> presets{};
        std::array<std::uint8_t, kDeviceInfoSize> deviceInfo{};
        std::uint8_t presetNumber = 0;
        std::array<std::uint8_t, 4> ip{169, 254, 67, 10};
        bool locked = false;
        std::string password;  // empty: any password opens the lock
        int restarts = 0;      // MCU resets taken
        int factoryResets = 0;
        // What it answers the level polls with: 0x42 (40 bytes) and 0x43 (32
        // bytes). Out of the box every level is silent (-128 dB), no limiter
        // works, the Dante card is there and the DSP is idle.
        ByteVector inputLevels = IdleInputLevels();
        ByteVector outputLevels = IdleOutputLevels();
        // The gate levels it sends unasked (0x41, 72 bytes); silent out of the box.
        ByteVector gateLevels = ByteVector(72, 0xFF);
    };
    static ByteVector IdleInputLevels();
    static ByteVector IdleOutputLevels();
    State GetState() const;
    // The image's matrix: an output's source mask (channels 26-41) and the
    // level of one source on it; 0 for channels that have none.
    std::uint32_t MatrixMask(int channel) const;
    std::uint16_t MixLevel(int channel, int source) const;
    // A channel's whole record (0-41; its first 8 bytes are the name); empty
    // for another channel.
    ByteVector ChannelRecordBytes(int channel) const;
    void SetState(const State& state);
    // A recognisable image and device information (seeded), two stored slots
    // (U02, U07) and names; the image is also the factory image.
    static State SampleState(std::uint32_t seed = 1);
    // Image of the factory preset F00 and of a factory reset.
    void SetFactoryImage(const std::array<std::uint8_t, kImageSize>& image);

    // Serial side only: replies come as late as a wire of this speed would
    // carry the request and the reply (10 bits a byte); 0 = at once.
    void SetSerialBaud(int baud);

    struct Request
    {
        std::int64_t atUs; // steady clock
        Via via;
        ByteVector frame;
        std::size_t replyBytes = 0; // bytes of the answer, 0 when none
        std::int64_t dueUs = 0;     // when the answer was due (paced: its wire time)
        std::int64_t repliedUs = 0; // when it was written
    };

    SimUnit();
    ~SimUnit();
    SimUnit(const SimUnit&) = delete;
    SimUnit& operator=(const SimUnit&) = delete;

    // Front ends. OpenPty returns the path the editor opens ("" on failure).
    std::string OpenPty();
    // On host (127.0.0.1 unless given); port 0 picks a free one (see TcpPort/UdpPort).
    bool ListenTcp(std::uint16_t port = 9761, const std::string& host = "127.0.0.1");
    bool BindUdp(std::uint16_t port = 39030, const std::string& host = "127.0.0.1");
    std::uint16_t TcpPort() const { return m_tcpPort; }
    std::uint16_t UdpPort() const { return m_udpPort; }
    // The in-process USB unit (vendor 0x0168, product 0x0821, 65-byte reports).
    std::shared_ptr<HidDevice> Hid();
    // Closes the TCP connection, hangs up the pty and unplugs the HID device.
    void DropConnections();

    void SetUnitId(std::uint8_t id);
    std::uint8_t UnitId() const;
    // Replaces the reply to one request code; an empty handler removes it.
    void SetHandler(std::uint8_t code, Handler handler);
    // The unit's answers for connecting and loading: the identity text
    // (0x13), the lock status with the lock flag in payload byte 5 (0x2C), any
    // password accepted (0x2D), the loading chain (0x22, 0x14, 0xB0, 0x29,
    // 0x6C, 0x27), the level meters, discovery (0x16) and the ID and address
    // set-up.
    static constexpr const char* kIdentity = "ZOLKTOLVEN88 V013 DSP 2016-06-28";
    void AnswerAsTolven88(const std::string& identity = kIdentity, std::uint8_t lockFlag = 0);
    void SetFaults(const Faults& faults);
    // The link is cut (as DropConnections) when the given request arrives for
    // the occurrence-th time from now on; that request gets no answer.
    void DropAt(std::uint8_t code, int occurrence);
    bool DropPending() const;
    // From the occurrence-th arrival of the given request on, that one
    // included, the unit answers nothing (as silent) until SetFaults.
    void SilenceAt(std::uint8_t code, int occurrence);
    bool SilencePending() const;
    // A held unit takes the frames that arrive but neither records, applies
    // nor answers them; let go, it handles them in the order they came, as a
    // unit busy for a while would.
    void Hold(bool held);
    // A unit slow to answer: it takes and records every frame as it comes
    // but keeps its answers back; let go, it writes the answers kept, in the
    // order it made them.
    void HoldReplies(bool held);
    // Writes a frame on the editor's end of the pty, behind every byte the
    // editor wrote there before: once the unit has recorded it, it has heard
    // all of those. A marker for tests.
    void MarkPty(const ByteVector& frame);

    std::vector<Request> Requests() const;
    int RequestCount() const;
    int RequestCount(std::uint8_t code) const;
    void ClearRequests();
    // Time the unit took for the last request it answered at once: from
    // reading its last byte to writing the reply, in microseconds.
    std::int64_t LastServiceUs() const;

    // A reply frame: 10 02 sender 00 L code payload 10 03 xor.
    static ByteVector PackReply(std::uint8_t sender, const SimReply& reply);

private:
    class HidUnit;
    struct Output;

    void Wake();
    void Loop();
    void HandleFrame(Via via, const ByteVector& frame, std::int64_t readUs);
    void Emit(Via via, const ByteVector& bytes);
    void ReadFrom(Via via, int fd);

    void AnswerTheLoadingChain();
    void AnswerPresetsAndFiles();
    // The unit's memory, touched by the handlers (which run unlocked).
    mutable std::mutex m_stateMutex;
    State m_state;
    std::array<std::uint8_t, kImageSize> m_factoryImage{};
    std::array<std::uint8_t, kDumpSize + 50> m_dumpOut{}; // the dump being read by 0x28
    // Serial pacing, under m_mutex.
    int m_serialBaud = 0;
    std::int64_t m_serialWireFreeUs = 0;

    mutable std::mutex m_mutex;
    std::map<std::uint8_t, Handler> m_handlers;
    Faults m_faults;
    std::uint8_t m_unitId = 1;
    std::vector<Request> m_requests;
    std::int64_t m_lastServiceUs = 0;
    std::vector<Output> m_outputs; // scheduled writes
    std::vector<ByteVector> m_hidIn; // reports written by the editor

    int m_wakeFd = -1;
    int m_ptyMaster = -1;
    int m_ptySlave = -1;
    int m_listenFd = -1;
    int m_clientFd = -1;
    int m_udpFd = -1;
    std::uint16_t m_tcpPort = 0;
    std::uint16_t m_udpPort = 0;
    bool m_udpPeerKnown = false;
    std::vector<std::uint8_t> m_udpPeer; // sockaddr_in bytes
    bool m_drop = false;
    int m_dropCode = -1;
    int m_dropCountdown = 0;
    int m_silenceCode = -1;
    int m_silenceCountdown = 0;
    bool m_held = false;
    std::vector<std::pair<Via, ByteVector>> m_heldFrames;
    bool m_repliesHeld = false;
    std::vector<Output> m_heldReplies;
    bool m_quit = false;
    std::shared_ptr<HidUnit> m_hid;
    std::map<Via, FrameAssembler> m_assemblers;
    std::thread m_thread;
};

} // namespace testsupport
