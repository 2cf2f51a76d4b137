// Delays reach the simulated unit over loopback TCP after the whole loading
// chain: its image changes as each command says.
#include "LoadingChain.h"
#include "MainFixture.h"

#include "model/Lunitcontrol.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <QTest>

using testsupport::SimUnit;
using testsupport::waitUntil;

namespace {
// Output records of the image: Out1-8 of 118 bytes from 1358 with the delay
// at 114, Dante outputs of 86 bytes from 2302 with the delay at 84.
int DelayAt(int channel)
{
    return channel < 34 ? 1358 + 118 * (channel - 26) + 114 : 2302 + 86 * (channel - 34) + 84;
}
constexpr int kDelayUnitAt = 3066;
} // namespace

class DelayOnline : public MainFixture
{
protected:
    int UnitDelay(int channel) const
    {
        const auto image = sim.GetState().image;
        return image[std::size_t(DelayAt(channel))] | image[std::size_t(DelayAt(channel)) + 1] << 8;
    }

    SimUnit sim;
};

TEST_F(DelayOnline, DelaysAndTheUnitReachTheUnitOverTcp)
{
    sim.AnswerAsTolven88();
    // The unit starts with Out4 at 96 samples and its delays in metres.
    SimUnit::State state = sim.GetState();
    state.image[std::size_t(DelayAt(29))] = 96;
    state.image[kDelayUnitAt] = 1;
    sim.SetState(state);

    TMainOptions options = Options();
    options.linkFactory = nullptr;
    options.linkClock = &standingClock;
    ASSERT_TRUE(sim.ListenTcp(0));
    options.net.tcpPort = sim.TcpPort();
    Start(std::move(options));
    window->SetUnitIp({127, 0, 0, 1});
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    ASSERT_TRUE(waitUntil([&] {
        return Online() && window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled();
    }));
    ASSERT_TRUE(waitUntil([&] { return loadingchain::DumpReadAndAtRest(sim); }));
    ASSERT_EQ(sim.RequestCount(0x27), 61) << "the whole dump was read once";

    // What was loaded shows.
    EXPECT_EQ(window->Find<TrackBar>(QStringLiteral("isDelayOutD"))->Position(), 96);
    EXPECT_EQ(window->Find<ValueBox>(QStringLiteral("cvdDelayOutD"))->Text(), QStringLiteral("0.687 m"));
    EXPECT_EQ(window->Find<Label>(QStringLiteral("lbFftDelayTimeOutD"))->Caption(), QStringLiteral("0.687 m"));
    EXPECT_TRUE(window->Find<BmpButton>(QStringLiteral("rzbUnit1"))->Down());
    EXPECT_EQ(window->Find<QWidget>(QStringLiteral("imDelayOutD"))->x(), 40 + 916 * 96 / 32640);

    // Out2 by its fader, Dante output 3 by typing, the unit by its button.
    const int before = sim.RequestCount(0x38);
    window->Find<TrackBar>(QStringLiteral("isDelayOutB"))->SetPosition(480);
    auto* box = window->Find<ValueBox>(QStringLiteral("cvdDelayOutK"));
    box->SetText(QStringLiteral("10"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::mouseClick(window->Find<BmpButton>(QStringLiteral("rzbUnit2")), Qt::LeftButton);

    ASSERT_TRUE(waitUntil([&] { return UnitDelay(27) == 480 && UnitDelay(36) == 1397 && sim.GetState().image[kDelayUnitAt] == 2; }));
    EXPECT_EQ(UnitDelay(29), 96) << "untouched outputs keep theirs";
    EXPECT_EQ(UnitDelay(26), 0);
    EXPECT_EQ(sim.RequestCount(0x38), before + 2);
    EXPECT_EQ(sim.RequestCount(0x15), 1);
    EXPECT_EQ(window->UnitControl().GetDelay(36), 1397);
}
