#pragma once

#include "link/Lcmd.h"
#include "platform/PostBox.h"

#include <QString>

#include <cstdint>

// The window messages between a link and its owner. The owner receives them
// as the calls of LinkOwner below; the numbers name them in logs and tests.
constexpr int WM_LINK_BYTE = 0x54F;        // not delivered: the links in use assemble frames
constexpr int WM_LINK_FRAME = 0x550;       // LinkOwner::WMLinkFrame
constexpr int WM_LINK_ERROR = 0x551;       // LinkOwner::WMLinkError
constexpr int WM_LINK_RS232_FRAME = 0x552; // not delivered: the owner ignores it

// The answered request of a reply that arrived while no frame was in flight:
// it answers nothing.
constexpr int kNoAnsweredCommand = -1;
// The answered request of a reply handed over without it (WMLinkFrame): not
// known, so taken as the answer the handler waits for.
constexpr int kAnsweredUnknown = -2;

// Whether a reply delivered with answeredCommand answers a request of this code.
constexpr bool AnswersRequest(int answeredCommand, std::uint8_t requestCode)
{
    return answeredCommand == kAnsweredUnknown || answeredCommand == requestCode;
}

// Error codes of WM_LINK_ERROR.
constexpr int kLinkErrorNoReply = 0;      // unit ID: byte 3 of the unanswered frame
constexpr int kLinkErrorPortWait = 1;     // serial port failed or hung up; the worker ended
constexpr int kLinkErrorNotStopped = 5;   // the worker did not end within 5000 ms of Close
constexpr int kLinkErrorWaitFailed = 6;   // serial worker's wait failed; the worker ended

// What a link needs of the window that owns it (the main window, or a test).
// The owner is created and used on the GUI thread and outlives its links.
class LinkOwner
{
public:
    LinkOwner();
    virtual ~LinkOwner();
    LinkOwner(const LinkOwner&) = delete;
    LinkOwner& operator=(const LinkOwner&) = delete;

    // WM_LINK_FRAME: one complete reply frame (starts 10 02, byte 4 + 8 bytes
    // long) and the round trip in ms since its request was handed to the
    // transport. GUI thread (the network link calls it from the owner's socket
    // read; the other links' workers wait until it returns); the next queued
    // frame leaves only afterwards, so SendFrame() from here queues.
    // Close() of the link from here (or from a nested loop inside) is safe; the
    // frame reference is valid until this returns.
    virtual void WMLinkFrame(const ByteVector& frame, std::uint32_t roundTripMs) = 0;
    // How the links deliver WM_LINK_FRAME: the same call, with the command
    // code of the request the reply answers (the frame in flight when it
    // arrived), or kNoAnsweredCommand. An acknowledgement carries no code of
    // its own, and a unit may answer one request twice, so only this tells
    // whose it is. By default it calls WMLinkFrame.
    virtual void WMLinkReply(const ByteVector& frame, std::uint32_t roundTripMs, int answeredCommand);

    // WM_LINK_ERROR (posted, GUI thread): a link error code above and its unit
    // ID argument. May arrive after the link that posted it was closed.
    virtual void WMLinkError(int code, std::uint8_t unitId) = 0;

    // The unit ID a new link's keep-alive polls start with (FUnitId). GUI thread.
    virtual std::uint8_t GetUnitId() const = 0;

    // A traffic line ("COM W 10 02 ...", "COM R ...", "USB W 00  10 02 ...");
    // posted, GUI thread. The owner decides whether to show it.
    virtual void AddTrafficLine(const QString& line);

    // Where links post to the GUI thread, in order. Posts still queued when
    // the owner is destroyed are dropped.
    PostBox& LinkPostBox() { return m_postBox; }

private:
    PostBox m_postBox;
};

// "PREFIX" then "%02X " per byte: the traffic line of a frame, from byte
// firstListed on (the network's written frames leave out their leading 0x10).
// The operation-lock password of frames 0x2D and 0x2F is written as "**",
// wherever the listing starts.
QString TrafficLine(const char* prefix, const std::uint8_t* bytes, int length, int firstListed = 0);
// Posts that line to the owner's AddTrafficLine; any thread, never blocks.
void PostTrafficLine(LinkOwner& owner, const char* prefix, const std::uint8_t* bytes, int length);
