#include "LinkTestSupport.h"

#include "link/ReceivedBytes.h"
#include "platform/HidController.h"
#include "platform/SerialPort.h"
#include "support/LinkTransports.h"
#include "support/SimHidBackend.h"
#include "support/SimUnit.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

using namespace linktest;
using testsupport::RecordingOwner;
using testsupport::SimUnit;
using testsupport::waitUntil;

namespace {

const ByteVector kPollFrame{0x10, 0x02, 0x00, 0x01, 0x01, 0x12, 0x10, 0x03, 0x13};

LCmd Gain(std::uint8_t channel, std::uint16_t level)
{
    LCmd cmd(1, 0x34);
    cmd.SetPayload({channel, std::uint8_t(level & 0xFF), std::uint8_t(level >> 8)});
    cmd.SetTargetLength(1);
    return cmd;
}

LCmd Matrix(std::uint8_t point)
{
    LCmd cmd(1, 0x3A);
    cmd.SetPayload({point, 1});
    cmd.SetTargetLength(1);
    return cmd;
}

// A preset name request and its answer, which names the slot.
LCmd PresetName(std::uint8_t slot)
{
    LCmd cmd(1, 0x29);
    cmd.SetPayload({slot});
    return cmd;
}

ByteVector NameAnswer(std::uint8_t slot, char first)
{
    return SimUnit::PackReply(1, {0x29, {slot, std::uint8_t(first)}});
}

ByteVector Ack()
{
    return SimUnit::PackReply(1, {0x01, {}});
}

// A network link on a test transport and a clock that stays put unless told.
struct NetFixture
{
    NetFixture()
    {
        link.SetClock(clock);
        link.SuspendKeepAlive(true);
        EXPECT_TRUE(link.Open());
    }
    // Answers the frame in flight once it was written, and waits until the
    // answer was handled.
    void Answer()
    {
        const auto before = owner.frames.size();
        EXPECT_TRUE(waitUntil([&] { return transport->written.size() > before; }));
        link.Receive(Ack().data(), int(Ack().size()));
        EXPECT_TRUE(waitUntil([&] { return owner.frames.size() == before + 1; }));
    }

    ManualClock clock{1000};
    RecordingOwner owner;
    std::shared_ptr<RecordingTransport> transport = std::make_shared<RecordingTransport>();
    LNetProc link{owner, transport};
};

struct SerialFixture
{
    SerialFixture()
    {
        SetSerialPortPath(7, sim.OpenPty());
        EXPECT_TRUE(link.Open(7));
    }
    ~SerialFixture()
    {
        link.Close();
        ClearSerialPortPaths();
    }
    SimUnit sim;
    RecordingOwner owner;
    LCommProc link{owner};
};

} // namespace

TEST(SendQueue, CollapsesOnlyWaitingFramesOfTheSameCommandAndTarget)
{
    struct Hand
    {
        LCmd cmd;
        bool append;
    };
    struct Case
    {
        const char* name;
        std::vector<Hand> hands;
        std::vector<LCmd> queued;
    };
    const Case cases[] = {
        {"a moving fader leaves its last value", {{Gain(0, 1), false}, {Gain(0, 2), false}, {Gain(0, 3), false}}, {Gain(0, 3)}},
        {"a newer edit takes the waiting one's place", {{Gain(0, 1), false}, {Matrix(4), true}, {Gain(0, 2), false}}, {Gain(0, 2), Matrix(4)}},
        {"append frames are never replaced", {{Gain(0, 1), false}, {Matrix(4), true}, {Matrix(4), false}}, {Gain(0, 1), Matrix(4), Matrix(4)}},
        {"not even by an identical one", {{Gain(0, 1), true}, {Gain(0, 1), true}}, {Gain(0, 1), Gain(0, 1)}},
        {"another input's gain does not wipe a waiting edit", {{Gain(0, 1), false}, {Gain(1, 5), false}, {Gain(1, 6), false}}, {Gain(0, 1), Gain(1, 6)}},
        {"a newer edit never overtakes a frame queued behind the waiting one for the same target",
         {{Gain(0, 1), false}, {Gain(0, 0), true}, {Gain(0, 2), false}, {Gain(0, 3), false}},
         {Gain(0, 1), Gain(0, 0), Gain(0, 3)}},
    };
    for (const auto& c : cases) {
        NetFixture f;
        ASSERT_TRUE(f.link.SendFrame(kPollFrame, false)); // in flight
        for (const auto& h : c.hands)
            ASSERT_TRUE(f.link.SendFrame(h.cmd, h.append));
        std::vector<ByteVector> expected;
        for (const auto& q : c.queued)
            expected.push_back(q.Pack());
        EXPECT_EQ(f.link.QueuedFrames(), expected) << c.name;

        // Each reply lets the next waiting frame out, oldest first.
        for (std::size_t i = 0; i <= expected.size(); ++i)
            f.Answer();
        expected.insert(expected.begin(), kPollFrame);
        ASSERT_TRUE(waitUntil([&] { return f.transport->written.size() == expected.size(); })) << c.name;
        EXPECT_EQ(f.transport->written, expected) << c.name;
        EXPECT_TRUE(waitUntil([&] { return !f.link.IsBusy(); })) << c.name;
    }
}

