/*
 * Runs the serial link. Open opens the port and starts a worker whose Run loop waits on port data,
 * a send request or a stop. Received bytes pass to OnByte under the lock, and AfterReceive then
 * delivers the finished frames outside it. Time-outs resend the held frame, first on grace resends
 * and then on retries counted up to RetryLimit. Closed purges and closes the port before the base
 * class finishes.
 */
#include "link/LComm.h"

#include "link/LinkOwner.h"

LComm::LComm(LinkOwner& owner)
    : LLink(owner, kTransmitSize)
{
}

LComm::~LComm()
{
    Close();
}

bool LComm::Open(int port, int baud, int dataBits, int parity, int stopBits)
{
    // These checks come before the port is touched, so a running link is not reopened.
    if (IsRunning() || port < 1 || port > 98 || baud < 1200 || baud > 128000)
        return false;
    {
        std::lock_guard lock(m_lock);
        if (!m_port.Open(SerialPortPath(port), baud, dataBits, parity, stopBits))
            return false;
    }
    // If the worker cannot start, the port opened above is closed again and nothing is left open.
    if (!StartWorker()) {
        std::lock_guard lock(m_lock);
        m_port.Close();
        return false;
    }
    return true;
}

void LComm::Closed()
{
    {
        std::lock_guard lock(m_lock);
        if (LastWordSaid())
            m_port.PurgeInput();
        else
            m_port.Purge();
        m_port.Close();
    }
    LLink::Closed();
}

bool LComm::ReadPort()
{
    std::uint8_t buffer[256];
    {
        std::lock_guard lock(m_lock);
        for (;;) {
            const int n = m_port.Read(buffer, int(sizeof buffer));
            if (n < 0)
                return false;
            if (n == 0)
                break;
            for (int i = 0; i < n; ++i)
                OnByte(buffer[i]);
        }
    }
    // This runs outside the lock because delivery can reach SendNextQueued, which takes the same
    // lock.
    AfterReceive();
    return true;
}

void LComm::Run()
{
    std::int8_t retries = 0;
    for (;;) {
        const int woke = WaitForFirst({WaitSource::Readable(m_port.Fd()), WaitSource::Event(m_send), WaitSource::Event(m_stop)},
                                      Timeout(), GetClock());
        if (woke == 0) {
            if (!ReadPort()) {
                OnError(kLinkErrorPortWait, 0);
                return;
            }
        } else if (woke == 1) {
            // A new send starts a new frame, so the retry count of the previous frame is reset.
            retries = 0;
            WriteUnderLock(false);
        } else if (woke == kWaitTimeout) {
            if (m_graceResends.load() > 0) {
                --m_graceResends;
                WriteUnderLock(true);
            } else if (retries < RetryLimit()) {
                WriteUnderLock(true);
                retries = std::int8_t(retries + 1);
            } else {
                retries = 0;
                // Once the retries run out, the count starts again and the error carries the value
                // DropPending returns.
                OnError(kLinkErrorNoReply, DropPending());
            }
        } else if (woke == 2) {
            return;
        } else {
            OnError(kLinkErrorWaitFailed, PendingUnitId());
            return;
        }
    }
}

void LComm::WriteTransmit(const std::uint8_t* bytes, int length)
{
    m_port.Write(bytes, length);
}

void LComm::Sent(const std::uint8_t* bytes, int length)
{
    PostTrafficLine(Owner(), "COM W ", bytes, length);
}

bool LCommProc::DeliverReply(const ByteVector& frame)
{
    PostTrafficLine(Owner(), "COM R ", frame.data(), int(frame.size()));
    // Frames read at another baud rate are not handed to the owner, but they still pass
    // TakeAnswer, so they can end the wait and release the next queued frame.
    return HandOverReply(frame, RoundTripMs(), PortBaud() == kBaud);
}
