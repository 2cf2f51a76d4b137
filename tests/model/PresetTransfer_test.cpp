/*
 * Drives PresetTransfer against a fake host and a small simulated unit. The flows covered are the
 * loading chain (slot flags, preset number, names, group records, 61 dump blocks), store, recall,
 * factory reset, reload, channel copy, preset-file load and save, and unit-file upload and
 * download. PresetTransfer sends through the host and writes into the LUnitControl it was given.
 * The host logs each sent command, progress call and event, so tests can check codes, payloads,
 * append flags and order. MiniUnit answers the logged frames in order, and an answer can itself
 * trigger more sends, which it also answers.
 */
#include "FakeTransferHost.h"
#include "model/PresetTransfer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The unit's side for these exchanges: answers every frame the transfer
// sent, in order, until nothing is left to answer.
struct MiniUnit
{
    // The live dump served in 0x27 block replies, filled from 17 upward by the constructor.
    Bytes dump = Bytes(img::kDumpSize);
    // Stored presets per slot, served for 0x28 after a 0x24 has chosen the slot. A test must fill
    // a slot before it is asked for.
    std::array<Bytes, 20> stored;
    std::array<std::uint8_t, 19> info{};
    std::uint8_t id = 1;
    // Index of the next logged frame to answer; tests move it past frames they answered by hand.
    std::size_t cursor = 0;
    std::vector<Bytes> downloads; // payloads of 0x25 received
    // When false, acknowledgements are held back, so a step stays waiting.
    bool answerAcks = true;

    MiniUnit()
    {
        std::iota(dump.begin(), dump.end(), std::uint8_t(17));
        for (int i = 0; i < 19; ++i)
            info[std::size_t(i)] = std::uint8_t(0xC0 + i);
    }

    // Cuts block n from source: the index byte, then up to 50 bytes from 50 × n, fewer for the
    // last block.
    static Bytes Block(const Bytes& source, int n)
    {
        Bytes b{std::uint8_t(n)};
        const int first = 50 * n, last = std::min<int>(first + 50, int(source.size()));
        b.insert(b.end(), source.begin() + first, source.begin() + last);
        return b;
    }

    // host.sent is read by index on each pass because answering appends new frames. The loop ends
    // once every frame, old and new, has been answered.
    void Run(PresetTransfer& t, FakeTransferHost& host)
    {
        int slot = 0;
        while (cursor < host.sent.size()) {
            // Copied rather than referenced, since host.sent grows during the answer and may
            // reallocate.
            const SentCommand c = host.sent[cursor++];
            const Bytes& p = c.payload;
            switch (c.code) {
            case 0x27: t.OnParameterBlockReply(id, Block(dump, p[0])); break;
            // slot is 1-based and comes from the last 0x24 request, so a 0x24 must come before any
            // 0x28.
            case 0x28: t.OnPresetBlockReply(id, Block(stored[std::size_t(slot - 1)], p[0])); break;
            // Choosing a slot is also acknowledged, so it falls through to the acknowledgement
            // branch.
            case 0x24: slot = p[0]; [[fallthrough]];
            case 0x12: case 0x20: case 0x21: case 0x23: case 0x26: case 0x1A:
                if (answerAcks)
                    t.OnAck(c.code); // the acknowledgement of this very request
                break;
            case 0x19: t.OnDeviceInfoReply(Bytes(info.begin(), info.end())); break;
            case 0x25:
                downloads.push_back(p);
                // The download reply echoes only the block index.
                t.OnDownloadBlockReply(Bytes{p[0]});
                break;
            default: break;
            }
        }
    }
};

struct Fixture : ::testing::Test
{
    FakeTransferHost host;
    // The unit has no host, and SetUp sets none again, so model-side sends go nowhere unless a
    // test sets a host.
    LUnitControl unit{nullptr};
    PresetTransfer t{unit, host};
    MiniUnit sim;

    void SetUp() override { unit.SetHost(nullptr); }

    // Codes of the frames sent from index first onward.
    std::vector<std::uint8_t> CodesFrom(std::size_t first) const
    {
        std::vector<std::uint8_t> out;
        for (std::size_t i = first; i < host.sent.size(); ++i)
            out.push_back(host.sent[i].code);
        return out;
    }
};

// Lets the model send through the fake host too (the preset stream).
struct ModelHost : UnitControlHost
{
    FakeTransferHost* host = nullptr;
    void SendCmd(const LCmd& cmd, bool append) override { host->SendCmd(cmd, append); }
    std::uint8_t GetUnitId() const override { return host->GetUnitId(); }
    // Passes through the fake host's updating flag, which the file-load test expects cleared once
    // loading is done.
    bool IsUpdatingControls() const override { return host->updating; }
    void MarkOverviewCurveDirty(int) override {}
};

using LoadingChain = Fixture;