TEST(SendQueue, TheLastWordGoesAtOnceAheadOfTheAwaitedReplyAndTheQueue)
{
    NetFixture f;
    const ByteVector disconnect = Frame(1, 0x11);
    ASSERT_TRUE(f.link.SendFrame(kPollFrame, false)); // never answered
    ASSERT_TRUE(f.link.SendFrame(Gain(0, 1), true));
    ASSERT_TRUE(f.link.WriteLastWord(disconnect));
    EXPECT_EQ(f.transport->written, (std::vector<ByteVector>{kPollFrame, disconnect}));
    EXPECT_TRUE(f.link.QueuedFrames().empty()) << "nothing may follow it";
    f.link.Close();
    EXPECT_FALSE(f.link.WriteLastWord(disconnect));
}

TEST(SendQueue, RefusesFramesLongerThanTheTransmitBufferAndSendsNothingWhileClosed)
{
    RecordingOwner owner;
    auto transport = std::make_shared<RecordingTransport>();
    LNetProc link(owner, transport);
    EXPECT_FALSE(link.SendFrame(kPollFrame, false));
    ASSERT_TRUE(link.Open());
    EXPECT_FALSE(link.SendFrame(ByteVector(LNet::kTransmitSize + 1, 0x10), false));
    EXPECT_FALSE(link.IsBusy());
    EXPECT_TRUE(link.SendFrame(kPollFrame, false));
    link.Close();
    EXPECT_FALSE(link.SendFrame(kPollFrame, false));
}

TEST(ReplyDelivery, AssemblesOneFrameFromGarbageSplitOverReads)
{
    NetFixture f;
    const ByteVector bytes{0x55, 0x10, 0x10, 0x02, 0x00, 0x01, 0x01, 0x12, 0x10, 0x03, 0x13};
    // A reply with nothing in flight is delivered and the link stays idle.
    f.link.Receive(bytes.data(), 2);
    f.link.Receive(bytes.data() + 2, 5);
    f.link.Receive(bytes.data() + 7, 4);
    ASSERT_TRUE(waitUntil([&] { return f.owner.frames.size() == 1; }));
    EXPECT_EQ(f.owner.frames[0].bytes, kPollFrame);
    EXPECT_TRUE(waitUntil([&] { return !f.link.IsBusy(); }));

    // A frame with length byte 0, then one whose trailer is misplaced, then a good one.
    const ByteVector broken{0x10, 0x02, 0x01, 0x00, 0x00, 0x10, 0x02, 0x01, 0x00, 0x02, 0x34, 0x00, 0x10, 0x04, 0x00};
    f.link.Receive(broken.data(), int(broken.size()));
    f.link.Receive(kPollFrame.data(), int(kPollFrame.size()));
    ASSERT_TRUE(waitUntil([&] { return f.owner.frames.size() == 2; }));
    EXPECT_EQ(f.owner.frames[1].bytes, kPollFrame);

    // The network link keeps no receive buffer (the USB link's holds up to
    // kReceiveLimit bytes): a flood larger than that goes straight through
    // the assembler, nothing is cut, and the next frame is found behind it.
    const ByteVector flood(2 * LLink::kReceiveLimit, 0x10);
    f.link.Receive(flood.data(), int(flood.size()));
    f.link.Receive(kPollFrame.data(), int(kPollFrame.size()));
    ASSERT_EQ(f.owner.frames.size(), 3u);
    EXPECT_EQ(f.owner.frames[2].bytes, kPollFrame);
}

TEST(ReplyDelivery, ReportsTheRoundTripFromTheLastHandOver)
{
    NetFixture f;
    ASSERT_TRUE(f.link.SendFrame(Gain(0, 1), false));
    f.clock.AdvanceMs(37);
    f.Answer();
    EXPECT_EQ(f.owner.frames.back().roundTripMs, 37u);

    // A resend after a time-out does not restart it.
    f.link.SetTimeout(10);
    ASSERT_TRUE(f.link.SendFrame(Gain(0, 2), false));
    ASSERT_TRUE(Step(f.clock)); // time-out: written again
    f.clock.AdvanceMs(5);
    f.Answer();
    EXPECT_EQ(f.owner.frames.back().roundTripMs, 15u);
    EXPECT_TRUE(waitUntil([&] { return f.transport->written.size() == 3; }));
}

