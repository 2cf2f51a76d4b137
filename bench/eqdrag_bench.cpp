// One step of a band drag on input 1's response plot: the mouse event through
// the page's handlers, the band stored and its command handed to the link,
// the deferred redraw and the repainted plot.
// Run inside a private network namespace: the main window sends discovery.
#include "controls/LMyFFTDrawHpLp6dB.h"
#include "mainwindow/CurveViews.h"
#include "mainwindow/FMain.h"
#include "mainwindow/MainPages.h"
#include "mainwindow/PlotEditing.h"
#include "model/Lunitcontrol.h"
#include "support/LoopbackOptions.h"
#include "support/SimHidBackend.h"
#include "support/SimUnit.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A network link that takes every frame and answers none.
class CountingLink : public TLinkPort
{
public:
    explicit CountingLink(std::size_t& frames) : m_frames(frames) {}
    bool Open() override { return true; }
    void Close() override {}
    void SendFrame(const ByteVector&, bool, const ByteVector&) override { ++m_frames; }
    void WriteLastWord(const ByteVector&) override { ++m_frames; }
    void SetTimeout(int) override {}
    void SetRetryLimit(int) override {}
    void SuspendKeepAlive(bool) override {}
    void SetPollUnitId(std::uint8_t) override {}
    void Receive(const std::uint8_t*, int) override {}

private:
    std::size_t& m_frames;
};

void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void BM_BandDragStep(benchmark::State& state)
{
    std::size_t frames = 0;
    TMainOptions options = testsupport::LoopbackOptions();
    options.hid = std::make_shared<testsupport::SimHidBackend>();
    options.autoConnect = false;
    options.linkFactory = [&frames](TLinkPort::Kind, const QString&) -> std::unique_ptr<TLinkPort> {
        return std::make_unique<CountingLink>(frames);
    };
    auto window = std::make_unique<TfmMain>(nullptr, std::move(options));
    const auto image = testsupport::SimUnit::SampleState(4).image;
    for (int i = 0; i < int(image.size()); ++i)
        window->UnitControl().Image().Set8(i, image[std::size_t(i)]);
    window->ShowUnitImage();
    window->show();
    window->ConnectNet();
    auto* page = window->Find<BmpButton>(MainPages::ButtonName(0));
    page->Click();
    page->SetDown(true);
    QApplication::processEvents();

    auto* plot = window->Curves().PlotControl(0);
    const QPoint origin(plot->GetPlotLeft(), plot->GetPlotTop());
    const QPoint handle = plot->GetBlockPos(2) + origin;
    SendMouse(plot, QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton);
    if (window->DragBlock() < 0) {
        state.SkipWithError("no handle under the pointer");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        // Back and forth over 40 pixels, up and down a little.
        const int dx = (step % 80) < 40 ? step % 40 : 40 - step % 40;
        ++step;
        SendMouse(plot, QEvent::MouseMove, handle + QPoint(dx, dx / 4), Qt::NoButton, Qt::LeftButton);
        window->PlotMouse().tmMouseEqCurveTimer();
        plot->repaint();
    }
    SendMouse(plot, QEvent::MouseButtonRelease, handle, Qt::LeftButton, Qt::NoButton);
    state.counters["frames/step"] = benchmark::Counter(double(frames) / double(step));
    state.SetLabel("goal: under 4 ms");
}
BENCHMARK(BM_BandDragStep)->Unit(benchmark::kMillisecond);

} // namespace
