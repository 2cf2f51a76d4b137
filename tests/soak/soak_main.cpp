// Keeps the editor online against the simulated unit over loopback TCP for a
// given time, with the meters polling, a stream of edits and a fault every
// few seconds (dropped connection, silence, split replies, duplicate
// replies, two replies in one read, garbage between frames), then reports:
//   - after each reconnect, whether the editor's image equals the unit's;
//   - edits that never reached the unit while the link was up;
//   - reconnects, and resident memory after the warm-up and at the end.
// Exit status 1 when the images differ, an edit is lost, a reconnect fails or
// resident memory grew by 5 % or more.
//   tolven88-soak [minutes]      (default 5; fractions allowed)
#include "dialogs/FNetWorkScan.h"
#include "mainwindow/FMain.h"
#include "model/Lunitcontrol.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/ModalSeam.h"
#include "support/LoopbackOptions.h"
#include "support/SimHidBackend.h"
#include "support/SimUnit.h"
#include "support/TestWait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>

using testsupport::SimUnit;
using testsupport::waitUntil;

namespace {

// Reads the VmRSS line of /proc/self/status: "VmRSS:    123456 kB" gives 123456. It returns 0 when
// the file or the line is missing, and a warm-up reading of 0 makes the run fail.
long ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Owns the simulated unit and the main window. Run sets both up, connects once, then alternates
// edit bursts and faults until the time is used. It checks after each burst that every recorded
// edit reached the unit, and after each reconnect that the editor's image equals the unit's.
class Soak
{
public:
    // Minutes become milliseconds: 0.5 gives 30000.
    explicit Soak(double minutes) : m_totalMs(qint64(minutes * 60000.0)) {}

    int Run()
    {
        // The unit starts from a fixed sample state, and m_random has a fixed seed, so runs repeat
        // the same sequence of edits.
        SimUnit::State held = SimUnit::SampleState(11);
        m_sim.AnswerAsTolven88();
        m_sim.SetState(held);
        // Port 0 takes any free port; the window is then given whichever port the simulator
        // reports.
        if (!m_sim.ListenTcp(0)) {
            std::fprintf(stderr, "soak: no loopback TCP port\n");
            return 2;
        }
        // The network scan dialog is left open for Connect to drive, and every other dialog is
        // answered with 1. Messages are counted and remembered instead of shown, so nothing waits
        // on a user.
        modal::SetDialogAnswer([](QDialog* dialog) { return dialog == fmNetwork ? modal::kLeaveOpen : 1; });
        modal::SetMessageAnswer([this](const QString&, const QString& text) {
            ++m_messages;
            m_lastMessage = text;
        });
        TMainOptions options = testsupport::LoopbackOptions();
        // Serial ports come back empty, HID is simulated, and the TCP port is the simulator's.
        options.linkFactory = nullptr;
        options.serialPorts = [] { return QList<SerialPortEntry>(); };
        options.hid = std::make_shared<testsupport::SimHidBackend>();
        options.net.tcpPort = m_sim.TcpPort();
        m_window = std::make_unique<TfmMain>(nullptr, std::move(options));
        TScanTimes times;
        times.run = 1;
        times.connect = 1;
        times.linkBroken = 1;
        fmNetwork->SetTimes(times);
        m_window->SetUnitIp({127, 0, 0, 1});

        if (!Connect()) {
            std::fprintf(stderr, "soak: the first connection failed\n");
            return 1;
        }
        m_clock.start();
        // Memory is first sampled after a tenth of the run, at most two minutes in: a 5-minute run
        // samples at 30 s, a 30-minute run at 120 s.
        const qint64 warmUpMs = std::min<qint64>(m_totalMs / 10, 120000);
        int fault = 0;
        while (m_clock.elapsed() < m_totalMs) {
            if (m_startKb == 0 && m_clock.elapsed() >= warmUpMs)
                m_startKb = ResidentKb();
            // A few seconds of edits, then a fault.
            EditsFor(3000);
            CheckEditsArrived();
            // Fault kinds cycle 0 to 5 in order, so every sixth round repeats a kind.
            Inject(fault++ % 6);
        }
        const long endKb = ResidentKb();
        m_window.reset();
        // Growth in percent: 100000 kB after warm-up and 104000 kB at the end gives +4.00 %, under
        // the 5 % limit.
        const double growth = m_startKb > 0 ? 100.0 * double(endKb - m_startKb) / double(m_startKb) : 0.0;
        std::printf("soak: %.1f min, %d faults, %d edits, %d reconnects (%d failed)\n", double(m_clock.elapsed()) / 60000.0,
                    fault, m_edits, m_reconnects, m_failedReconnects);
        std::printf("soak: images equal after every reconnect: %s (%d differed)\n", m_imageDiffs == 0 ? "yes" : "NO",
                    m_imageDiffs);
        std::printf("soak: edits lost while the link was up: %d\n", m_lostEdits);
        std::printf("soak: resident memory %ld kB after warm-up, %ld kB at the end (%+.2f %%)\n", m_startKb, endKb, growth);
        std::printf("soak: messages shown: %d%s%s\n", m_messages, m_messages ? ", last: " : "",
                    qPrintable(m_lastMessage));
        // A run too short to reach the warm-up sample fails, because m_startKb stays 0.
        const bool pass = m_imageDiffs == 0 && m_lostEdits == 0 && m_failedReconnects == 0 && m_startKb > 0 && growth < 5.0;
        std::printf("soak: %s\n", pass ? "PASS" : "FAIL");
        return pass ? 0 : 1;
    }

private:
    // Online needs both identification and an enabled link menu button.
    bool Online() const
    {
        return m_window->IsIdentified() && m_window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled();
    }

