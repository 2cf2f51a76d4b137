#pragma once

#include "link/LinkProc.h"
#include "link/Llink.h"
#include "platform/SerialPort.h"

#include <atomic>

// The serial link: the worker reads the port itself and writes the transmit
// buffer to it. Grace resends make the next time-outs resend the frame
// without counting a retry. Port failures end the worker with error 1 (the
// port failed or hung up) or 6 (the wait failed).
class LComm : public LLink
{
public:
    static constexpr int kTransmitSize = 1024;
    static constexpr int kBaud = 115200;

    explicit LComm(LinkOwner& owner);
    ~LComm() override;

    // Port 1-98 (its device path from SerialPortPath), baud 1200-128000 as the
    // port supports it, data bits 5-8, parity and stop bits as SerialPort
    // encodes them. False, with nothing left open, on any failure.
    bool Open(int port, int baud = kBaud, int dataBits = 8, int parity = SerialPort::kNoParity,
              int stopBits = SerialPort::kOneStopBit);
    void SetGraceResends(int count) { m_graceResends = count; }
    int GraceResends() const { return m_graceResends.load(); }
    // The port's current baud rate (worker or GUI thread while open).
    int PortBaud() const { return m_port.Baud(); }

protected:
    void Run() override;
    void WriteTransmit(const std::uint8_t* bytes, int length) override;
    // The "COM W" traffic line of every frame put into the transmit buffer.
    void Sent(const std::uint8_t* bytes, int length) override;
    // Purges the port and closes it; after a last word only the input is
    // purged, so that the word still reaches the unit.
    void Closed() override;

private:
    // Reads what waits on the port into OnByte; false when the port failed.
    bool ReadPort();

    SerialPort m_port;
    std::atomic<int> m_graceResends{0};
};

extern template class LinkProc<LComm>;

class LCommProc final : public LinkProc<LComm>
{
public:
    static constexpr int kKeepAliveTimeoutMs = 2000;

    using LinkProc<LComm>::LinkProc;

protected:
    int KeepAliveTimeout() const override { return kKeepAliveTimeoutMs; }
    // Writes the "COM R" traffic line; a reply read at another baud rate than
    // 115200 is a frame of the RS-232 control protocol, which the owner
    // ignores, so it is not handed over.
    bool DeliverReply(const ByteVector& frame) override;
};
