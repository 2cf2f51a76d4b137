/*
 * Tests the wait primitives and the hand-off between threads. AutoResetEvent acts as a one-shot
 * flag, and WaitForFirst waits on events and readable descriptors, with its timeouts measured on a
 * Clock passed in. ManualClock lets a test move time to a sleeping waiter's deadline. PostBox runs
 * posted callables in order on the thread that owns it, and SyncHandover blocks a worker until its
 * call has run on that thread or has been cancelled. The modal answer hooks collect the text that
 * a failing call shows.
 */
#include "platform/Clock.h"
#include "platform/PostBox.h"
#include "platform/SyncHandover.h"
#include "platform/WaitEvents.h"
#include "platform/widgets/ModalSeam.h"
#include "support/TestWait.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

TEST(AutoResetEvent, SignalsOnceAndResetsWhenTaken)
{
    AutoResetEvent event;
    ASSERT_TRUE(event.IsValid());
    EXPECT_FALSE(event.TryTake());
    event.Set();
    // Setting twice before a take still gives only one signal, because the event is a flag and not
    // a counter.
    event.Set();
    EXPECT_TRUE(event.TryTake());
    EXPECT_FALSE(event.TryTake());
}

TEST(WaitForFirst, PrefersTheEarliestReadySourceAndLeavesTheOthersSet)
{
    AutoResetEvent a, b, c;
    b.Set();
    c.Set();
    ManualClock clock;
    // With b and c set, the lowest-index ready source wins and only that one is reset, so the next
    // wait returns c. Nothing blocks here, so the clock never moves.
    EXPECT_EQ(WaitForFirst({WaitSource::Event(a), WaitSource::Event(b), WaitSource::Event(c)}, 100, clock), 1);
    EXPECT_EQ(WaitForFirst({WaitSource::Event(a), WaitSource::Event(b), WaitSource::Event(c)}, 100, clock), 2);
    EXPECT_EQ(clock.NowMs(), 0);

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const char byte = 'x';
    ASSERT_EQ(::write(fds[1], &byte, 1), 1);
    a.Set();
    // A readable descriptor is not consumed by the wait.
    EXPECT_EQ(WaitForFirst({WaitSource::Readable(fds[0]), WaitSource::Event(a)}, 100, clock), 0);
    EXPECT_EQ(WaitForFirst({WaitSource::Readable(fds[0]), WaitSource::Event(a)}, 100, clock), 0);
    ::close(fds[0]);
    ::close(fds[1]);
    // An invalid descriptor makes the wait fail instead of timing out.
    EXPECT_EQ(WaitForFirst({WaitSource::Readable(-1)}, 100, clock), kWaitFailed);
}

TEST(ManualClock, WakesATimedWaitOnlyWhenMovedToItsDeadline)
{
    ManualClock clock(1000);
    AutoResetEvent event;
    auto waited = std::async(std::launch::async, [&] {
        const int r = WaitForFirst({WaitSource::Event(event)}, 250, clock);
        return std::make_pair(r, clock.NowMs());
    });
    // The worker must be asleep on the clock before time is moved, or the advance would not reach
    // it.
    ASSERT_TRUE(testsupport::waitUntil([&] { return clock.HasSleeper(); }));
    // 100 of the 250 ms does not end the wait, so the worker goes back to sleep until its deadline
    // at 1000 + 250 = 1250.
    clock.AdvanceMs(100); // not yet
    ASSERT_TRUE(testsupport::waitUntil([&] { return clock.HasSleeper(); }));
    ASSERT_TRUE(clock.AdvanceToNextDeadline());
    const auto [result, at] = waited.get();
    EXPECT_EQ(result, kWaitTimeout);
    EXPECT_EQ(at, 1250);
    EXPECT_FALSE(clock.HasSleeper());
    EXPECT_FALSE(clock.AdvanceToNextDeadline());

    // A waiter whose event is set is not asleep, and the event wins.
    auto second = std::async(std::launch::async, [&] { return WaitForFirst({WaitSource::Event(event)}, 250, clock); });
    ASSERT_TRUE(testsupport::waitUntil([&] { return clock.HasSleeper(); }));
    event.Set();
    // Setting the event wakes the sleeper without moving the clock, so it stays at 1250.
    EXPECT_EQ(second.get(), 0);
    EXPECT_EQ(clock.NowMs(), 1250);
}