    bool Connect()
    {
        // Waits up to 5 s for the scan dialog to offer OK or close before clicking the link
        // button, then up to 20 s for the window to come online.
        waitUntil([] { return fmNetwork->btnOK->isEnabled() || !fmNetwork->isVisible(); }, 5000);
        m_window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        if (!waitUntil([&] { return Online(); }, 20000))
            return false;
        // Edits made before are the unit's now, whatever they were.
        m_expected.clear();
        const SimUnit::State unit = m_sim.GetState();
        const std::uint8_t* image = m_window->UnitControl().Image().Data();
        // The comparison skips bytes 48 and 49 of the image and covers every other byte.
        if (!std::equal(unit.image.begin(), unit.image.begin() + 48, image) ||
            !std::equal(unit.image.begin() + 50, unit.image.end(), image + 50)) {
            ++m_imageDiffs;
            std::fprintf(stderr, "soak: the image differs from the unit's after reconnect %d\n", m_reconnects);
        }
        return true;
    }

    // Matrix levels of the outputs, the same targets again and again.
    void EditFor(int ms)
    {
        // Outputs 26..33, sources 0..25 and levels 0..999 are drawn from the seeded generator. A
        // later edit to the same pair overwrites the expected level, so only the last one must
        // arrive.
        const int output = 26 + int(m_random() % 8);
        const int source = int(m_random() % 26);
        const auto level = std::uint16_t(m_random() % 1000);
        // Edits are sent and recorded only while online; the wait afterwards keeps the event loop
        // running so they go out.
        if (Online()) {
            m_window->UnitControl().SendMix(LChannel(output), source, level);
            m_expected[{output, source}] = level;
            ++m_edits;
        }
        waitUntil([] { return false; }, ms);
    }

    void EditsFor(int ms)
    {
        // Bursts are timed on the run clock, so a 3000 ms burst makes about 20 edits of 150 ms
        // each.
        const qint64 until = m_clock.elapsed() + ms;
        while (m_clock.elapsed() < until)
            EditFor(150);
    }

    void CheckEditsArrived()
    {
        if (!Online())
            return;
        const auto arrived = [&] {
            return std::all_of(m_expected.begin(), m_expected.end(), [&](const auto& e) {
                return m_sim.MixLevel(e.first.first, e.first.second) == e.second;
            });
        };
        // A timeout counts as lost edits only if the link is still up afterwards; a drop during
        // the wait is left to the fault handling.
        if (!waitUntil(arrived, 5000) && Online()) {
            ++m_lostEdits;
            std::fprintf(stderr, "soak: edits missing on the unit at %.1f s\n", double(m_clock.elapsed()) / 1000.0);
        }
    }

    void Reconnect()
    {
        // Waits for every link to go before clearing the faults and reconnecting, so the new
        // connection starts against a unit without faults.
        waitUntil([&] { return !m_window->HasAnyLink(); }, 30000);
        m_sim.SetFaults({});
        ++m_reconnects;
        if (!Connect()) {
            ++m_failedReconnects;
            std::fprintf(stderr, "soak: reconnect %d failed\n", m_reconnects);
        }
    }

    void Inject(int kind)
    {
        SimUnit::Faults faults;
        switch (kind) {
        case 0: // the unit resets or the cable goes
            m_sim.DropConnections();
            Reconnect();
            break;
        case 1: // the unit stops answering until the editor gives up
            faults.silent = true;
            m_sim.SetFaults(faults);
            // Silence stays on until the window loses identification; Reconnect then clears it.
            waitUntil([&] { return !m_window->IsIdentified(); }, 30000);
            Reconnect();
            break;
        case 2:
            // Replies come in 3 parts during a 2 s burst, and the faults are cleared after the
            // check so the next round starts without them.
            faults.splitParts = 3;
            m_sim.SetFaults(faults);
            EditsFor(2000);
            CheckEditsArrived();
            m_sim.SetFaults({});
            break;
        case 3:
        case 4:
        case 5:
            if (kind == 3)
                faults.duplicate = true;
            else if (kind == 4)
                faults.twice = true; // two replies in one read
            else
                faults.garbage = {0x55, 0x10, 0x03, 0x7E, 0x10};
            m_sim.SetFaults(faults);
            EditsFor(2000);
            CheckEditsArrived();
            m_sim.SetFaults({});
            break;
        }
    }

    qint64 m_totalMs;
    SimUnit m_sim;
    std::unique_ptr<TfmMain> m_window;
    QElapsedTimer m_clock;
    std::mt19937 m_random{21};
    std::map<std::pair<int, int>, std::uint16_t> m_expected;
    long m_startKb = 0;
    int m_edits = 0;
    int m_reconnects = 0;
    int m_failedReconnects = 0;
    int m_imageDiffs = 0;
    int m_lostEdits = 0;
    int m_messages = 0;
    QString m_lastMessage;
};

} // namespace

int main(int argc, char** argv)
{
    // When no display platform is chosen, the offscreen one is used so the soak can run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    // atof turns a non-number into 0, which the check below rejects with exit status 2, as it does
    // a negative value.
    const double minutes = argc > 1 ? std::atof(argv[1]) : 5.0;
    if (minutes <= 0) {
        std::fprintf(stderr, "usage: tolven88-soak [minutes]\n");
        return 2;
    }
    return Soak(minutes).Run();
}
