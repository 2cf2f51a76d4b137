// The simulated unit as a program, for trying the editor by hand:
//   tolven88-simunit [--identity TEXT] [--id N] [--lock] [--password XXXX]
//                    [--sample] [--baud N] [--address A.B.C.D]
// --sample: a recognisable image and two stored presets (U02, U07);
// --baud: the serial side answers as late as a wire of that speed would.
// listens on TCP 9761 and UDP 39030 of the unit's default address
// 169.254.67.10 when this machine has it (else 127.0.0.1, or --address), and
// serves a pty whose path it prints. Runs until interrupted.
#include "support/SimUnit.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    std::string identity = testsupport::SimUnit::kIdentity;
    std::string address;
    int id = 1;
    std::uint8_t lock = 0;
    std::string password;
    bool sample = false;
    int baud = 0;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--identity") == 0 && hasValue)
            identity = argv[++i];
        else if (std::strcmp(argv[i], "--id") == 0 && hasValue)
            id = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--address") == 0 && hasValue)
            address = argv[++i];
        else if (std::strcmp(argv[i], "--lock") == 0)
            lock = 1;
        else if (std::strcmp(argv[i], "--password") == 0 && hasValue)
            password = argv[++i];
        else if (std::strcmp(argv[i], "--sample") == 0)
            sample = true;
        else if (std::strcmp(argv[i], "--baud") == 0 && hasValue)
            baud = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr,
                         "usage: %s [--identity TEXT] [--id N] [--lock] [--password XXXX] [--sample] [--baud N] "
                         "[--address A.B.C.D]\n",
                         argv[0]);
            return 2;
        }
    }

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    testsupport::SimUnit unit;
    unit.SetUnitId(std::uint8_t(id < 1 || id > 250 ? 1 : id));
    unit.AnswerAsTolven88(identity, lock);
    if (sample || !password.empty()) {
        testsupport::SimUnit::State state = sample ? testsupport::SimUnit::SampleState() : unit.GetState();
        state.locked = lock != 0;
        state.password = password;
        unit.SetState(state);
    }
    unit.SetSerialBaud(baud);
    const std::string host = !address.empty() ? address
                           : unit.ListenTcp(9761, "169.254.67.10") ? "169.254.67.10"
                                                                    : "127.0.0.1";
    if (unit.TcpPort() == 0 && !unit.ListenTcp(9761, host))
        std::fprintf(stderr, "TCP %s:9761 is not free\n", host.c_str());
    if (!unit.BindUdp(39030, host))
        std::fprintf(stderr, "UDP %s:39030 is not free\n", host.c_str());
    const std::string pty = unit.OpenPty();
    std::printf("TOLVEN88 simulated unit, ID %d, identity \"%s\"%s\n", unit.UnitId(), identity.c_str(),
                lock ? ", operation lock set" : "");
    std::printf("serial: %s\n", pty.empty() ? "(no pty)" : pty.c_str());
    std::printf("network: %s TCP %d, UDP %d\n", host.c_str(), unit.TcpPort(), unit.UdpPort());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    return 0;
}