TEST(ReplyDelivery, NamesTheRequestEachReplyAnswers)
{
    NetFixture f;
    const auto answered = [&] { return f.owner.frames.back().answered; };
    // The keep-alive poll, then the frame that waited behind it.
    f.link.SuspendKeepAlive(false);
    f.link.OnKeepAliveTimer();
    f.link.SuspendKeepAlive(true);
    ASSERT_TRUE(f.link.SendFrame(Gain(0, 1), false));
    f.Answer();
    EXPECT_EQ(answered(), 0x12);
    f.Answer();
    EXPECT_EQ(answered(), 0x34);
    ASSERT_TRUE(waitUntil([&] { return !f.link.IsBusy(); }));

    // A resend after a time-out still answers the same request.
    f.link.SetTimeout(10);
    ASSERT_TRUE(f.link.SendFrame(Matrix(2), false));
    ASSERT_TRUE(Step(f.clock));
    f.Answer();
    EXPECT_EQ(answered(), 0x3A);
    ASSERT_TRUE(waitUntil([&] { return f.transport->written.size() == 4 && !f.link.IsBusy(); }));

    // Nothing in flight.
    f.link.Receive(Ack().data(), int(Ack().size()));
    ASSERT_TRUE(waitUntil([&] { return f.owner.frames.size() == 4; }));
    EXPECT_EQ(answered(), kNoAnsweredCommand);

    // A frame given up after the retry limit is no longer in flight.
    f.link.SetRetryLimit(0);
    ASSERT_TRUE(f.link.SendFrame(Gain(1, 1), false));
    ASSERT_TRUE(waitUntil([&] {
        Step(f.clock);
        return !f.owner.errors.empty();
    }));
    const auto before = f.owner.frames.size();
    f.link.Receive(Ack().data(), int(Ack().size()));
    ASSERT_TRUE(waitUntil([&] { return f.owner.frames.size() == before + 1; }));
    EXPECT_EQ(answered(), kNoAnsweredCommand);
}

TEST(ReplyDelivery, ADoubledAnswerDoesNotLetTheNextFrameOut)
{
    NetFixture f;
    const ByteVector answer0 = NameAnswer(0, 'A');
    const ByteVector answer1 = NameAnswer(1, 'B');
    ASSERT_TRUE(f.link.SendFrame(PresetName(0), true));
    ASSERT_TRUE(f.link.SendFrame(PresetName(1), true));
    ASSERT_TRUE(f.link.SendFrame(PresetName(2), true));
    ASSERT_TRUE(waitUntil([&] { return f.transport->written.size() == 1; }));
    f.link.Receive(answer0.data(), int(answer0.size()));
    f.link.Receive(answer0.data(), int(answer0.size())); // the unit said it twice
    ASSERT_TRUE(waitUntil([&] { return f.owner.frames.size() == 2; }));
    EXPECT_EQ(f.owner.frames[0].answered, 0x29);
    EXPECT_EQ(f.owner.frames[1].answered, kNoAnsweredCommand) << "delivered, but it answers nothing";
    EXPECT_TRUE(waitUntil([&] { return f.transport->written.size() == 2; }));
    EXPECT_EQ(f.link.QueuedFrames().size(), 1u) << "slot 2 waits for slot 1's own answer";
    EXPECT_TRUE(f.link.IsBusy());

    f.link.Receive(answer1.data(), int(answer1.size()));
    ASSERT_TRUE(waitUntil([&] { return f.owner.frames.size() == 3 && f.transport->written.size() == 3; }));
    EXPECT_EQ(f.owner.frames[2].answered, 0x29);
    EXPECT_EQ(f.transport->written[2], PresetName(2).Pack());
}

// Acknowledgements carry no request code: a second one in the same read
// (merged, doubled, or a late one next to its resend's) must not end the wait
// of the frame queued behind the first before that frame has gone out.
TEST(ReplyDelivery, TwoAcknowledgementsInOneReadLoseNoQueuedFrame)
{
    NetFixture f;
    ASSERT_TRUE(f.link.SendFrame(Gain(0, 1), false));
    ASSERT_TRUE(f.link.SendFrame(Gain(1, 2), false));
    ASSERT_TRUE(f.link.SendFrame(Gain(2, 3), false));
    ASSERT_TRUE(waitUntil([&] { return f.transport->written.size() == 1; }));
    ByteVector twice = Ack();
    const ByteVector ack = Ack();
    twice.insert(twice.end(), ack.begin(), ack.end());
    f.link.Receive(twice.data(), int(twice.size()));
    ASSERT_TRUE(waitUntil([&] { return f.owner.frames.size() == 2 && f.transport->written.size() == 2; }));
    EXPECT_EQ(f.owner.frames[1].answered, kNoAnsweredCommand) << "the second went before its frame";
    EXPECT_EQ(f.transport->written[1], Gain(1, 2).Pack());
    f.link.Receive(ack.data(), int(ack.size()));
    ASSERT_TRUE(waitUntil([&] { return f.transport->written.size() == 3; }));
    EXPECT_EQ(f.transport->written[2], Gain(2, 3).Pack());
}

