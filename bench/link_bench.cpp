// The editor's own time per request/reply exchange: from handing a frame to
// the link to the reply handler running on the GUI thread, less the time the
// simulated unit took, over a pty (serial link) and loopback TCP (network link).
#include "link/LComm.h"
#include "link/Lnet.h"
#include "platform/Clock.h"
#include "platform/SerialPort.h"
#include "support/LinkTransports.h"
#include "support/RecordingOwner.h"
#include "support/SimUnit.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

template <class Link>
void Exchange(benchmark::State& state, Link& link, testsupport::RecordingOwner& owner, testsupport::SimUnit& sim)
{
    bool answered = false;
    std::int64_t handledUs = 0;
    owner.onFrame = [&](const ByteVector&) {
        handledUs = SteadyClock::Instance().NowUs();
        answered = true;
    };
    const ByteVector poll = LCmd(1, 0x12).Pack();
    std::vector<double> own;
    std::vector<double> roundTrips;
    for (auto _ : state) {
        answered = false;
        owner.frames.clear();
        const std::int64_t startUs = SteadyClock::Instance().NowUs();
        link.SendFrame(poll, false);
        while (!answered)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double total = double(handledUs - startUs);
        const double mine = total - double(sim.LastServiceUs());
        own.push_back(mine);
        roundTrips.push_back(total);
        state.SetIterationTime(mine / 1e6);
        // The link is idle again once the worker has seen the empty queue.
        while (link.IsBusy())
            QCoreApplication::processEvents();
    }
    auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    auto p90 = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() * 9 / 10), v.end());
        return v[v.size() * 9 / 10];
    };
    if (!own.empty()) {
        state.counters["own_median_us"] = median(own);
        state.counters["own_p90_us"] = p90(own);
        state.counters["roundtrip_median_us"] = median(roundTrips);
    }
}

void BM_SerialExchange(benchmark::State& state)
{
    testsupport::SimUnit sim;
    SetSerialPortPath(7, sim.OpenPty());
    testsupport::RecordingOwner owner;
    LCommProc link(owner);
    if (!link.Open(7)) {
        state.SkipWithError("cannot open the pty");
        return;
    }
    Exchange(state, link, owner, sim);
    link.Close();
    ClearSerialPortPaths();
}

void BM_TcpExchange(benchmark::State& state)
{
    testsupport::SimUnit sim;
    if (!sim.ListenTcp(0)) {
        state.SkipWithError("no loopback TCP");
        return;
    }
    testsupport::RecordingOwner owner;
    auto transport = std::make_shared<testsupport::TcpTestTransport>(sim.TcpPort());
    if (!transport->WaitConnected()) {
        state.SkipWithError("cannot connect");
        return;
    }
    LNetProc link(owner, transport);
    transport->SetReceiver([&](const std::uint8_t* bytes, int n) { link.Receive(bytes, n); });
    if (!link.Open()) {
        state.SkipWithError("cannot open the link");
        return;
    }
    Exchange(state, link, owner, sim);
    link.Close();
}

} // namespace

BENCHMARK(BM_SerialExchange)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_TcpExchange)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);