TEST_F(LoadingChain, RunsFromSlotFlagsToTheLastBlock)
{
    // Runs once without and once with usb set; only usb adds the 0xB0 unit-IP request.
    for (bool usb : {false, true}) {
        FakeTransferHost h;
        h.usb = usb;
        h.unitId = 3;
        LUnitControl u;
        PresetTransfer tr(u, h);
        MiniUnit s;
        s.id = 3;
        Bytes flags(20, 0);
        // Only slot index 3 is flagged stored, 255 becoming 1.
        flags[3] = 255;
        tr.OnPresetSlotsReply(flags);
        EXPECT_EQ(h.progressStatus, "SID_UPLOAD_PARAMETER");
        EXPECT_EQ(h.progressMax, 61);
        EXPECT_EQ(h.progressHow, ProgressShow::Deferred);
        EXPECT_EQ(u.PresetSlotFlags()[3], 1);
        EXPECT_EQ(h.store[0], "Default Preset");
        // The number reply 4 becomes PresetNumber 4 and leads to the name requests.
        tr.OnPresetNumberReply(Bytes{4});
        if (usb) {
            ASSERT_EQ(h.sent.back().code, 0xB0);
            tr.OnUnitIpReply(Bytes{192, 168, 1, 9});
            EXPECT_EQ(h.unitIp[3], 9);
        }
        // Names are asked for one slot at a time, each reply sending the next 0x29. After index 19
        // the group-records request follows.
        for (int i = 0; i < 20; ++i) {
            ASSERT_EQ(h.sent.back().code, 0x29);
            ASSERT_EQ(h.sent.back().payload, Bytes{std::uint8_t(i)});
            Bytes name{std::uint8_t(i), 'S', 't', 'a', 'g', 'e'};
            // A name reply is 15 bytes: the slot byte and 14 characters.
            name.resize(15, 0);
            tr.OnPresetNameReply(name);
        }
        ASSERT_EQ(h.sent.back().code, 0x6C);
        tr.OnGroupCtrlReply(Bytes(48, 9));
        // After the group records the transfer has asked for block 0, so the simulator starts at
        // that last frame and answers the 61 block requests and the poll.
        s.cursor = h.sent.size() - 1;
        s.Run(tr, h);

        std::vector<std::uint8_t> expected{0x14};
        if (usb)
            expected.push_back(0xB0);
        expected.insert(expected.end(), 20, 0x29);
        expected.push_back(0x6C);
        expected.insert(expected.end(), 61, 0x27);
        expected.push_back(0x12);
        EXPECT_EQ(h.Codes(), expected);
        // The 61 block requests before the closing poll each carry their block index and append;
        // the poll goes out without append.
        for (int n = 0; n <= 60; ++n) {
            const auto& c = h.sent[h.sent.size() - 62 + std::size_t(n)];
            EXPECT_EQ(c.payload, Bytes{std::uint8_t(n)});
            EXPECT_EQ(c.unitId, 3);
            EXPECT_TRUE(c.append);
        }
        EXPECT_FALSE(h.sent.back().append);
        EXPECT_EQ(tr.PresetNumber(), 4);
        EXPECT_EQ(h.progressPos, 61);
        EXPECT_EQ(h.recall[1], "Stage         ");
        EXPECT_EQ(h.store[19], "Stage         ");
        EXPECT_TRUE(h.recall[0].empty()) << "F00 is never touched";
        // Image byte 0 comes from the group records (all 9), and dump byte k from 2 on lands at
        // image offset 48 + k.
        EXPECT_EQ(u.Image().Get8(0), 9);
        for (int k = 2; k < img::kDumpSize; ++k)
            ASSERT_EQ(u.Image().Get8(48 + k), s.dump[std::size_t(k)]);
        // The last five events give the closing order: poll sent, progress closed, image shown,
        // poll started, link enabled.
        const std::vector<std::string> tail(h.events.end() - 5, h.events.end());
        EXPECT_EQ(tail, (std::vector<std::string>{"send 12", "closeProgress", "showImage", "startPoll", "enableLink"}));
    }
}

TEST_F(LoadingChain, ShortAndStrayRepliesSendNothing)
{
    // Each reply is short, names slot 21 or block 61, or arrives with no chain started; none may
    // send or show progress.
    t.OnPresetSlotsReply(Bytes(19, 0));
    t.OnPresetNumberReply(Bytes{});
    t.OnUnitIpReply(Bytes{1, 2, 3});
    t.OnPresetNameReply(Bytes(14, 0));
    t.OnPresetNameReply([] { Bytes b(15, 0); b[0] = 21; return b; }());
    t.OnGroupCtrlReply(Bytes(47, 0));
    t.OnParameterBlockReply(1, Bytes{});
    t.OnParameterBlockReply(1, Bytes(51, 61));
    EXPECT_TRUE(host.sent.empty());
    EXPECT_FALSE(host.progressShown);

    // Index 20 is never asked for: it names no list line and ends nothing.
    Bytes last(15, 'x');
    last[0] = 20;
    t.OnPresetNameReply(last);
    EXPECT_TRUE(host.sent.empty());
    for (const auto& n : host.store)
        EXPECT_TRUE(n.empty());
}