TEST(ReplyDelivery, AFrameSentByTheHandlerLeavesOnlyAfterItReturns)
{
    NetFixture f;
    const ByteVector next = Gain(3, 9).Pack();
    std::vector<ByteVector> queuedInside;
    std::size_t writtenInside = 0;
    f.owner.onFrame = [&](const ByteVector&) {
        if (f.owner.frames.size() != 1)
            return;
        f.link.SendFrame(next, true);
        QCoreApplication::sendPostedEvents(); // anything the worker might have written
        queuedInside = f.link.QueuedFrames();
        writtenInside = f.transport->written.size();
    };
    ASSERT_TRUE(f.link.SendFrame(kPollFrame, true));
    f.Answer();
    EXPECT_EQ(queuedInside, std::vector<ByteVector>{next});
    EXPECT_EQ(writtenInside, 1u);
    ASSERT_TRUE(waitUntil([&] { return f.transport->written.size() == 2; }));
    EXPECT_EQ(f.transport->written[1], next);
    EXPECT_TRUE(f.link.QueuedFrames().empty());
}

TEST(ReplyDelivery, CloseFromInsideTheHandlerOrItsModalLoopNeverDeadlocks)
{
    for (bool fromNestedLoop : {false, true}) {
        ManualClock clock;
        RecordingOwner owner;
        auto transport = std::make_shared<RecordingTransport>();
        auto link = std::make_unique<LNetProc>(owner, transport);
        link->SetClock(clock);
        ASSERT_TRUE(link->Open());
        bool closed = false;
        owner.onFrame = [&](const ByteVector&) {
            link->SendFrame(kPollFrame, false); // queued behind the reply
            if (!fromNestedLoop) {
                link->Close();
                link.reset();
                closed = true;
                return;
            }
            // A modal dialog opened by the handler; a timer drops the link.
            QEventLoop modal;
            QTimer::singleShot(0, [&] {
                link->Close();
                link.reset();
                closed = true;
                modal.quit();
            });
            modal.exec();
        };
        ASSERT_TRUE(link->SendFrame(kPollFrame, false));
        link->Receive(kPollFrame.data(), int(kPollFrame.size()));
        ASSERT_TRUE(waitUntil([&] { return closed; })) << fromNestedLoop;
        EXPECT_EQ(owner.frames.size(), 1u);
    }
}

// The network link writes and hands replies over on the window's thread; its
// worker only watches the time-out, so it must still restart at each of those
// writes and receptions, count retries afresh for each frame, and wait no
// longer than the time-out in force when the frame went out.
TEST(NetworkLink, TheTimeOutRestartsAtEveryWriteOnTheWindowsThread)
{
    NetFixture f;
    const auto stepUntilWritten = [&](std::size_t count) {
        for (int i = 0; i < 10 && f.transport->written.size() < count; ++i)
            if (!Step(f.clock))
                return false;
        return f.transport->written.size() == count;
    };
    f.link.SetTimeout(100);
    f.link.SetRetryLimit(1);
    ASSERT_TRUE(f.link.SendFrame(Gain(0, 1), false));
    EXPECT_EQ(f.transport->written.size(), 1u) << "written by the call itself";
    ASSERT_TRUE(f.link.SendFrame(Gain(1, 2), false));
    ASSERT_TRUE(stepUntilWritten(2));
    EXPECT_EQ(f.clock.NowMs(), 1100);
    EXPECT_EQ(f.transport->written[1], Gain(0, 1).Pack());

    // The answer hands the queued frame to the transport before Receive returns.
    f.clock.AdvanceMs(60);
    f.link.Receive(Ack().data(), int(Ack().size()));
    ASSERT_EQ(f.transport->written.size(), 3u);
    EXPECT_EQ(f.transport->written[2], Gain(1, 2).Pack());
    // Its resend comes one time-out after that write, with its own retry.
    ASSERT_TRUE(stepUntilWritten(4));
    EXPECT_EQ(f.clock.NowMs(), 1260);
    EXPECT_EQ(f.transport->written[3], Gain(1, 2).Pack());
    EXPECT_TRUE(f.owner.errors.empty());
    ASSERT_TRUE(waitUntil([&] {
        Step(f.clock);
        return !f.owner.errors.empty();
    }));
    EXPECT_EQ(f.clock.NowMs(), 1360);
    EXPECT_EQ(f.owner.errors[0], std::make_pair(kLinkErrorNoReply, std::uint8_t(1)));

    // Bytes received restart it too, answer or not.
    NetFixture g;
    g.link.SetTimeout(100);
    ASSERT_TRUE(g.link.SendFrame(Gain(0, 1), false));
    g.clock.AdvanceMs(70);
    const ByteVector other = SimUnit::PackReply(1, {0x29, {0, 'A'}}); // answers another request
    g.link.Receive(other.data(), int(other.size()));
    ASSERT_EQ(g.owner.frames.size(), 1u);
    EXPECT_EQ(g.owner.frames[0].answered, kNoAnsweredCommand);
    for (int i = 0; i < 10 && g.transport->written.size() < 2; ++i)
        ASSERT_TRUE(Step(g.clock));
    EXPECT_EQ(g.clock.NowMs(), 1170);

    // A frame sent under a short time-out while the worker waits out a long
    // one (the keep-alive's) is resent after the short one.
    NetFixture h;
    ASSERT_TRUE(waitUntil([&] { return h.clock.HasSleeper(); })); // waiting out the first 800 ms
    h.link.SetTimeout(5000);
    ASSERT_TRUE(h.link.SendFrame(Gain(0, 1), false));
    h.link.Receive(Ack().data(), int(Ack().size()));
    ASSERT_FALSE(h.link.IsBusy());
    ASSERT_TRUE(Step(h.clock)); // the worker's earlier wait ends; the next lasts until 6000
    ASSERT_EQ(h.clock.NowMs(), 1800);
    h.link.SetTimeout(100);
    ASSERT_TRUE(h.link.SendFrame(Gain(0, 2), false));
    for (int i = 0; i < 10 && h.transport->written.size() < 3; ++i)
        ASSERT_TRUE(Step(h.clock));
    EXPECT_EQ(h.clock.NowMs(), 1900);
    EXPECT_EQ(h.transport->written[2], Gain(0, 2).Pack());
}

