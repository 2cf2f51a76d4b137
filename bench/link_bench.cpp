// The editor's cost of one request/reply exchange on an idle unit, through
// the real main window, its link objects and its network write (UDP copy and
// traffic line included), over loopback TCP and a pty answering at once.
// A run of 200 polls is queued on the window's link at once; the link plays
// them one after the other, each next poll going out after the window's
// thread has handled the previous reply. Time per exchange at the unit (one
// request read to the next) against the floor of the same run: the same
// polls played by a blocking client (BlockingClient.h) against a fresh unit.
// Run inside a private network namespace: the main window sends discovery.
#include "BlockingClient.h"
#include "WindowOnUnit.h"

#include <benchmark/benchmark.h>

namespace {

using namespace benchsupport;
using testsupport::SimUnit;

constexpr int kPolls = 200;
constexpr std::uint8_t kPoll = 0x12;

// Microseconds per exchange from the first poll read to the last, over the
// exchanges between them (level polls of the window's own included).
double PerExchangeUs(const std::vector<SimUnit::Request>& requests)
{
    int first = -1, last = -1;
    for (int i = 0; i < int(requests.size()); ++i)
        if (requests[std::size_t(i)].frame.size() > 5 && requests[std::size_t(i)].frame[5] == kPoll) {
            if (first < 0)
                first = i;
            last = i;
        }
    if (first < 0 || last <= first)
        return 0;
    return double(requests[std::size_t(last)].atUs - requests[std::size_t(first)].atUs) / (last - first);
}

int Polls(const SimUnit& sim) { return sim.RequestCount(kPoll); }

void Exchanges(benchmark::State& state, bool serial)
{
    SimUnit sim;
    sim.AnswerAsTolven88();
    sim.SetState(SimUnit::SampleState(1));
    QString ptyPath;
    if (serial)
        ptyPath = QString::fromStdString(sim.OpenPty());
    else if (!sim.ListenTcp(0)) {
        state.SkipWithError("no loopback TCP");
        return;
    }
    ModalAnswers answers;
    TfmMain window(nullptr, OptionsFor(sim, ptyPath));
    StartConnect(window, serial);
    if (!WaitFor([&] { return Loaded(window); }, 30000)) {
        state.SkipWithError("the window did not load from the unit");
        return;
    }
    const LCmd poll(window.GetUnitId(), kPoll);
    std::vector<double> editor, floor, ratio;
    for (auto _ : state) {
        Idle(20);
        sim.ClearRequests();
        for (int i = 0; i < kPolls; ++i)
            window.SendCmd(poll, true);
        if (!WaitFor([&] { return Polls(sim) >= kPolls; }, 10000)) {
            state.SkipWithError("the polls did not reach the unit");
            return;
        }
        const auto requests = sim.Requests();
        const double mine = PerExchangeUs(requests);
        std::vector<Exchange> floorPolls;
        for (const auto& r : requests)
            if (r.frame.size() > 5 && r.frame[5] == kPoll)
                floorPolls.push_back({r.frame, r.replyBytes});

        SimUnit floorUnit;
        floorUnit.AnswerAsTolven88();
        BlockingClient client;
        const bool open = serial ? client.OpenPty(floorUnit.OpenPty())
                                 : floorUnit.ListenTcp(0) && client.ConnectTcp(floorUnit.TcpPort());
        if (!open || !client.Play(floorPolls)) {
            state.SkipWithError("the blocking client could not play the polls");
            return;
        }
        const double least = PerExchangeUs(floorUnit.Requests());
        state.SetIterationTime(mine / 1e6);
        editor.push_back(mine);
        floor.push_back(least);
        ratio.push_back(mine / least);
    }
    state.counters["us_per_exchange"] = Median(editor);
    state.counters["floor_us_per_exchange"] = Median(floor);
    state.counters["ratio_to_floor"] = Median(ratio);
    state.SetLabel((QStringLiteral("medians; load ") + LoadAverage()).toStdString());
}

void BM_TcpExchange(benchmark::State& state) { Exchanges(state, false); }
void BM_SerialExchange(benchmark::State& state) { Exchanges(state, true); }

} // namespace

BENCHMARK(BM_TcpExchange)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(11);
BENCHMARK(BM_SerialExchange)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(11);