TEST_F(LoadingChain, DoubledAndLateRepliesChangeNothing)
{
    const Bytes flags(20, 0);
    // The second argument is the request a reply answers. Flags answering 0x22 send 0x14, and only
    // a reply to 0x14 goes on.
    t.OnPresetSlotsReply(flags, 0x22);
    ASSERT_EQ(host.Codes(), Bytes{0x14});
    t.OnPresetSlotsReply(flags, 0x14); // said twice, while 0x14 waits
    t.OnPresetNumberReply(Bytes{2}, kNoAnsweredCommand); // nothing was in flight
    ASSERT_EQ(host.Codes(), Bytes{0x14});
    t.OnPresetNumberReply(Bytes{2}, 0x14);
    ASSERT_EQ(host.Codes(), (Bytes{0x14, 0x29}));

    Bytes name(15, 0);
    t.OnPresetNameReply(name, 0x29);
    t.OnPresetNameReply(name, 0x29); // slot 0 again while slot 1 waits
    ASSERT_EQ(host.Codes(), (Bytes{0x14, 0x29, 0x29}));
    EXPECT_EQ(host.sent.back().payload, Bytes{1});
    name[0] = 2;
    t.OnPresetNameReply(name, 0x29); // a slot not asked for yet
    EXPECT_EQ(host.sent.size(), 3u);

    // Blocks: only the one asked for is staged and goes on.
    for (int i = 1; i < 20; ++i) {
        name[0] = std::uint8_t(i);
        t.OnPresetNameReply(name, 0x29);
    }
    // The group records answering 0x6C ask for block 0; the same reply marked as answering 0x27 is
    // ignored.
    t.OnGroupCtrlReply(Bytes(48, 0), 0x6C);
    t.OnGroupCtrlReply(Bytes(48, 0), 0x27);
    ASSERT_EQ(host.sent.back().code, 0x27);
    const std::size_t sent = host.sent.size();
    Bytes block(51, 7);
    block[0] = 0;
    // Block 0 is staged once and block 1 requested. The doubled block 0 and an early block 60 add
    // no request, and progress stays at 0.
    t.OnParameterBlockReply(1, block, 0x27);
    t.OnParameterBlockReply(1, block, 0x27);
    block[0] = 60;
    t.OnParameterBlockReply(1, block, 0x27); // a stray last block finishes nothing
    ASSERT_EQ(host.sent.size(), sent + 1);
    EXPECT_EQ(host.sent.back().payload, Bytes{1});
    EXPECT_EQ(host.progressPos, 0);
}

TEST_F(LoadingChain, AnAcceptedPasswordEndsThePromptsStep)
{
    t.SetAckState(PresetTransfer::kAckLockPrompt);
    // A result of 0 keeps the prompt step and 1 clears it. Once a store step is pending, 1 leaves
    // that step alone.
    t.OnUnlockResult(0);
    EXPECT_EQ(t.AckState(), PresetTransfer::kAckLockPrompt) << "a refused password keeps the prompt";
    t.OnUnlockResult(1);
    EXPECT_EQ(t.AckState(), PresetTransfer::kAckNone);
    t.StorePreset(4, "Stage");
    t.OnUnlockResult(1);
    EXPECT_EQ(t.AckState(), PresetTransfer::kAckStoreName) << "only the prompt's step ends";
}

using StoreRecall = Fixture;

TEST_F(StoreRecall, StoreIntoU05SendsNameThenStoreThenPoll)
{
    // Slot index 4 shows as U05 and is numbered 5. Before any answer, the name is padded to 14
    // characters, the slot is flagged stored and progress is set to two steps.
    t.StorePreset(4, "Stage");
    EXPECT_EQ(host.presetLabel, "U05");
    EXPECT_EQ(host.presetNameLabel, "Stage         ");
    EXPECT_EQ(t.PresetNumber(), 5);
    EXPECT_EQ(unit.PresetSlotFlags()[4], 1);
    EXPECT_EQ(unit.GetPresetName(), "Stage         ");
    EXPECT_EQ(host.progressStatus, "SID_STORE_PRESET");
    EXPECT_EQ(host.progressMax, 2);
    // The level poll is off during the store and back on at its end.
    EXPECT_FALSE(host.levelPoll);
    sim.Run(t, host);
    ASSERT_EQ(host.Codes(), (Bytes{0x26, 0x21, 0x12}));
    // In the name frame, length 0x0F counts the code and 14 name bytes, and XOR of length, code
    // and name gives check byte 0x4D. The store frame carries slot number 5 with check 0x02 ^ 0x21
    // ^ 0x05 = 0x26.
    EXPECT_EQ(host.sent[0].frame, (Bytes{0x10, 0x02, 0x00, 0x01, 0x0F, 0x26, 'S', 't', 'a', 'g', 'e', ' ', ' ', ' ', ' ',
                                        ' ', ' ', ' ', ' ', ' ', 0x10, 0x03, 0x4D}));
    EXPECT_EQ(host.sent[1].frame, (Bytes{0x10, 0x02, 0x00, 0x01, 0x02, 0x21, 0x05, 0x10, 0x03, 0x26}));
    EXPECT_TRUE(host.sent[0].append && host.sent[1].append);
    EXPECT_FALSE(host.sent[2].append);
    EXPECT_EQ(host.progressPos, 2);
    EXPECT_FALSE(host.progressShown);
    EXPECT_TRUE(host.levelPoll);
    EXPECT_EQ(t.AckState(), 0);
    // Both acknowledged requests waited with a 10000 ms timeout.
    EXPECT_EQ(host.timeouts, (std::vector<int>{10000, 10000}));
}