// A handler's nested loop may read more replies; they are handed over only
// after it returns, and one read before the next frame went out answers nothing.
TEST(NetworkLink, RepliesReadDuringAHandlerWaitForItToReturn)
{
    NetFixture f;
    const ByteVector answer0 = NameAnswer(0, 'A');
    const ByteVector answer1 = NameAnswer(1, 'B');
    std::size_t handedInside = 0, writtenInside = 0;
    f.owner.onFrame = [&](const ByteVector&) {
        if (f.owner.frames.size() != 1)
            return;
        f.link.Receive(answer1.data(), int(answer1.size()));
        handedInside = f.owner.frames.size();
        writtenInside = f.transport->written.size();
    };
    ASSERT_TRUE(f.link.SendFrame(PresetName(0), true));
    ASSERT_TRUE(f.link.SendFrame(PresetName(1), true));
    f.link.Receive(answer0.data(), int(answer0.size()));
    EXPECT_EQ(handedInside, 1u);
    EXPECT_EQ(writtenInside, 1u);
    ASSERT_EQ(f.owner.frames.size(), 2u);
    EXPECT_EQ(f.owner.frames[0].answered, 0x29);
    EXPECT_EQ(f.owner.frames[1].answered, kNoAnsweredCommand) << "read before slot 1 went out";
    ASSERT_EQ(f.transport->written.size(), 2u);
    EXPECT_EQ(f.transport->written[1], PresetName(1).Pack());
    EXPECT_TRUE(f.link.IsBusy()) << "slot 1 still waits for its own answer";
}

// A handler that takes longer than the time-outs (the last parameter block
// draws the whole window) holds the link as the other links' hand-over does:
// the answered request is not sent again, no error comes, and the time-out
// starts afresh when the handler returns.
TEST(NetworkLink, AHandlerSlowerThanTheTimeOutsCausesNoResend)
{
    NetFixture f;
    f.link.SetTimeout(100);
    f.link.SetRetryLimit(1);
    const ByteVector answer = NameAnswer(19, 'A');
    std::size_t writtenInside = 0;
    bool stepped = true;
    f.owner.onFrame = [&](const ByteVector&) {
        if (f.owner.frames.size() != 1)
            return;
        for (int i = 0; i < 6; ++i)
            stepped = stepped && Step(f.clock);
        writtenInside = f.transport->written.size();
        EXPECT_TRUE(f.link.SendFrame(PresetName(18), true)); // queued: the answer's wait is not over yet
    };
    ASSERT_TRUE(f.link.SendFrame(PresetName(19), true));
    const std::int64_t receivedMs = f.clock.NowMs();
    f.link.Receive(answer.data(), int(answer.size()));
    EXPECT_TRUE(stepped);
    EXPECT_GE(f.clock.NowMs(), receivedMs + 600) << "the handler outlasted the time-outs";
    EXPECT_EQ(writtenInside, 1u) << "nothing written while the handler ran";
    EXPECT_TRUE(f.owner.errors.empty());
    ASSERT_EQ(f.transport->written.size(), 2u);
    EXPECT_EQ(f.transport->written[1], PresetName(18).Pack());

    // The frame sent after it gets its full time-out and its resend.
    const std::int64_t sentMs = f.clock.NowMs();
    for (int i = 0; i < 10 && f.transport->written.size() < 3; ++i)
        ASSERT_TRUE(Step(f.clock));
    ASSERT_EQ(f.transport->written.size(), 3u);
    EXPECT_EQ(f.transport->written[2], PresetName(18).Pack());
    EXPECT_EQ(f.clock.NowMs(), sentMs + 100);
}

