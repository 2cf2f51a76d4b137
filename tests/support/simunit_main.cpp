// The simulated unit as a program, for trying the editor by hand:
// listens on 127.0.0.1 TCP 9761 and UDP 39030 and serves a pty whose path it
// prints. Runs until interrupted.
#include "support/SimUnit.h"

#include <csignal>
#include <cstdio>

int main()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    testsupport::SimUnit unit;
    if (!unit.ListenTcp(9761))
        std::fprintf(stderr, "TCP port 9761 is not free\n");
    if (!unit.BindUdp(39030))
        std::fprintf(stderr, "UDP port 39030 is not free\n");
    const std::string pty = unit.OpenPty();
    std::printf("TOLVEN88 simulated unit, ID %d\n", unit.UnitId());
    std::printf("serial: %s\n", pty.empty() ? "(no pty)" : pty.c_str());
    std::printf("network: 127.0.0.1 TCP %d, UDP %d\n", unit.TcpPort(), unit.UdpPort());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    return 0;
}