TEST_F(StoreRecall, RecallF00ReadsTheParametersAgain)
{
    // Recalling F00 sends 0x20 with slot 0; its check byte is 0x02 ^ 0x20 ^ 0x00 = 0x22.
    t.RecallPreset(0);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].frame, (Bytes{0x10, 0x02, 0x00, 0x01, 0x02, 0x20, 0x00, 0x10, 0x03, 0x22}));
    EXPECT_EQ(t.PresetNumber(), 0);
    EXPECT_EQ(host.progressStatus, "SID_LOAD_PRESET");
    EXPECT_EQ(host.progressMax, 61);
    sim.Run(t, host);
    const auto codes = host.Codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 0x27), 61);
    EXPECT_EQ(codes.back(), 0x12);
    // Two timeouts were set: 10000 ms, then 5000 ms.
    EXPECT_EQ(host.timeouts, (std::vector<int>{10000, 5000}));
}

TEST_F(StoreRecall, WithoutALinkNothingHappens)
{
    // With the link down, the four actions send nothing, leave image and flags unchanged and
    // record a single message.
    host.linkUp = false;
    const LUnitImage before = unit.Image();
    t.StorePreset(4, "Stage");
    t.RecallPreset(3);
    t.StartFactoryDefault();
    t.UploadUnitFile();
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(unit.Image(), before);
    EXPECT_EQ(unit.PresetSlotFlags()[4], 0);
    EXPECT_EQ(t.AckState(), 0);
    EXPECT_EQ(host.messages, (std::vector<std::string>{"SID_INFO_CON_FIRST"}));
}

TEST_F(StoreRecall, AckWithNothingPendingDoesNothing)
{
    // With no step pending, an acknowledgement or a load end sends nothing and raises no event.
    t.OnAck();
    t.OnLoadEnd();
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(host.events.empty());
}

TEST_F(StoreRecall, ResetDropsAStepLeftPendingByALostLink)
{
    using Start = std::function<void(PresetTransfer&)>;
    const std::vector<Start> starts = {
        [](PresetTransfer& tr) { tr.StorePreset(1, "A"); },
        [](PresetTransfer& tr) { tr.StartFactoryDefault(); },
        [](PresetTransfer& tr) { tr.RecallPreset(2); },
    };
    for (const Start& start : starts) {
        FakeTransferHost h;
        LUnitControl u;
        PresetTransfer tr(u, h);
        start(tr);
        const std::size_t sent = h.sent.size();
        // Reset drops the pending step, so an acknowledgement after it continues nothing.
        tr.Reset();
        tr.OnAck();
        EXPECT_EQ(h.sent.size(), sent);
        EXPECT_EQ(tr.AckState(), 0);
    }
}

TEST_F(StoreRecall, FactoryResetRestartsTheUnitOnItsAcknowledgement)
{
    t.StartFactoryDefault();
    EXPECT_EQ(host.Codes(), Bytes{0x23});
    // The acknowledgement of 0x23 sends restart 0x04, followed by the disconnect and releaseHid
    // events.
    t.OnAck();
    EXPECT_EQ(host.Codes(), (Bytes{0x23, 0x04}));
    const std::vector<std::string> tail(host.events.end() - 3, host.events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"send 04", "disconnect", "releaseHid"}));
}

