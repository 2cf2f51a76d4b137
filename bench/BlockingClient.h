#pragma once

// The floor for a link figure: the same request frames played against the
// simulated unit by one thread that writes a request and blocks until its
// whole reply is read. No event loop, queue or hand-over between threads:
// what this machine can do for those exchanges.

#include "link/Lcmd.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

namespace benchsupport {

struct Exchange {
    ByteVector frame;
    std::size_t replyBytes = 0; // 0: the unit answers nothing
};

class BlockingClient
{
public:
    BlockingClient() = default;
    ~BlockingClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    BlockingClient(const BlockingClient&) = delete;
    BlockingClient& operator=(const BlockingClient&) = delete;

    bool ConnectTcp(std::uint16_t port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_fd < 0)
            return false;
        int one = 1;
        ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }

    bool OpenPty(const std::string& path)
    {
        m_fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
        if (m_fd < 0)
            return false;
        termios raw{};
        if (::tcgetattr(m_fd, &raw) != 0)
            return false;
        ::cfmakeraw(&raw);
        return ::tcsetattr(m_fd, TCSANOW, &raw) == 0;
    }

    // Plays every exchange in order; false when a reply does not come whole
    // within a second.
    bool Play(const std::vector<Exchange>& exchanges)
    {
        std::vector<std::uint8_t> buffer(4096);
        for (const Exchange& e : exchanges) {
            std::size_t written = 0;
            while (written < e.frame.size()) {
                const ssize_t n = ::write(m_fd, e.frame.data() + written, e.frame.size() - written);
                if (n <= 0)
                    return false;
                written += std::size_t(n);
            }
            std::size_t read = 0;
            while (read < e.replyBytes) {
                pollfd p{m_fd, POLLIN, 0};
                if (::poll(&p, 1, 1000) <= 0)
                    return false;
                const ssize_t n = ::read(m_fd, buffer.data(), std::min(buffer.size(), e.replyBytes - read));
                if (n <= 0)
                    return false;
                read += std::size_t(n);
            }
        }
        return true;
    }

private:
    int m_fd = -1;
};

} // namespace benchsupport
