// The real link objects behind the main window's link seam.
#include "mainwindow/FMain.h"

#include "link/LComm.h"
#include "link/Lnet.h"
#include "link/Lusb.h"
#include "platform/HidController.h"

namespace {

// The device number the serial link opens; its path is set just before.
constexpr int kSerialSlot = 1;

// Owns one link object of type Link, built from the owner and any extra arguments, and forwards
// the shared TLinkPort calls to it. Open and Receive differ by kind, so the subclasses supply
// them.
template <class Link>
class TLinkAdapter : public TLinkPort
{
public:
    template <class... Args>
    explicit TLinkAdapter(const TMainOptions& options, LinkOwner& owner, Args&&... args)
        : m_link(owner, std::forward<Args>(args)...)
    {
        // A clock or keep-alive interval from the options is applied only when given. A null
        // clock, or a keepAliveMs of zero or less, leaves the link's own setting.
        if (options.linkClock != nullptr)
            m_link.SetClock(*options.linkClock);
        if (options.keepAliveMs > 0)
            m_link.SetKeepAliveInterval(options.keepAliveMs);
    }

    void Close() override { m_link.Close(); }
    void SendFrame(const ByteVector& frame, bool append, const ByteVector& key) override
    {
        m_link.SendFrame(frame, append, key);
    }
    void WriteLastWord(const ByteVector& frame) override { m_link.WriteLastWord(frame); }
    void SetTimeout(int ms) override { m_link.SetTimeout(ms); }
    void SetRetryLimit(int count) override { m_link.SetRetryLimit(count); }
    void SuspendKeepAlive(bool suspend) override { m_link.SuspendKeepAlive(suspend); }
    void SetPollUnitId(std::uint8_t unitId) override { m_link.SetPollUnitId(unitId); }

protected:
    // Protected so that the subclasses can open the link and feed it received bytes.
    Link m_link;
};

class TUsbPort final : public TLinkAdapter<LUsbProc>
{
public:
    using TLinkAdapter::TLinkAdapter;
    bool Open() override { return m_link.Open(); }
    void Receive(const std::uint8_t* bytes, int count) override { m_link.Receive(bytes, count); }
};

class TNetPort final : public TLinkAdapter<LNetProc>
{
public:
    using TLinkAdapter::TLinkAdapter;
    bool Open() override { return m_link.Open(); }
    void Receive(const std::uint8_t* bytes, int count) override { m_link.Receive(bytes, count); }
    // Joins the frames in order into one buffer and hands it over in a single Receive call. Frames
    // of 3 and 5 bytes arrive as one 8-byte call; an empty list, or frames that are all empty,
    // send nothing.
    void ReceiveFrames(const std::vector<ByteVector>& frames) override
    {
        ByteVector bytes;
        for (const ByteVector& frame : frames)
            bytes.insert(bytes.end(), frame.begin(), frame.end());
        if (!bytes.empty())
            m_link.Receive(bytes.data(), static_cast<int>(bytes.size()));
    }
};

class TCommPort final : public TLinkAdapter<LCommProc>
{
public:
    // The path is only kept here; it takes effect when Open runs.
    TCommPort(const TMainOptions& options, LinkOwner& owner, QString path)
        : TLinkAdapter(options, owner)
        , m_path(std::move(path))
    {
    }
    bool Open() override
    {
        // The path is registered under kSerialSlot right before that slot is opened, so each Open
        // uses this port's own path. The port opens with 8 data bits, no parity and one stop bit.
        SetSerialPortPath(kSerialSlot, m_path.toStdString());
        return m_link.Open(kSerialSlot, LComm::kBaud, 8, SerialPort::kNoParity, SerialPort::kOneStopBit);
    }
    // The serial worker reads the port itself.
    void Receive(const std::uint8_t*, int) override {}
    // Of these ports, only the serial one passes grace resends on to its link.
    void SetGraceResends(int count) override { m_link.SetGraceResends(count); }

private:
    QString m_path;
};

// The network link writes through the main window's sockets.
class TMainNetTransport final : public NetTransport
{
public:
    // Holds only a reference, so the window must outlive the transport.
    explicit TMainNetTransport(TfmMain& window) : m_window(window) {}
    void NetWrite(const ByteVector& frame) override { m_window.NetWrite(frame); }
    void NetTakeArrived() override { m_window.NetTakeArrived(); }

private:
    TfmMain& m_window;
};

} // namespace

// Null comes back for USB when no HID device is checked out, and for a kind outside the three
// cases. The network link gets a fresh transport bound to this window, and the serial link gets
// portPath.
std::unique_ptr<TLinkPort> TfmMain::MakeSystemLink(TLinkPort::Kind kind, const QString& portPath)
{
    switch (kind) {
    case TLinkPort::Kind::Usb:
        if (!FHidDevice)
            return nullptr;
        return std::make_unique<TUsbPort>(FOptions, *this, FHidDevice);
    case TLinkPort::Kind::Net:
        return std::make_unique<TNetPort>(FOptions, *this, std::make_shared<TMainNetTransport>(*this));
    case TLinkPort::Kind::Serial:
        return std::make_unique<TCommPort>(FOptions, *this, portPath);
    }
    return nullptr;
}