TEST_F(StoreRecall, ChannelCopyOnlineIsTheUnitsAndComesBackWithTheReload)
{
    // Input index 4's link word 0x0030 sets bits 4 and 5, so it names index 5 as well, whose own
    // link word is clear.
    unit.Image().Set16(img::RecordOffset(4) + img::in::kLink, 0x0030); // inputs 5 and 6 linked
    unit.Image().Set16(img::RecordOffset(5) + img::in::kLink, 0x0000);
    unit.Image().Set16(img::RecordOffset(2) + img::in::kGain, 333);
    const LUnitImage before = unit.Image();
    struct Case {
        bool redisplay;
        int ackState;
    };
    // With redisplay, the step waits to reload on the acknowledgement; without it, no step is left
    // pending.
    for (const Case c : {Case{true, PresetTransfer::kAckReload}, Case{false, 0}}) {
        SCOPED_TRACE(c.redisplay ? "copy dialog" : "link dialog");
        FakeTransferHost h;
        PresetTransfer tr(unit, h);
        tr.CopyChannelSettings(2, 5, c.redisplay);
        ASSERT_EQ(h.sent.size(), 1u);
        EXPECT_EQ(h.sent[0].code, 0x2A);
        EXPECT_EQ(h.sent[0].payload, (Bytes{2, 5}));
        EXPECT_TRUE(h.sent[0].append);
        EXPECT_TRUE(unit.Image() == before) << "the unit makes the copy, not the editor";
        EXPECT_EQ(std::count(h.events.begin(), h.events.end(), "showImage"), 0);
        EXPECT_EQ(tr.AckState(), c.ackState);
    }
    // The fixture's copy is acknowledged with 0x2A, which sends the reload request 0x22.
    t.CopyChannelSettings(2, 5);
    t.OnAck(0x2A);
    EXPECT_EQ(host.sent.back().code, 0x22) << "the acknowledgement reloads the unit";
}

TEST_F(StoreRecall, ChannelCopyOfflineCopiesIntoTheTargetsGroup)
{
    host.linkUp = false;
    unit.Image().Set16(img::RecordOffset(4) + img::in::kLink, 0x0030); // inputs 5 and 6 linked
    unit.Image().Set16(img::RecordOffset(5) + img::in::kLink, 0x0000);
    unit.Image().Set16(img::RecordOffset(2) + img::in::kGain, 333);
    // Offline the editor makes the copy itself: target 5 and its linked partner 4 both take input
    // 2's gain of 333, and the image is shown once.
    t.CopyChannelSettings(2, 5);
    EXPECT_EQ(unit.GetGain(4), 333);
    EXPECT_EQ(unit.GetGain(5), 333);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.events, std::vector<std::string>{"showImage"});
    EXPECT_EQ(t.AckState(), 0);
}

TEST_F(StoreRecall, AStepContinuesOnlyOnTheAcknowledgementOfItsOwnRequest)
{
    struct Case {
        const char* name;
        std::function<void(PresetTransfer&)> start;
        std::uint8_t own;     // the request the step sent
        std::uint8_t foreign; // an earlier request still in flight
        std::uint8_t next;    // what the step sends on its own acknowledgement
    };
    // Each row gives the step's own request, an earlier request whose acknowledgement may still
    // arrive, and what the own acknowledgement sends.
    const std::vector<Case> cases = {
        {"recall", [](PresetTransfer& tr) { tr.RecallPreset(3); }, 0x20, 0x12, 0x27},
        {"store name", [](PresetTransfer& tr) { tr.StorePreset(4, "A"); }, 0x26, 0x34, 0x21},
        {"factory reset", [](PresetTransfer& tr) { tr.StartFactoryDefault(); }, 0x23, 0x12, 0x04},
        {"reload", [](PresetTransfer& tr) { tr.ReloadAfterLinkChange(); }, 0x12, 0x35, 0x22},
        {"channel copy", [](PresetTransfer& tr) { tr.CopyChannelSettings(1, 2); }, 0x2A, 0x12, 0x22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTransferHost h;
        LUnitControl u;
        PresetTransfer tr(u, h);
        c.start(tr);
        const int state = tr.AckState();
        const std::size_t sent = h.sent.size();
        EXPECT_EQ(tr.AckCommand(), c.own);
        // Neither the foreign code nor 0x04 may move the step or change its state.
        for (std::uint8_t code : {c.foreign, std::uint8_t(0x04)}) {
            tr.OnAck(code);
            EXPECT_EQ(h.sent.size(), sent) << "a foreign acknowledgement continues nothing";
            EXPECT_EQ(tr.AckState(), state);
        }
        tr.OnAck(c.own);
        ASSERT_EQ(h.sent.size(), sent + 1);
        EXPECT_EQ(h.sent.back().code, c.next);
    }
}

TEST_F(StoreRecall, FactoryResetRestartsOnlyAfterItsOwnSlowAcknowledgement)
{
    t.StartFactoryDefault();
    t.OnAck(0x12); // the keep-alive poll that was in flight
    EXPECT_EQ(host.Codes(), Bytes{0x23});
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "disconnect"), 0);
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "releaseHid"), 0);
    t.OnAck(0x23);
    EXPECT_EQ(host.Codes(), (Bytes{0x23, 0x04}));
    EXPECT_EQ(t.AckState(), 0);
}

