// Quitting over the real links: the unit is released however busy the link is.
#include "SimUnitFixture.h"

#include "dialogs/FExit.h"
#include "dialogs/FMatrixClear.h"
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