TEST(SteadyClock, TimedWaitNeverEndsEarly)
{
    AutoResetEvent event;
    Clock& clock = SteadyClock::Instance();
    const auto start = clock.NowUs();
    EXPECT_EQ(WaitForFirst({WaitSource::Event(event)}, 30, clock), kWaitTimeout);
    // NowUs counts microseconds, so 30 ms is 30000.
    EXPECT_GE(clock.NowUs() - start, 30000);
}

TEST(PostBox, RunsPostsFromAnyThreadInOrderOnItsThread)
{
    PostBox box;
    std::vector<int> seen;
    // This stays true only if every post ran on the test's own thread.
    std::atomic<bool> onMainThread{true};
    const auto mainThread = std::this_thread::get_id();
    std::thread poster([&] {
        for (int i = 0; i < 50; ++i)
            box.Post([&, i] {
                seen.push_back(i);
                onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
            });
    });
    poster.join();
    ASSERT_TRUE(testsupport::waitUntil([&] { return seen.size() == 50; }));
    EXPECT_TRUE(onMainThread);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(seen[std::size_t(i)], i);
}

TEST(SyncHandover, WorkerWaitsUntilTheCallReturned)
{
    PostBox box;
    SyncHandover handover(box);
    std::atomic<int> calls{0};
    auto worker = std::async(std::launch::async, [&] { return handover.Run([&] { ++calls; }); });
    // calls reaching 1 shows that the call ran on this thread, and Run reports true once the call
    // has returned.
    ASSERT_TRUE(testsupport::waitUntil([&] { return calls == 1; }));
    EXPECT_TRUE(worker.get());
}

TEST(SyncHandover, AFailingCallIsShownAndReleasesTheWorker)
{
    std::vector<QString> boxes;
    modal::SetMessageAnswer([&](const QString&, const QString& text) { boxes.push_back(text); });
    // Declared first, so that a hand-over left waiting is cancelled before it.
    std::future<bool> worker;
    PostBox box;
    SyncHandover handover(box);
    worker = std::async(std::launch::async,
                        [&] { return handover.Run([] { throw std::runtime_error("reply handler failed"); }); });
    // The worker is released even though its call threw, and Run still reports true, while the
    // error text is shown later.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_TRUE(worker.get());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !boxes.empty(); }));
    EXPECT_EQ(boxes, std::vector<QString>{QStringLiteral("reply handler failed")});
    modal::ClearAnswers();
}

TEST(SyncHandover, CancelFromInsideTheCallReleasesTheWorker)
{
    PostBox box;
    SyncHandover handover(box);
    std::atomic<bool> workerDone{false};
    bool released = false;
    std::future<bool> worker;
    worker = std::async(std::launch::async, [&] {
        const bool r = handover.Run([&] {
            // A nested loop, as a modal dialog opened by a reply handler runs,
            // in which a timer stops the link.
            handover.Cancel();
            released = testsupport::waitUntil([&] { return workerDone.load(); });
        });
        workerDone = true;
        return r;
    });
    ASSERT_TRUE(testsupport::waitUntil([&] { return workerDone.load(); }));
    // Run reports false when it is cancelled during its own call, and released shows that the
    // worker finished while that call was still running.
    EXPECT_FALSE(worker.get());
    EXPECT_TRUE(released);
    // Once cancelled, nothing more is handed over.
    EXPECT_FALSE(handover.Run([] { FAIL(); }));
}

TEST(SyncHandover, CallsNotYetStartedAreDroppedOnCancel)
{
    PostBox box;
    SyncHandover handover(box);
    bool ran = false;
    auto worker = std::async(std::launch::async, [&] { return handover.Run([&] { ran = true; }); });
    // The GUI thread has not run the call when the hand-over is cancelled.
    handover.Cancel();
    // Cancel came before the call ran, so Run reports false, and flushing posted events afterwards
    // shows that the call was dropped.
    EXPECT_FALSE(worker.get());
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(ran);
}