TEST_F(StoreRecall, StoreWaitsForEachOfItsTwoAcknowledgements)
{
    // A store makes two requests, 0x26 for the name and 0x21 for the store, and each moves on only
    // when its own code is acknowledged.
    t.StorePreset(0, "A");
    t.OnAck(0x26);
    ASSERT_EQ(host.Codes(), (Bytes{0x26, 0x21}));
    t.OnAck(0x26); // the name's acknowledgement once more: not the store's
    EXPECT_EQ(host.Codes(), (Bytes{0x26, 0x21}));
    EXPECT_EQ(t.AckState(), PresetTransfer::kAckStore);
    EXPECT_TRUE(host.progressShown);
    t.OnAck(0x21);
    EXPECT_EQ(host.Codes(), (Bytes{0x26, 0x21, 0x12}));
    EXPECT_FALSE(host.progressShown);
}

TEST_F(StoreRecall, WithoutAKnownRequestAnyAcknowledgementContinues)
{
    // Nothing was in flight when it came (or a step set from outside): as ever.
    t.RecallPreset(1);
    // An acknowledgement without a code continues any pending step. A step set from outside has no
    // known request and accepts any code.
    t.OnAck();
    EXPECT_EQ(host.sent.back().code, 0x27);
    t.SetAckState(PresetTransfer::kAckReload);
    t.OnAck(0x34);
    EXPECT_EQ(host.sent.back().code, 0x22);
}

using PresetFileLoad = Fixture;

TEST_F(PresetFileLoad, SaveChangeLoadRestoresTheImageAndSendsTheStream)
{
    ModelHost mh;
    mh.host = &host;
    unit.SetHost(&mh);
    // Image bytes from 50 on are set, the range a preset file holds.
    for (int i = 50; i < img::kSize; ++i)
        unit.Image().Data()[i] = std::uint8_t(i * 7);
    const LUnitImage saved = unit.Image();
    QTemporaryDir dir;
    const QString path = dir.filePath("show.prs");
    ASSERT_TRUE(t.SavePresetFile(path));
    EXPECT_EQ(QFile(path).size(), 3030);

    for (int i = 0; i < img::kSize; ++i)
        unit.Image().Data()[i] = std::uint8_t(i * 3 + 1);
    const LUnitImage changed = unit.Image();
    // Opening stops the poll, sends 0x5D and pauses 1000 ms; nothing loads until
    // ContinuePresetLoad.
    ASSERT_TRUE(t.OpenPresetFile(path));
    EXPECT_EQ(host.Codes(), Bytes{0x5D});
    const std::vector<std::string> opening(host.events.end() - 3, host.events.end());
    EXPECT_EQ(opening, (std::vector<std::string>{"stopPoll", "send 5D", "pause"})) << "no meter poll in the pause";
    EXPECT_EQ(host.pauseMs, 1000);
    EXPECT_EQ(unit.Image(), changed) << "nothing loaded during the pause";
    t.ContinuePresetLoad();

    // After the load, image bytes 50 to 3061 come from the file and the rest keep the changed
    // values.
    for (int i = 0; i < img::kSize; ++i)
        ASSERT_EQ(unit.Image().Get8(i), (i >= 50 && i < 3062 ? saved : changed).Get8(i)) << i;
    // 948 frames: 0x5D with payload 0, the 946-command stream beginning with 0x68 and payload 1,
    // and 0x0F at the end.
    ASSERT_EQ(host.sent.size(), 948u);
    EXPECT_EQ(host.sent.front().payload, Bytes{0});
    EXPECT_EQ(host.sent[1].code, 0x68);
    EXPECT_EQ(host.sent[1].payload, Bytes{1});
    EXPECT_EQ(host.sent.back().code, 0x0F);
    // Searching from the end finds mute 25 last and mute 24 just before it, each carrying the low
    // byte of its saved mask.
    const auto lastMute = std::find_if(host.sent.rbegin(), host.sent.rend(), [](const SentCommand& c) { return c.code == 0x35; });
    EXPECT_EQ(lastMute->payload, (Bytes{25, std::uint8_t(saved.Get16(img::kMuteEff))}));
    EXPECT_EQ((lastMute + 1)->payload, (Bytes{24, std::uint8_t(saved.Get16(img::kMuteAux))}));
    for (const auto& c : host.sent)
        ASSERT_TRUE(c.append);
    EXPECT_EQ(host.progressMax, 650);
    EXPECT_EQ(t.FileLoadState(), 12);
    EXPECT_EQ(host.timeouts.back(), 5000);
    EXPECT_FALSE(host.updating);

    // Acknowledgements of stream frames, with or without a code, move progress on; 0x12, 0x5D and
    // 0x0F do not.
    for (int i = 0; i < 5; ++i)
        t.OnAck();
    EXPECT_EQ(host.progressPos, 5);
    t.OnAck(0x35);
    EXPECT_EQ(host.progressPos, 6) << "a stream frame's acknowledgement counts";
    for (std::uint8_t around : {0x12, 0x5D, 0x0F})
        t.OnAck(around);
    EXPECT_EQ(host.progressPos, 6) << "polls, begin and end are not the stream's";
    // Load end clears the load state and progress and sends a poll without append.
    t.OnLoadEnd();
    EXPECT_EQ(t.FileLoadState(), 0);
    EXPECT_EQ(host.sent.back().code, 0x12);
    EXPECT_FALSE(host.sent.back().append);
    EXPECT_FALSE(host.progressShown);
}

