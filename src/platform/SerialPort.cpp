/*
 * Maps port numbers to device paths through a mutex-guarded override table and drives a termios
 * serial device. Open checks every line setting against its supported values before touching the
 * device, then sets raw mode, speed and framing, and purges. Read and Write use the non-blocking
 * descriptor, turning EAGAIN into "nothing now".
 */
#include "platform/SerialPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>

namespace {

// Guards g_paths, which any thread may read or change through the three path functions below.
std::mutex g_pathMutex;
std::map<int, std::string> g_paths;

struct BaudCode
{
    int baud;
    speed_t code;
};

// Only these rates are accepted: any other rate makes Open fail and makes Baud return 0.
constexpr BaudCode kBauds[] = {
    {1200, B1200},   {2400, B2400},   {4800, B4800},     {9600, B9600},
    {19200, B19200}, {38400, B38400}, {57600, B57600},   {115200, B115200},
};

bool SpeedCode(int baud, speed_t& code)
{
    for (const auto& b : kBauds) {
        if (b.baud == baud) {
            code = b.code;
            return true;
        }
    }
    return false;
}

} // namespace

std::string SerialPortPath(int port)
{
    {
        std::lock_guard lock(g_pathMutex);
        const auto it = g_paths.find(port);
        if (it != g_paths.end())
            return it->second;
    }
    // With no override, numbers count from 1: port 1 becomes /dev/ttyS0, port 3 becomes
    // /dev/ttyS2.
    return "/dev/ttyS" + std::to_string(port - 1);
}

void SetSerialPortPath(int port, const std::string& path)
{
    std::lock_guard lock(g_pathMutex);
    g_paths[port] = path;
}

void ClearSerialPortPaths()
{
    std::lock_guard lock(g_pathMutex);
    g_paths.clear();
}

SerialPort::~SerialPort()
{
    Close();
}

bool SerialPort::Open(const std::string& path, int baud, int dataBits, int parity, int stopBits)
{
    // The earlier descriptor is closed first, so a failed Open leaves the port closed.
    Close();
    speed_t speed;
    if (!SpeedCode(baud, speed) || dataBits < 5 || dataBits > 8)
        return false;
    if (parity != kNoParity && parity != kOddParity && parity != kEvenParity)
        return false;
    if (stopBits != kOneStopBit && stopBits != kTwoStopBits)
        return false;

    // O_NONBLOCK keeps open from waiting on modem lines and keeps later reads and writes from
    // blocking; O_NOCTTY keeps the device from becoming a controlling terminal.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    termios tio{};
    // TIOCEXCL puts the terminal in exclusive mode, so later opens of it fail for unprivileged
    // processes.
    if (::ioctl(fd, TIOCEXCL) != 0 || ::tcgetattr(fd, &tio) != 0) {
        ::close(fd);
        return false;
    }
    // Frames are binary: no line editing, echo, translation or XON/XOFF.
    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~tcflag_t(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
    // dataBits was checked to lie in 5 to 8, so the index is 0 to 3; 8 picks CS8.
    tio.c_cflag |= kSizes[dataBits - 5];
    if (parity != kNoParity)
        tio.c_cflag |= PARENB | (parity == kOddParity ? PARODD : 0);
    if (stopBits == kTwoStopBits)
        tio.c_cflag |= CSTOPB;
    // VMIN 1 so that an empty non-blocking read says EAGAIN, and 0 means hang-up.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0
        || ::tcsetattr(fd, TCSANOW, &tio) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    // Drops bytes queued before the new settings took effect.
    Purge();
    return true;
}

void SerialPort::Close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

int SerialPort::Baud() const
{
    termios tio{};
    if (m_fd < 0 || ::tcgetattr(m_fd, &tio) != 0)
        return 0;
    const speed_t code = ::cfgetospeed(&tio);
    for (const auto& b : kBauds) {
        if (b.code == code)
            return b.baud;
    }
    return 0;
}

void SerialPort::Purge()
{
    if (m_fd >= 0)
        ::tcflush(m_fd, TCIOFLUSH);
}

void SerialPort::PurgeInput()
{
    if (m_fd >= 0)
        ::tcflush(m_fd, TCIFLUSH);
}

int SerialPort::Read(std::uint8_t* buffer, int capacity)
{
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, std::size_t(capacity));
        if (n > 0)
            return int(n);
        if (n == 0)
            return -1; // hung up
        if (errno == EINTR)
            continue;
        return errno == EAGAIN ? 0 : -1;
    }
}

bool SerialPort::Write(const std::uint8_t* bytes, int length)
{
    int done = 0;
    int stalls = 0;
    while (done < length) {
        const ssize_t n = ::write(m_fd, bytes + done, std::size_t(length - done));
        if (n > 0) {
            done += int(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            return false;
        pollfd p{m_fd, POLLOUT, 0};
        // Only poll waits that end without the port turning writable count as stalls, each lasting
        // up to 100 ms; stalls never reset, so the tenth such wait ends the write.
        if (::poll(&p, 1, 100) <= 0 && ++stalls >= 10)
            return false;
    }
    return true;
}