// The unit answered in time, but the window was busy and its sockets were not
// read when the time-out ended: the link reads them before it resends, so the
// answer is taken and nothing is asked for again; an error needs silence.
TEST(NetworkLink, AnAnswerTheSocketsHoldWhenTheTimeOutEndsIsTakenNotAskedForAgain)
{
    NetFixture f;
    f.link.SetTimeout(100);
    f.link.SetRetryLimit(0);
    const ByteVector answer = NameAnswer(19, 'A');
    f.transport->onTakeArrived = [&] {
        if (f.owner.frames.empty())
            f.link.Receive(answer.data(), int(answer.size()));
    };
    ASSERT_TRUE(f.link.SendFrame(PresetName(19), true));
    ASSERT_TRUE(Step(f.clock));
    ASSERT_EQ(f.owner.frames.size(), 1u);
    EXPECT_EQ(f.owner.frames[0].answered, 0x29);
    EXPECT_FALSE(f.link.IsBusy());
    EXPECT_EQ(f.transport->written.size(), 1u);
    EXPECT_TRUE(f.owner.errors.empty());

    // Nothing held: the time-outs count, and with no retries the first one reports.
    f.transport->onTakeArrived = nullptr;
    ASSERT_TRUE(f.link.SendFrame(PresetName(18), true));
    ASSERT_TRUE(Step(f.clock));
    EXPECT_TRUE(waitUntil([&] { return f.owner.errors.size() == 1; }));
    EXPECT_EQ(f.transport->written.size(), 2u);
}

TEST(KeepAlive, PollsOneIntervalAfterTheLastFrameWhenIdle)
{
    RecordingOwner owner;
    owner.unitId = 5;
    auto transport = std::make_shared<RecordingTransport>();
    LNetProc link(owner, transport);
    EXPECT_EQ(link.KeepAliveInterval(), 2000);
    link.SetKeepAliveInterval(40);
    ASSERT_TRUE(link.Open());
    link.SetTimeout(100);
    const auto sentUs = SteadyClock::Instance().NowUs();
    ASSERT_TRUE(link.SendFrame(Gain(0, 1), false));
    ASSERT_TRUE(waitUntil([&] { return transport->written.size() == 1; }));
    link.Receive(Ack().data(), int(Ack().size()));
    ASSERT_TRUE(waitUntil([&] { return transport->written.size() == 2; }));
    EXPECT_GE(SteadyClock::Instance().NowUs() - sentUs, 40000);
    EXPECT_EQ(transport->written[1], Frame(5, 0x12));
    EXPECT_EQ(link.Timeout(), 5000);

    // None while the poll waits for its answer, while frames wait, or while suspended.
    link.SetPollUnitId(6);
    link.OnKeepAliveTimer();
    EXPECT_EQ(link.QueuedFrames().size(), 0u);
    link.SendFrame(Gain(0, 2), false);
    link.OnKeepAliveTimer();
    EXPECT_EQ(link.QueuedFrames().size(), 1u);
    link.Receive(Ack().data(), int(Ack().size()));
    ASSERT_TRUE(waitUntil([&] { return transport->written.size() == 3; }));
    link.Receive(Ack().data(), int(Ack().size()));
    ASSERT_TRUE(waitUntil([&] { return !link.IsBusy(); }));
    link.SuspendKeepAlive(true);
    link.OnKeepAliveTimer();
    EXPECT_FALSE(link.IsBusy());
    link.SuspendKeepAlive(false);
    link.OnKeepAliveTimer();
    EXPECT_TRUE(link.IsBusy());
    ASSERT_TRUE(waitUntil([&] { return transport->written.size() == 4; }));
    EXPECT_EQ(transport->written[3], Frame(6, 0x12));
}

TEST(SerialLink, ExchangesFramesWithTheUnitOverAPty)
{
    SerialFixture f;
    f.link.SetKeepAliveInterval(30);
    ASSERT_TRUE(f.link.SendFrame(LCmd(1, 0x10), true));
    // The keep-alive, 30 ms on, may bring its answer before this thread looks.
    ASSERT_TRUE(waitUntil([&] { return !f.owner.frames.empty(); }));
    EXPECT_EQ(f.owner.frames[0].bytes, SimUnit::PackReply(1, {0x10, {}}));
    EXPECT_EQ(f.owner.frames[0].answered, 0x10);
    EXPECT_LT(f.owner.frames[0].roundTripMs, 1000u);
    ASSERT_TRUE(waitUntil([&] { return f.owner.lines.size() >= 2; }));
    EXPECT_EQ(f.owner.lines[0], "COM W 10 02 00 01 01 10 10 03 11 ");
    EXPECT_EQ(f.owner.lines[1], "COM R 10 02 01 00 01 10 10 03 11 ");

    // The keep-alive polls the idle unit and sets the serial reply time-out.
    ASSERT_TRUE(waitUntil([&] { return f.owner.frames.size() >= 2; }));
    EXPECT_EQ(f.owner.frames[1].bytes[5], 0x01);
    EXPECT_GE(f.sim.RequestCount(0x12), 1);
    EXPECT_EQ(f.link.Timeout(), 2000);
}

