#pragma once

// The real main window connected to the simulated unit, for the benchmarks
// that time what the editor does on a link. The waits run an event loop that
// sleeps between events, as the editor's does under exec().
#include "dialogs/FNetWorkScan.h"
#include "mainwindow/FMain.h"
#include "platform/widgets/ModalSeam.h"
#include "support/LoopbackOptions.h"
#include "support/SimHidBackend.h"
#include "support/SimUnit.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace benchsupport {

inline std::int64_t NowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Runs the event loop until done() holds, looking every 2 ms; false after the bound.
inline bool WaitFor(const std::function<bool()>& done, int boundMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(2);
    QTimer::singleShot(boundMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

inline void Idle(int ms) { WaitFor([] { return false; }, ms); }

inline double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

inline QString LoadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// The window's options for the unit's TCP port or pty (path non-empty).
inline TMainOptions OptionsFor(const testsupport::SimUnit& sim, const QString& ptyPath)
{
    TMainOptions options = testsupport::LoopbackOptions();
    options.hid = std::make_shared<testsupport::SimHidBackend>();
    if (ptyPath.isEmpty())
        options.net.tcpPort = sim.TcpPort();
    options.serialPorts = [ptyPath] {
        QList<SerialPortEntry> ports;
        if (!ptyPath.isEmpty())
            ports.append({QStringLiteral("ttySIM0"), ptyPath});
        return ports;
    };
    return options;
}

// Answers the scan dialog and message boxes for the window's connect.
struct ModalAnswers {
    ModalAnswers()
    {
        modal::SetDialogAnswer([](QDialog* dialog) { return dialog == fmNetwork ? modal::kLeaveOpen : 1; });
        modal::SetMessageAnswer([](const QString&, const QString&) {});
    }
    ~ModalAnswers() { modal::ClearAnswers(); }
};

// Starts the connect as the link button does (network unless serial) with
// the scan's waits shortened.
inline void StartConnect(TfmMain& window, bool serial)
{
    TScanTimes times;
    times.run = 1;
    times.connect = 1;
    fmNetwork->SetTimes(times);
    window.SetUnitIp(serial ? std::array<std::uint8_t, 4>{0, 0, 0, 0} : std::array<std::uint8_t, 4>{127, 0, 0, 1});
    window.Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
}

inline bool Loaded(TfmMain& window)
{
    return window.IsIdentified() && window.Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled();
}

} // namespace benchsupport
