#pragma once

#include "link/Lcmd.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// What the main window uses of one open link (USB, network or serial).
class TLinkPort
{
public:
    enum class Kind { Serial, Usb, Net };

    virtual ~TLinkPort() = default;

    virtual bool Open() = 0;
    virtual void Close() = 0;
    // key: what the send queue may collapse on (LCmd::CoalesceKey).
    virtual void SendFrame(const ByteVector& frame, bool append, const ByteVector& key) = 0;
    // The quit's last word: written now, ahead of the reply awaited and of
    // the queue, which is dropped.
    virtual void WriteLastWord(const ByteVector& frame) = 0;
    virtual void SetTimeout(int ms) = 0;
    virtual void SetRetryLimit(int count) = 0;
    virtual void SuspendKeepAlive(bool suspend) = 0;
    virtual void SetPollUnitId(std::uint8_t unitId) = 0;
    // Bytes that arrived for the link (USB reports, TCP reads, UDP datagrams).
    virtual void Receive(const std::uint8_t* bytes, int count) = 0;
    // The frames of one socket read, oldest first. The network link takes
    // them at once, so that none of them can answer a frame written after
    // them; by default each goes to Receive.
    virtual void ReceiveFrames(const std::vector<ByteVector>& frames)
    {
        for (const ByteVector& frame : frames)
            Receive(frame.data(), static_cast<int>(frame.size()));
    }
    // Serial only: time-outs that resend without counting a retry.
    virtual void SetGraceResends(int /*count*/) {}
};

// Makes the link object of an attempt; portPath names the serial device.
using LinkFactory = std::function<std::unique_ptr<TLinkPort>(TLinkPort::Kind kind, const QString& portPath)>;