TEST(SerialLink, SurvivesEveryFaultTheUnitInjects)
{
    using Faults = SimUnit::Faults;
    struct Case
    {
        const char* name;
        Faults faults;
        int frames;
        std::uint8_t sender;
    };
    const Case cases[] = {
        {"garbage first", {.garbage = {0x55, 0x10, 0x10, 0x03, 0x02}}, 1, 1},
        {"split over reads", {.splitParts = 4}, 1, 1},
        {"two frames in one read", {.twice = true}, 2, 1},
        {"another unit ID", {.otherId = 9}, 1, 9},
        {"length byte 0 first", {.zeroLength = true}, 1, 1},
        {"late answer", {.delayMs = 30}, 1, 1},
    };
    for (const auto& c : cases) {
        SerialFixture f;
        f.sim.SetFaults(c.faults);
        ASSERT_TRUE(f.link.SendFrame(LCmd(1, 0x10), true));
        ASSERT_TRUE(waitUntil([&] { return int(f.owner.frames.size()) == c.frames; })) << c.name;
        for (const auto& fr : f.owner.frames)
            EXPECT_EQ(fr.bytes, SimUnit::PackReply(c.sender, {0x10, {}})) << c.name;
        EXPECT_TRUE(waitUntil([&] { return !f.link.IsBusy(); })) << c.name;
    }

    SerialFixture silent;
    silent.sim.SetFaults({.silent = true});
    silent.link.SetTimeout(10);
    silent.link.SetRetryLimit(1);
    ASSERT_TRUE(silent.link.SendFrame(LCmd(4, 0x10), true));
    ASSERT_TRUE(waitUntil([&] { return !silent.owner.errors.empty(); }));
    EXPECT_EQ(silent.owner.errors[0], std::make_pair(0, std::uint8_t(4)));
    // The unit reads on its own thread, which a loaded machine may hold back
    // past the 10 ms time-out that reports the error.
    EXPECT_TRUE(waitUntil([&] { return silent.sim.RequestCount(0x10) == 2; }));

    SerialFixture dropped;
    dropped.sim.DropConnections();
    ASSERT_TRUE(waitUntil([&] { return !dropped.owner.errors.empty(); }));
    EXPECT_EQ(dropped.owner.errors[0].first, 1);
}

TEST(UsbLink, ExchangesFramesWithTheInProcessUnit)
{
    SimUnit sim;
    sim.SetUnitId(3);
    RecordingOwner owner;
    auto device = sim.Hid();
    LUsbProc link(owner, device);
    testsupport::HidReader reader(device, [&](const ByteVector& bytes) { link.Receive(bytes.data(), int(bytes.size())); });
    ASSERT_TRUE(link.Open());
    ASSERT_TRUE(link.SendFrame(LCmd(1, 0x10), true));
    ASSERT_TRUE(waitUntil([&] { return owner.frames.size() == 1; }));
    EXPECT_EQ(owner.frames[0].bytes, SimUnit::PackReply(3, {0x10, {}}));
    ASSERT_TRUE(waitUntil([&] { return !owner.lines.empty(); }));
    EXPECT_EQ(owner.lines[0], "USB W 00  10 02 00 01 01 10 10 03 11 ");
    link.Close();
}

// While the worker waits for the window to take one reply, the unit's next
// reports (a doubled answer, the one after it) pile up: each reaches the
// window whole, however many there are.
TEST(UsbLink, RepliesThatPileUpWhileTheWorkerWaitsArriveWhole)
{
    SimUnit sim;
    RecordingOwner owner;
    LUsbProc link(owner, sim.Hid());
    link.SuspendKeepAlive(true);
    ASSERT_TRUE(link.Open());
    // Block replies, each near a whole report.
    std::vector<ByteVector> replies;
    for (std::uint8_t block = 0; block < 5; ++block) {
        ByteVector payload(51, std::uint8_t(0x40 + block));
        payload[0] = block;
        replies.push_back(SimUnit::PackReply(1, {0x24, payload}));
    }
    ASSERT_EQ(replies[0].size(), 60u);
    owner.onFrame = [&](const ByteVector&) {
        if (owner.frames.size() != 1)
            return;
        for (std::size_t k = 1; k < replies.size(); ++k)
            link.Receive(replies[k].data(), int(replies[k].size()));
    };
    link.Receive(replies[0].data(), int(replies[0].size()));
    ASSERT_TRUE(waitUntil([&] { return owner.frames.size() >= replies.size(); }))
        << owner.frames.size() << " of " << replies.size() << " replies arrived";
    for (std::size_t k = 0; k < replies.size(); ++k)
        EXPECT_EQ(owner.frames[k].bytes, replies[k]) << "reply " << k;
    link.Close();
}

namespace {

// The simulated unit's HID device, telling when its reader has come back for
// the next report: by then the report before was posted to the GUI thread.
class ReadWatchedDevice final : public HidDevice
{
public:
    explicit ReadWatchedDevice(std::shared_ptr<HidDevice> device)
        : m_device(std::move(device))
    {
    }
    std::uint16_t VendorId() const override { return m_device->VendorId(); }
    std::uint16_t ProductId() const override { return m_device->ProductId(); }
    int OutputReportLength() const override { return m_device->OutputReportLength(); }
    int WriteReport(const std::uint8_t* report, int length) override { return m_device->WriteReport(report, length); }
    std::string ErrorText() const override { return m_device->ErrorText(); }
    int ReadReport(std::uint8_t* buffer, int capacity, int timeoutMs) override
    {
        {
            std::lock_guard lock(m_mutex);
            m_readingAgain = m_reports > 0;
        }
        m_cv.notify_all();
        const int n = m_device->ReadReport(buffer, capacity, timeoutMs);
        if (n > 0) {
            std::lock_guard lock(m_mutex);
            ++m_reports;
            m_readingAgain = false;
        }
        return n;
    }
    // Waits, without running the GUI thread's events, until a report was read
    // and the reader is reading again.
    bool WaitPosted(int reports)
    {
        std::unique_lock lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::milliseconds(testsupport::kMustHappenMs),
                             [&] { return m_reports >= reports && m_readingAgain; });
    }

private:
    std::shared_ptr<HidDevice> m_device;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    int m_reports = 0;
    bool m_readingAgain = false;
};