TEST_F(PresetFileLoad, BadFilesSendNothingAndChangeNothing)
{
    QTemporaryDir dir;
    LUnitControl other;
    const QByteArray good = presetfile::BuildPresetFile(other);
    QByteArray header = good;
    header[15] = '#';
    // One byte short, one byte extra and a changed header byte are refused, and so is a missing
    // file, each with the same error message.
    const QByteArray cases[] = {good.left(3029), good + '\n', header};
    for (const QByteArray& bytes : cases) {
        const QString path = dir.filePath("bad.prs");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        const LUnitImage before = unit.Image();
        EXPECT_FALSE(t.OpenPresetFile(path));
        // ContinuePresetLoad after a refused open must do nothing.
        t.ContinuePresetLoad();
        EXPECT_TRUE(host.sent.empty());
        EXPECT_EQ(unit.Image(), before);
    }
    EXPECT_FALSE(t.OpenPresetFile(dir.filePath("none.prs")));
    EXPECT_EQ(host.messages, std::vector<std::string>(4, "SID_INFO_ERROR_FILE"));
}

TEST_F(PresetFileLoad, OfflineTheFileStillBecomesTheImage)
{
    // Offline, the file still replaces the image, shown once without progress, and no load state
    // is left waiting.
    host.linkUp = false;
    LUnitControl other;
    other.Image().Set16(img::RecordOffset(30) + img::out::kDelay, 999);
    QTemporaryDir dir;
    const QString path = dir.filePath("o.prs");
    ASSERT_TRUE(presetfile::WriteFileAtomically(path, presetfile::BuildPresetFile(other)));
    ASSERT_TRUE(t.OpenPresetFile(path));
    t.ContinuePresetLoad();
    EXPECT_EQ(unit.GetDelay(30), 999);
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "showProgress"), 0);
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "showImage"), 1);
    EXPECT_EQ(t.FileLoadState(), 0) << "no load is left waiting for an end command never sent";
}

TEST_F(PresetFileLoad, AFailedSaveIsReported)
{
    QTemporaryDir dir;
    // Both failed saves report the same save error.
    EXPECT_FALSE(t.SavePresetFile(dir.filePath("missing/x.prs")));
    EXPECT_FALSE(t.SaveUnitFile(dir.filePath("missing/x.unt")));
    EXPECT_EQ(host.messages, std::vector<std::string>(2, "SID_INFO_ERROR_SAVE"));
}

using UnitFileTransfer = Fixture;

