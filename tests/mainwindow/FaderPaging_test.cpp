// PageUp/PageDown and clicks in a fader's groove move it by its family's page
// size, and the fader's handler sends each value reached.
#include "StripFixture.h"

#include <QTest>

namespace {

struct PagedFader {
    const char* page;  // page button
    const char* fader;
    int pageSize;
    std::uint8_t code; // the frame the handler sends
    // The fader value that frame carries.
    int (*valueOf)(const ByteVector& payload);
};

int Word(const ByteVector& p, std::size_t at)
{
    return p.size() > at + 1 ? p[at] | p[at + 1] << 8 : -1;
}

} // namespace

class FaderPagingTest : public StripFixture
{
protected:
    void SetUp() override
    {
        StripFixture::SetUp();
        StartOnline();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
};

TEST_F(FaderPagingTest, KeysAndGrooveClicksMoveByThePageSizeAndSendTheValueReached)
{
    const PagedFader faders[] = {
        // Gain word: channel, then the position + 280.
        {"rzbMenuGain", "isGainBackupInC", 6, 0x34, [](const ByteVector& p) { return Word(p, 1) - 280; }},
        // Echo words: pre-delay, delay, repeat, gain.
        {"rzbMenuEff", "isEchoDelay", 20, 0x62, [](const ByteVector& p) { return Word(p, 2); }},
    };
    for (const PagedFader& f : faders) {
        SCOPED_TRACE(f.fader);
        OpenPage(QLatin1String(f.page));
        TrackBar* fader = Fader(QLatin1String(f.fader));
        ASSERT_TRUE(fader->isVisible());
        // From the middle, where the cap is far from the groove's ends.
        const int start = (fader->Min() + fader->Max()) / 2;
        fader->SetPosition(start);
        log->sent.clear();

        fader->setFocus();
        QTest::keyClick(fader, Qt::Key_PageUp);
        EXPECT_EQ(fader->Position(), start + f.pageSize);
        QTest::keyClick(fader, Qt::Key_PageDown);
        QTest::keyClick(fader, Qt::Key_PageDown);
        EXPECT_EQ(fader->Position(), start - f.pageSize);
        // A click at the low end of the groove, far from the cap, pages down.
        QTest::mouseClick(fader, Qt::LeftButton, {}, QPoint(fader->width() / 2, fader->height() - 2));
        EXPECT_EQ(fader->Position(), start - 2 * f.pageSize);

        std::vector<int> sent;
        for (const ByteVector& payload : SentOf(f.code))
            sent.push_back(f.valueOf(payload));
        EXPECT_EQ(sent, (std::vector<int>{start + f.pageSize, start, start - f.pageSize, start - 2 * f.pageSize}));
    }
}