bool WaitWithoutEvents(const std::function<bool()>& cond)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(testsupport::kMustHappenMs);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::yield();
    }
    return true;
}

} // namespace

// The unit answers at once, but the window is busy (drawing, a slow machine)
// until after the reply time-out: the answer waits in the GUI thread's queue,
// posted there by the HID controller's reader. That is no silence of the unit:
// the request is not written again, and the answer ends its wait.
TEST(UsbLink, AnAnswerWaitingBehindTheWindowsWorkIsTakenNotAskedForAgain)
{
    SimUnit sim;
    RecordingOwner owner;
    auto device = std::make_shared<ReadWatchedDevice>(sim.Hid());
    auto backend = std::make_shared<testsupport::SimHidBackend>();
    backend->Plug("/dev/hidraw-unit", device);
    THidController controller(backend);
    controller.OnEnumerate = [&](const HidDeviceInfo&, int index) { return !controller.CheckOutByIndex(index); };
    controller.Enumerate();
    ASSERT_TRUE(controller.CheckedOut());

    ManualClock clock{1000};
    LUsbProc link(owner, controller.CheckedOut());
    controller.OnDeviceData = [&](std::uint8_t, const std::vector<std::uint8_t>& data) {
        link.Receive(data.data(), UsbReportFrameBytes(data.data(), int(data.size())));
    };
    link.SetClock(clock);
    link.SuspendKeepAlive(true);
    link.SetTimeout(100);
    ASSERT_TRUE(link.Open());
    const auto requests = [&] { return sim.RequestCount(0x10); };

    ASSERT_TRUE(link.SendFrame(LCmd(1, 0x10), true));
    ASSERT_TRUE(device->WaitPosted(1)) << "the answer was read and posted";
    ASSERT_TRUE(WaitWithoutEvents([&] { return clock.HasSleeper(); }));
    ASSERT_TRUE(clock.AdvanceToNextDeadline()); // the time-out ends while the window is busy

    ASSERT_TRUE(waitUntil([&] { return !owner.frames.empty() && !link.IsBusy() && clock.HasSleeper(); }));
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(owner.frames.size(), 1u);
    EXPECT_EQ(owner.frames[0].answered, 0x10);
    EXPECT_EQ(owner.lines.filter(QStringLiteral("USB W")).size(), 1) << owner.lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(requests(), 1);
    EXPECT_TRUE(owner.errors.empty());
    link.Close();
}

// Tests plug in a fresh device once the simulated unit's drop is no longer
// pending: by then the old one must be gone, or the new connection gets it.
TEST(SimulatedUnit, ADropNoLongerPendingHasBeenCarriedOut)
{
    SimUnit sim;
    const ByteVector connect = LCmd(1, 0x10).Pack();
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const std::shared_ptr<HidDevice> device = sim.Hid();
        sim.DropAt(0x10, 1);
        ByteVector report(std::size_t(device->OutputReportLength()), 0);
        std::copy(connect.begin(), connect.end(), report.begin() + 1);
        ASSERT_EQ(device->WriteReport(report.data(), int(report.size())), int(report.size()));
        ASSERT_TRUE(WaitWithoutEvents([&] { return !sim.DropPending(); }));
        std::uint8_t input[64];
        ASSERT_EQ(device->ReadReport(input, int(sizeof input), 0), -1) << "still plugged in";
        ASSERT_NE(sim.Hid(), device) << "handed out again";
    }
}

TEST(NetworkLink, ExchangesFramesOverLoopbackTcp)
{
    SimUnit sim;
    ASSERT_TRUE(sim.ListenTcp(0));
    RecordingOwner owner;
    auto transport = std::make_shared<testsupport::TcpTestTransport>(sim.TcpPort());
    ASSERT_TRUE(transport->WaitConnected());
    LNetProc link(owner, transport);
    transport->SetReceiver([&](const std::uint8_t* bytes, int n) { link.Receive(bytes, n); });
    ASSERT_TRUE(link.Open());
    ASSERT_TRUE(link.SendFrame(LCmd(1, 0x10), true));
    ASSERT_TRUE(link.SendFrame(LCmd(1, 0x12), false));
    ASSERT_TRUE(waitUntil([&] { return owner.frames.size() == 2; }));
    EXPECT_EQ(owner.frames[0].bytes, SimUnit::PackReply(1, {0x10, {}}));
    EXPECT_EQ(owner.frames[1].bytes, SimUnit::PackReply(1, {0x01, {}}));
    link.Close();
}
