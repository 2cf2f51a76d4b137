// Quitting over the real links: the unit is released however busy the link is.
#include "SimUnitFixture.h"

#include "dialogs/FExit.h"
#include "dialogs/FMatrixClear.h"
#include "support/TimerTick.h"
#include "support/WindowClose.h"

#include <QPushButton>
#include <QTest>

using testsupport::waitUntil;

using simlink::Carries;

namespace {
constexpr std::uint8_t kDisconnect = 0x11, kMix = 0x65;
} // namespace

class QuitTest : public SimUnitFixture
{
protected:
    int Heard(Transport transport, std::uint8_t code) const
    {
        int n = 0;
        for (const SimUnit::Request& r : sim->Requests())
            n += Carries(r, transport) && r.frame[5] == code ? 1 : 0;
        return n;
    }
};

// A level poll the unit never answers holds the link, and a matrix Clear has
// queued its frames behind it: OK still gets the disconnect to the unit, ahead
// of the queue, and the program ends at once.
TEST_F(QuitTest, OkReleasesTheUnitWhileAReplyIsAwaitedAndFramesAreQueued)
{
    for (const Transport transport : {Transport::Usb, Transport::Tcp, Transport::Serial}) {
        SCOPED_TRACE(simlink::Name(transport));
        NewUnit(SimUnit::SampleState(3));
        StartOver(transport, RealLinks());
        window->show();
        Connect();
        ASSERT_TRUE(waitUntil([&] { return LoadingChainDone(); }));
        // Long enough that the poll stays awaited, not given up, meanwhile.
        window->SetLinkTimeout(60000);
        for (const std::uint8_t levels : {0x42, 0x43})
            sim->SetHandler(levels, {});
        const int answeredPolls = Heard(transport, 0x42) + Heard(transport, 0x43);
        ASSERT_TRUE(waitUntil([&] { return Heard(transport, 0x42) + Heard(transport, 0x43) > answeredPolls; }));

        modal::SetDialogAnswer([](QDialog* dialog) {
            if (auto* clear = dynamic_cast<TfmMatrixClear*>(dialog))
                clear->btnOK->click();
            return modal::kLeaveOpen;
        });
        window->Find<BmpButton>(QStringLiteral("rzbMatrixClear"))->Click();
        ASSERT_FALSE(window->Dialogs().fmMatrixClear->isVisible());
        ASSERT_EQ(Heard(transport, kMix), 0) << "the clearing frames wait behind the poll";

        ASSERT_FALSE(testsupport::PressCloseBox(window.get()));
        TfmExit* quit = window->Dialogs().fmExit;
        ASSERT_TRUE(quit->isVisible());
        QElapsedTimer quitting;
        quitting.start();
        QTest::mouseClick(quit->btnOK, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !window->isVisible() && !window->HasAnyLink(); }));
        // Well under the worker's own five-second give-up and the minute the
        // awaited reply may take, with room for a loaded machine.
        EXPECT_LT(quitting.elapsed(), 4000) << "the quit waits for nothing queued or awaited";

        EXPECT_TRUE(waitUntil([&] { return Heard(transport, kDisconnect) == 1; })) << "the unit is released";
        EXPECT_EQ(Heard(transport, kMix), 0) << "nothing queued follows the release";
        window.reset();
    }
}

// OK is pressed while the unit is slow to answer a request, and before the
// event loop turns again the meter tick comes and so does that answer: the
// disconnect is still the last thing the unit hears.
TEST_F(QuitTest, TheDisconnectIsTheLastWordTheUnitHears)
{
    const Transport transport = Transport::Tcp;
    NewUnit(SimUnit::SampleState(3));
    StartOver(transport, RealLinks());
    window->show();
    Connect();
    ASSERT_TRUE(waitUntil([&] { return LoadingChainDone(); }));
    sim->HoldReplies(true);
    const int heard = sim->RequestCount();
    ASSERT_TRUE(waitUntil([&] { return sim->RequestCount() > heard; })) << "a request awaits its answer";

    ASSERT_FALSE(testsupport::PressCloseBox(window.get()));
    QTest::mouseClick(window->Dialogs().fmExit->btnOK, Qt::LeftButton);
    ASSERT_TRUE(window->HasAnyLink()) << "the event loop has not turned yet";
    ASSERT_TRUE(testsupport::FireTimer(window->tmInLevelDet));
    sim->HoldReplies(false);
    ASSERT_TRUE(window->ClientSocket->waitForReadyRead(testsupport::kMustHappenMs)) << "the answer arrives";
    ASSERT_TRUE(window->HasAnyLink());
    ASSERT_TRUE(waitUntil([&] { return !window->isVisible() && !window->HasAnyLink(); }));

    // The unit has heard all the editor wrote once it hears a marker written
    // behind it on the same connection.
    const ByteVector marker = SimUnit::PackReply(0, {0x7F, {}});
    window->ClientSocket->write(reinterpret_cast<const char*>(marker.data()), qint64(marker.size()));
    window->ClientSocket->flush();
    ASSERT_TRUE(waitUntil([&] {
        const std::vector<SimUnit::Request> requests = sim->Requests();
        return std::any_of(requests.begin(), requests.end(), [&](const SimUnit::Request& r) { return r.frame == marker; });
    }));
    std::vector<std::uint8_t> codes;
    for (const SimUnit::Request& r : sim->Requests())
        if (Carries(r, transport) && r.frame != marker)
            codes.push_back(r.frame[5]);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), kDisconnect);
    EXPECT_EQ(Heard(transport, kDisconnect), 1);
}