TEST_F(UnitFileTransfer, UploadOfU02AndU07ThenDownloadOfTheFile)
{
    // Slots 2 and 7 are flagged stored, and the simulator holds their records, each beginning with
    // 0xFF.
    for (int slot : {2, 7}) {
        unit.PresetSlotFlags()[std::size_t(slot - 1)] = 1;
        Bytes& s = sim.stored[std::size_t(slot - 1)];
        s.assign(img::kStoredPresetSize, 0);
        s[0] = 0xFF;
        for (std::size_t i = 1; i < s.size(); ++i)
            s[i] = std::uint8_t(i + slot);
    }
    // Upload reads device information, then for each flagged slot chooses it with 0x24 and reads
    // 61 blocks, ending with a poll.
    t.UploadUnitFile();
    EXPECT_EQ(host.progressMax, 2);
    EXPECT_EQ(host.progressStatus, "SID_UPLOAD_PRESET");
    sim.Run(t, host);
    std::vector<std::uint8_t> expected{0x19, 0x24};
    expected.insert(expected.end(), 61, 0x28);
    expected.push_back(0x24);
    expected.insert(expected.end(), 61, 0x28);
    expected.push_back(0x12);
    ASSERT_EQ(host.Codes(), expected);
    // {0, 0, 19} is address 0 little-endian and a count of 19, in the READ_EEPROM layout.
    EXPECT_EQ(host.sent[0].payload, (Bytes{0, 0, 19}));
    EXPECT_EQ(host.sent[1].payload, Bytes{2});
    EXPECT_EQ(host.sent[63].payload, Bytes{7});
    EXPECT_EQ(host.progressPos, 1);
    EXPECT_EQ(host.events.back(), "startPoll");
    EXPECT_NE(std::find(host.events.begin(), host.events.end(), "uploadSave"), host.events.end());
    EXPECT_FALSE(t.IsUploading());

    QTemporaryDir dir;
    const QString path = dir.filePath("all.unt");
    ASSERT_TRUE(t.SaveUnitFile(path));
    ASSERT_EQ(QFile(path).size(), 60555);
    const auto data = presetfile::ReadUnitFile(path);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->StoredCount(), 2);
    EXPECT_EQ(data->records[1][0], 2);
    // A file record is the slot number followed by the uploaded bytes, so the simulator's bytes
    // appear from record byte 1.
    EXPECT_TRUE(std::equal(sim.stored[6].begin(), sim.stored[6].end() - 1, data->records[6].begin() + 1));

    // Download the file again.
    FakeTransferHost h2;
    LUnitControl u2;
    PresetTransfer t2(u2, h2);
    MiniUnit unit2;
    // Download disables the main window and shows modeless progress over the two stored slots.
    t2.DownloadUnitFile(path);
    EXPECT_FALSE(h2.mainEnabled);
    EXPECT_EQ(h2.progressHow, ProgressShow::Modeless);
    EXPECT_EQ(h2.progressMax, 2);
    unit2.Run(t2, h2);
    // Download resets the unit (0x23), writes device information (0x1A), sends 61 blocks per
    // stored record and restarts with 0x04.
    std::vector<std::uint8_t> down{0x23, 0x1A};
    down.insert(down.end(), 122, 0x25);
    down.push_back(0x04);
    ASSERT_EQ(h2.Codes(), down);
    // The information write starts at address 1 with 18 bytes, so the file's first information
    // byte is not written.
    Bytes info{1, 0, 18};
    info.insert(info.end(), sim.info.begin() + 1, sim.info.end());
    EXPECT_EQ(h2.sent[1].payload, info);
    for (int r = 0; r < 2; ++r) {
        const int slot = r == 0 ? 2 : 7;
        Bytes sent;
        for (int b = 0; b < 61; ++b) {
            const Bytes& p = unit2.downloads[std::size_t(61 * r + b)];
            // Each block payload is the block index, slot - 1, then data: 50 bytes, and 14 in the
            // last block. The 3014 data bytes in all are compared with the start of the stored
            // record.
            ASSERT_EQ(p.size(), b < 60 ? 52u : 16u);
            EXPECT_EQ(p[0], b);
            EXPECT_EQ(p[1], slot - 1);
            sent.insert(sent.end(), p.begin() + 2, p.end());
        }
        EXPECT_TRUE(std::equal(sent.begin(), sent.end(), sim.stored[std::size_t(slot - 1)].begin()));
    }
    EXPECT_TRUE(h2.mainEnabled);
    EXPECT_EQ(h2.events.back(), "disconnect");
    EXPECT_FALSE(t2.IsDownloading());
}

TEST_F(UnitFileTransfer, AllEmptyFileResetsWritesInfoAndRestarts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("e.unt");
    ASSERT_TRUE(presetfile::WriteFileAtomically(path, presetfile::BuildUnitFile(unit)));
    t.DownloadUnitFile(path);
    sim.Run(t, host);
    // An all-empty file still resets, writes the information and restarts, with no blocks in
    // between.
    EXPECT_EQ(host.Codes(), (Bytes{0x23, 0x1A, 0x04}));
}

TEST_F(UnitFileTransfer, RefusedFilesAndEmptyUnitsSendNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("short.unt");
    // A 60515-byte file is refused, and an upload with no stored slot sends nothing; the main
    // window stays enabled.
    ASSERT_TRUE(presetfile::WriteFileAtomically(path, presetfile::BuildUnitFile(unit).left(60515)));
    t.DownloadUnitFile(path);
    t.UploadUnitFile(); // no stored preset
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(host.mainEnabled);
    EXPECT_EQ(host.messages, (std::vector<std::string>{"SID_INFO_ERROR_DOWNLAOD", "SID_INFO_NO_SAVE_EXIST"}));
}

TEST_F(UnitFileTransfer, ALostLinkEndsADownloadAndStrayRepliesDoNothing)
{
    unit.PresetSlotFlags()[0] = 1;
    unit.PresetSlots()[0][0] = 1;
    unit.PresetSlots()[0][1] = 0xFF;
    QTemporaryDir dir;
    const QString path = dir.filePath("one.unt");
    ASSERT_TRUE(presetfile::WriteFileAtomically(path, presetfile::BuildUnitFile(unit)));
    t.DownloadUnitFile(path);
    EXPECT_FALSE(host.mainEnabled);
    // Reset ends the download and enables the main window again; late replies of every kind then
    // send nothing.
    t.Reset();
    EXPECT_TRUE(host.mainEnabled);
    const std::size_t sent = host.sent.size();
    t.OnAck();
    t.OnDownloadBlockReply(Bytes{3});
    t.OnDeviceInfoReply(Bytes(19, 1));
    t.OnPresetBlockReply(1, Bytes(51, 0));
    EXPECT_EQ(host.sent.size(), sent);
}

} // namespace
