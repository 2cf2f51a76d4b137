/*
 * Checks LUnitControl through RecordingHost. Each setter must hand the host one command with the
 * expected code, payload and append flag. While the host reports a fill, it must stay silent
 * unless its row is marked alwaysSends, and it must store the same image either way. Link words in
 * the channel records decide groups: a setter on a linked channel writes every member but sends
 * one command, naming the edited channel. Further tests cover bypass words, curve marks, mic gain
 * clearing phantom, matrix writes narrowing the automix masks, rejected arguments, store-only
 * calls and getters reading the default image.
 */
#include "RecordingHost.h"
#include "model/Lunitcontrol.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of the setter table: the call to make on a fresh model and the command it must produce.
// The unit id is not listed because the test takes it from the host.
struct SetterCase
{
    const char* name;
    std::function<void(LUnitControl&)> call;
    std::uint8_t code;
    ByteVector payload;
    // Compared with the flag the model passes to SendCmd; SetLink, SendMix, SetMatrix, SendMatrix
    // and SetChannelName are the only rows expecting true.
    bool append;
    bool alwaysSends; // also while the controls are being filled
};

// Payloads start with the channel and put 16-bit values low byte first, so SetGain(3, 300) expects
// 03 2C 01. SetLowPass(0, {10, 290}) sends the second field (290 = 0x0122) before the first, and
// SetHighPass does the same. Some values are narrowed: SetPolarity's 2 goes out as 1, and
// SetCameraDefault(0x0103) sends only 0x03.
std::vector<SetterCase> AllSetters()
{
    // Records go out as consecutive 16-bit words after the channel, so SetGate(1, {1, 2999, 3,
    // 200}) gives 01, 01 00, B7 0B, 03 00, C8 00. SetPeqBand packs two words, two single bytes and
    // the bypass flag. SetLink and SetMatrix widen to four bytes, so 0x02000101 reads 01 01 00 02.
    // SetChannelName pads "Lobby" with zeros to eight bytes.
    return {
        {"SetGain", [](LUnitControl& m) { m.SetGain(3, 300); }, 0x34, {0x03, 0x2C, 0x01}, false, false},
        {"SetMute", [](LUnitControl& m) { m.SetMute(27, 2); }, 0x35, {0x1B, 0x02}, false, false},
        {"SetPolarity", [](LUnitControl& m) { m.SetPolarity(5, 2); }, 0x36, {0x05, 0x01}, false, false},
        {"SetPeqBand", [](LUnitControl& m) { m.SetPeqBand(3, 2, {130, 170, 25, 1}, false); }, 0x33,
         {0x03, 0x02, 0x82, 0x00, 0xAA, 0x00, 0x19, 0x01, 0x00}, false, false},
        {"SetHighPass", [](LUnitControl& m) { m.SetHighPass(26, {3, 50}); }, 0x32, {0x1A, 0x32, 0x00, 0x03}, false,
         false},
        {"SetLowPass", [](LUnitControl& m) { m.SetLowPass(0, {10, 290}); }, 0x31, {0x00, 0x22, 0x01, 0x0A}, false,
         false},
        {"SetGate", [](LUnitControl& m) { m.SetGate(1, {1, 2999, 3, 200}); }, 0x3E,
         {0x01, 0x01, 0x00, 0xB7, 0x0B, 0x03, 0x00, 0xC8, 0x00}, false, false},
        {"SetComp", [](LUnitControl& m) { m.SetComp(34, {15, 49, 499, 220}); }, 0x30,
         {0x22, 0x0F, 0x00, 0x31, 0x00, 0xF3, 0x01, 0xDC, 0x00}, false, false},
        {"SetDelay", [](LUnitControl& m) { m.SetDelay(30, 480); }, 0x38, {0x1E, 0xE0, 0x01}, false, false},
        {"SetFbqLevel", [](LUnitControl& m) { m.SetFbqLevel(2, 4); }, 0x61, {0x02, 0x04}, false, false},
        {"SetPhantom", [](LUnitControl& m) { m.SetPhantom(4, 1); }, 0x56, {0x04, 0x01}, false, true},
        {"SetMicGain", [](LUnitControl& m) { m.SetMicGain(4, 51); }, 0x55, {0x04, 0x33}, false, true},
        {"SetLink", [](LUnitControl& m) { m.SetLink(5, 0x0030); }, 0x3B, {0x05, 0x30, 0x00, 0x00, 0x00}, true, false},
        {"SetMix", [](LUnitControl& m) { m.SetMix(26, 24, 200); }, 0x65, {0x1A, 0x18, 0xC8, 0x00}, false, false},
        {"SendMix", [](LUnitControl& m) { m.SendMix(41, 25, 280); }, 0x65, {0x29, 0x19, 0x18, 0x01}, true, true},
        {"SetMatrix", [](LUnitControl& m) { m.SetMatrix(26, 0x02000101); }, 0x3A, {0x1A, 0x01, 0x01, 0x00, 0x02},
         true, false},
        {"SendMatrix", [](LUnitControl& m) { m.SendMatrix(24, 0xFFFF); }, 0x3A, {0x18, 0xFF, 0xFF, 0x00, 0x00}, true,
         true},
        {"SetChannelName", [](LUnitControl& m) { m.SetChannelName(41, "Lobby"); }, 0x3D,
         {0x29, 'L', 'o', 'b', 'b', 'y', 0, 0, 0}, true, false},
        {"SetGroupCtrl", [](LUnitControl& m) { m.SetGroupCtrl(5, {80, 1, 0x0003, 0x0100}); }, 0x6B,
         {0x05, 0x50, 0x01, 0x03, 0x00, 0x00, 0x01}, false, false},
        {"SetSubCtrl", [](LUnitControl& m) { m.SetSubCtrl(1, {90, 0, 0x00F0}); }, 0x5B, {0x01, 0x5A, 0x00, 0xF0, 0x00},
         false, false},
        {"SetEffect", [](LUnitControl& m) { m.SetEffect(1, 55); }, 0x63, {0x01, 0x37}, false, false},
        {"SetAutoMixWeight", [](LUnitControl& m) { m.SetAutoMixWeight(15, 0x0118); }, 0x47, {0x0F, 0x18, 0x01}, false,
         false},
        {"SetAutoMix", [](LUnitControl& m) { m.SetAutoMix({26, 3, 0, 0x00FF, 1}); }, 0x5A,
         {0x1A, 0x00, 0x03, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x01, 0x00}, false, false},
        {"SetMixGate", [](LUnitControl& m) { m.SetMixGate({99, 2999, 180, 1, 0}); }, 0x64,
         {0x63, 0x00, 0xB7, 0x0B, 0xB4, 0x00, 0x01, 0x00, 0x00, 0x00}, false, false},
        {"SetCameraDefault", [](LUnitControl& m) { m.SetCameraDefault(0x0103); }, 0x57, {0x03}, false, false},
        {"SetAecParam", [](LUnitControl& m) { m.SetAecParam(6, 9); }, 0x5C, {0x06, 0x09}, false, true},
        {"SetDelayUnit", [](LUnitControl& m) { m.SetDelayUnit(2); }, 0x15, {0x02}, false, false},
    };
}

// Links input channels first..first+n-1 the way the link dialog does: the
// first holds every bit, the others none.
void LinkInputs(LUnitControl& m, int first, int n)
{
    // For first 4 and n 3, (1 << 3) - 1 = 7 shifted by 4 gives 0x0070; input 4 gets that word
    // while inputs 5 and 6 get 0.
    const std::uint16_t mask = std::uint16_t(((1u << n) - 1) << first);
    for (int c = first; c < first + n; ++c)
        m.Image().Set16(img::RecordOffset(c) + img::in::kLink, c == first ? mask : 0);
}

void LinkOutputs(LUnitControl& m, int first, int n)
{
    // Output bits count from the first output, not from channel 0. The masks expected below put
    // channel 26 at bit 0, so LinkOutputs(m, 28, 2) writes 0x000C into 28's word.
    const int bit0 = first - ch::kOutputFirst;
    const std::uint16_t mask = std::uint16_t(((1u << n) - 1) << bit0);
    for (int c = first; c < first + n; ++c)
        m.Image().Set16(img::RecordOffset(c) + img::out::kLink, c == first ? mask : 0);
}

} // namespace

// Every row runs on two fresh models: one whose host sends normally, to check the command, and one
// whose host reports a fill, to check that only alwaysSends rows still send.
TEST(UnitControlSetters, EverySetterSendsItsCommandWithItsFlags)
{
    for (const SetterCase& s : AllSetters()) {
        SCOPED_TRACE(s.name);
        RecordingHost host;
        host.unitId = 7;
        LUnitControl model(&host);
        s.call(model);
        ASSERT_EQ(host.sent.size(), 1u);
        // The row lists no unit id, so the 7 expected here can only come from host.unitId.
        EXPECT_EQ(host.sent[0].unitId, 7);
        EXPECT_EQ(host.sent[0].code, s.code);
        EXPECT_EQ(host.sent[0].payload, s.payload);
        EXPECT_EQ(host.sent[0].append, s.append);

        RecordingHost filling;
        filling.updating = true;
        LUnitControl quiet(&filling);
        s.call(quiet);
        EXPECT_EQ(filling.sent.size(), s.alwaysSends ? 1u : 0u);
        // Stored alike whether sent or not.
        EXPECT_EQ(quiet.Image(), model.Image());
    }
}

// A model built without a host still stores each setter's value; the two reads pick a gain word
// and a name written by the table.
TEST(UnitControlSetters, WithoutAHostSettersOnlyStore)
{
    LUnitControl model;
    for (const SetterCase& s : AllSetters())
        s.call(model);
    EXPECT_EQ(model.GetGain(3), 300);
    EXPECT_EQ(model.GetChannelName(41), "Lobby");
}

TEST(UnitControlGroups, LinkedInputsTakeTheValueAndOneCommandGoesOut)
{
    RecordingHost host;
    LUnitControl model(&host);
    LinkInputs(model, 0, 2); // input 0's word 0x0003, input 1's word 0
    model.SetGain(1, 280);
    // Offsets 122 and 186 are the gain words of inputs 0 and 1, 64 bytes apart. Both take 280
    // although only input 1 was edited, while input 2, outside the mask, stays 0.
    EXPECT_EQ(model.Image().Get16(122), 280);
    EXPECT_EQ(model.Image().Get16(186), 280);
    EXPECT_EQ(model.GetGain(2), 0);
    ASSERT_EQ(host.sent.size(), 1u);
    // The payload 01 18 01 (input 1, then 280 low byte first) follows the code 0x34 in the packed
    // frame. The command names the edited channel, not input 0, which holds the link word.
    const ByteVector frame = {0x10, 0x02, 0x00, 0x01, 0x04, 0x34, 0x01, 0x18, 0x01, 0x10, 0x03, 0x28};
    EXPECT_EQ(host.sent[0].frame, frame);

    // During a fill the value is still copied to the linked input, but no command is sent.
    host.sent.clear();
    host.updating = true;
    model.SetGain(0, 100);
    EXPECT_EQ(model.GetGain(1), 100);
    EXPECT_TRUE(host.sent.empty());
}

TEST(UnitControlGroups, EveryGroupSetterWritesEveryMember)
{
    struct GroupCase
    {
        const char* name;
        std::function<void(LUnitControl&, LChannel)> set;
        std::function<bool(const LUnitControl&, LChannel)> holds;
    };
    const std::vector<GroupCase> inputCases = {
        {"gain", [](auto& m, LChannel c) { m.SetGain(c, 321); }, [](auto& m, LChannel c) { return m.GetGain(c) == 321; }},
        {"mute", [](auto& m, LChannel c) { m.SetMute(c, 1); }, [](auto& m, LChannel c) { return m.GetMute(c); }},
        {"polarity", [](auto& m, LChannel c) { m.SetPolarity(c, 1); },
         [](auto& m, LChannel c) { return m.GetPolarity(c); }},
        {"band", [](auto& m, LChannel c) { m.SetPeqBand(c, 1, {100, 200, 30, 2}, true); },
         [](auto& m, LChannel c) { return m.GetPeqBand(c, 1) == LPeqBand{100, 200, 30, 2} && m.GetPeqBypass(c, 1); }},
        {"high-pass", [](auto& m, LChannel c) { m.SetHighPass(c, {4, 60}); },
         [](auto& m, LChannel c) { return m.GetCutFilters(c).highPass == LCutFilter{4, 60}; }},
        {"low-pass", [](auto& m, LChannel c) { m.SetLowPass(c, {5, 260}); },
         [](auto& m, LChannel c) { return m.GetCutFilters(c).lowPass == LCutFilter{5, 260}; }},
        {"gate", [](auto& m, LChannel c) { m.SetGate(c, {5, 100, 7, 150}); },
         [](auto& m, LChannel c) { return m.GetGate(c) == LGateRecord{5, 100, 7, 150}; }},
        {"feedback", [](auto& m, LChannel c) { m.SetFbqLevel(c, 3); },
         [](auto& m, LChannel c) { return m.GetFbqLevel(c) == 3; }},
        {"phantom", [](auto& m, LChannel c) { m.SetPhantom(c, 1); }, [](auto& m, LChannel c) { return m.GetPhantom(c); }},
        {"mic gain", [](auto& m, LChannel c) { m.SetMicGain(c, 20); },
         [](auto& m, LChannel c) { return m.GetMicGain(c) == 20; }},
    };
    // Inputs 4 to 6 are linked through input 4's word 0x0070, and the edit goes to the last
    // member. All three must hold the value, neighbours 3 and 7 must not, and the single command
    // must name channel 6.
    for (const GroupCase& g : inputCases) {
        SCOPED_TRACE(g.name);
        RecordingHost host;
        LUnitControl model(&host);
        LinkInputs(model, 4, 3);
        g.set(model, 6);
        for (LChannel c : {4, 5, 6})
            EXPECT_TRUE(g.holds(model, c)) << "input " << c;
        EXPECT_FALSE(g.holds(model, 3));
        EXPECT_FALSE(g.holds(model, 7));
        ASSERT_EQ(host.sent.size(), 1u);
        EXPECT_EQ(host.sent[0].payload[0], 6);
    }

    const std::vector<GroupCase> outputCases = {
        {"gain", [](auto& m, LChannel c) { m.SetGain(c, 111); }, [](auto& m, LChannel c) { return m.GetGain(c) == 111; }},
        {"mute", [](auto& m, LChannel c) { m.SetMute(c, 1); }, [](auto& m, LChannel c) { return m.GetMute(c); }},
        {"comp", [](auto& m, LChannel c) { m.SetComp(c, {15, 1, 2, 3}); },
         [](auto& m, LChannel c) { return m.GetComp(c) == LCompRecord{15, 1, 2, 3}; }},
        {"delay", [](auto& m, LChannel c) { m.SetDelay(c, 960); }, [](auto& m, LChannel c) { return m.GetDelay(c) == 960; }},
        {"band", [](auto& m, LChannel c) { m.SetPeqBand(c, 4, {0, 300, 100, 8}, false); },
         [](auto& m, LChannel c) { return m.GetPeqBand(c, 4) == LPeqBand{0, 300, 100, 8}; }},
    };
    // The same check on outputs 28 and 29: the edit goes to 29, and 27 and 30 are the neighbours
    // that must stay untouched.
    for (const GroupCase& g : outputCases) {
        SCOPED_TRACE(g.name);
        RecordingHost host;
        LUnitControl model(&host);
        LinkOutputs(model, 28, 2);
        g.set(model, 29);
        EXPECT_TRUE(g.holds(model, 28));
        EXPECT_TRUE(g.holds(model, 29));
        EXPECT_FALSE(g.holds(model, 27));
        EXPECT_FALSE(g.holds(model, 30));
        ASSERT_EQ(host.sent.size(), 1u);
        EXPECT_EQ(host.sent[0].payload[0], 29);
    }
}

TEST(UnitControlGroups, UnlinkedKindsTouchOnlyTheEditedChannel)
{
    LUnitControl model;
    // Channels without a link word change only themselves. Mute for channels 24 and 35 lands in
    // shared words: 24 stores its 3 as given in the Aux word, and 35 sets bit 1 of the Dante
    // outputs' word.
    model.SetGain(16, 50); // Dante inputs are never linked
    EXPECT_EQ(model.GetGain(16), 50);
    EXPECT_EQ(model.GetGain(17), 0);
    model.SetDelay(34, 96);
    EXPECT_EQ(model.GetDelay(34), 96);
    EXPECT_EQ(model.GetDelay(35), 0);
    model.SetMute(24, 3);
    EXPECT_EQ(model.Image().Get16(img::kMuteAux), 3);
    model.SetMute(35, 1);
    EXPECT_EQ(model.Image().Get16(img::kMuteDanteOutputs), 0x0002);
}

TEST(UnitControlGroups, LinkMaskFollowsTheFirstClaimingChannel)
{
    LUnitControl model;
    auto setWord = [&](LChannel c, std::uint16_t w) { model.Image().Set16(img::RecordOffset(c) + img::in::kLink, w); };
    // GetLinkWord returns a channel's stored word. GetLinkMask returns the word of the first
    // channel whose word holds that channel's bit. Input 2 stores 0, but input 0's 0x0005 holds
    // bit 2, so input 2's mask is 0x0005. Input 0's word lacks bit 1, so input 1 keeps its own
    // 0x0002.
    setWord(0, 0x0005); // 0 leads 0 and 2
    setWord(1, 0x0002);
    setWord(2, 0x0000);
    EXPECT_EQ(model.GetLinkMask(0), 0x0005);
    EXPECT_EQ(model.GetLinkMask(1), 0x0002);
    EXPECT_EQ(model.GetLinkMask(2), 0x0005);
    EXPECT_EQ(model.GetLinkWord(2), 0x0000);

    // Outputs count their bits from output 1.
    model.Image().Set16(img::RecordOffset(26) + img::out::kLink, 0x0003);
    model.Image().Set16(img::RecordOffset(27) + img::out::kLink, 0x0000);
    // Output 27's own word is 0, but output 26's 0x0003 holds bit 1, counted from 26, so 27 takes
    // 26's word as its mask.
    EXPECT_EQ(model.GetLinkMask(27), 0x0003);

    // No link words for Dante channels and the buses.
    for (LChannel c : {16, 23, 24, 25, 34, 41, 42, -1}) {
        // Channels -1 and 42 fall outside the range used elsewhere and read 0, like the Dante
        // channels and the buses.
        EXPECT_EQ(model.GetLinkWord(c), 0) << c;
        EXPECT_EQ(model.GetLinkMask(c), 0) << c;
    }
}

// A channel whose own word lacks its bit and that no lower channel's word
// holds (a table the link dialog never makes, but a unit or a file may) is a
// group of its own: every linked setter writes it, and nothing else, exactly
// as for a channel whose word holds just its own bit.
TEST(UnitControlGroups, AChannelNoLowerChannelClaimsIsAGroupOfItsOwn)
{
    // Channels below 16 keep their word at in::kLink, and all others at out::kLink, which covers
    // the outputs used here.
    auto setWord = [](LUnitControl& m, LChannel c, std::uint16_t w) {
        m.Image().Set16(img::RecordOffset(c) + (c < 16 ? img::in::kLink : img::out::kLink), w);
    };
    // Input 5 (channel 4) and output 3 (channel 28) are claimed by no lower
    // channel; a higher channel's word holds them.
    auto unclaimed = [&](LUnitControl& m) {
        // Input 3 and output 27 hold only their own bit. The words of input 6 (0x0050, bits 4 and
        // 6) and output 30 (0x0014, bits 2 and 4) reach back to 4 and 28 but cannot lead them.
        setWord(m, 3, 0x0008);
        setWord(m, 4, 0x0000);
        setWord(m, 6, 0x0050);
        setWord(m, 27, 0x0002);
        setWord(m, 28, 0x0000);
        setWord(m, 30, 0x0014);
    };
    {
        LUnitControl model;
        unclaimed(model);
        // With no claim, the mask is the channel's own bit: bit 4 for input 4 and bit 2 (counted
        // from 26) for output 28.
        EXPECT_EQ(model.GetLinkMask(4), 0x0010);
        EXPECT_EQ(model.GetLinkMask(28), 0x0004);
        // The first channel of its kind with an empty word: itself alone.
        setWord(model, 0, 0x0000);
        setWord(model, 26, 0x0000);
        EXPECT_EQ(model.GetLinkMask(0), 0x0001);
        EXPECT_EQ(model.GetLinkMask(26), 0x0001);
        // Its own word may hold other bits: it still leads none of them.
        setWord(model, 4, 0x0060);
        EXPECT_EQ(model.GetLinkMask(4), 0x0010);
    }

    const struct {
        const char* name;
        std::function<void(LUnitControl&)> edit;
    } edits[] = {
        {"gain in", [](LUnitControl& m) { m.SetGain(4, 321); }},
        {"mute in", [](LUnitControl& m) { m.SetMute(4, 1); }},
        {"polarity in", [](LUnitControl& m) { m.SetPolarity(4, 1); }},
        {"band in", [](LUnitControl& m) { m.SetPeqBand(4, 1, {150, 90, 30, 2}, true); }},
        {"low cut in", [](LUnitControl& m) { m.SetHighPass(4, {4, 60}); }},
        {"gate in", [](LUnitControl& m) { m.SetGate(4, {5, 60, 70, 150}); }},
        {"feedback in", [](LUnitControl& m) { m.SetFbqLevel(4, 3); }},
        {"mic in", [](LUnitControl& m) { m.SetMicGain(4, 0); }},
        {"phantom in", [](LUnitControl& m) { m.SetPhantom(4, 1); }},
        {"gain out", [](LUnitControl& m) { m.SetGain(28, 123); }},
        {"mute out", [](LUnitControl& m) { m.SetMute(28, 1); }},
        {"band out", [](LUnitControl& m) { m.SetPeqBand(28, 3, {100, 200, 40, 0}, true); }},
        {"high cut out", [](LUnitControl& m) { m.SetLowPass(28, {2, 250}); }},
        {"comp out", [](LUnitControl& m) { m.SetComp(28, {4, 9, 99, 170}); }},
        {"delay out", [](LUnitControl& m) { m.SetDelay(28, 777); }},
    };
    // Each edit runs on the unclaimed table and on a copy where 4 and 28 hold only their own bit.
    // If the edit touches the same channels on both, the images and the sent payloads must match.
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        RecordingHost host;
        LUnitControl model(&host);
        unclaimed(model);
        // The same edit on a table where both channels hold just their own bit.
        RecordingHost aloneHost;
        LUnitControl alone(&aloneHost);
        unclaimed(alone);
        setWord(alone, 4, 0x0010);
        setWord(alone, 28, 0x0004);
        e.edit(model);
        e.edit(alone);
        // Clearing the two words again makes the link fields match the unclaimed table, so any
        // difference left in the image comes from the edit.
        setWord(alone, 4, 0x0000);
        setWord(alone, 28, 0x0000);
        EXPECT_TRUE(model.Image() == alone.Image());
        ASSERT_EQ(host.sent.size(), aloneHost.sent.size());
        // Payloads are compared in order, not just counted, so both tables must send the same
        // commands in the same sequence.
        for (std::size_t i = 0; i < host.sent.size(); ++i)
            EXPECT_EQ(host.sent[i].payload, aloneHost.sent[i].payload);
    }
}

TEST(UnitControlSetters, PeqBandCopiesTheWholeBypassWordAndMarksTheCurve)
{
    RecordingHost host;
    LUnitControl model(&host);
    LinkInputs(model, 0, 2);
    model.Image().Set16(img::kBandBypassInputs, 0x0011);     // input 0: bands 0 and 4 bypassed
    model.Image().Set16(img::kBandBypassInputs + 2, 0x0002); // input 1: band 1
    // Band 2's bit turns input 0's 0x0011 into 0x0015. That whole word then replaces input 1's
    // 0x0002 instead of merging with it, so input 1 loses its band 1 bit.
    model.SetPeqBand(0, 2, {120, 170, 25, 0}, true);
    EXPECT_EQ(model.Image().Get16(img::kBandBypassInputs), 0x0015);
    EXPECT_EQ(model.Image().Get16(img::kBandBypassInputs + 2), 0x0015);
    // Only the edited channel 0 is marked dirty, not linked input 1.
    EXPECT_EQ(host.dirty, std::vector<int>{0});

    // During a fill, cut filters and bands still mark the curve once per call, so channel 26
    // appears twice. Nothing is sent, so the one earlier command stays the only one.
    host.updating = true;
    model.SetHighPass(26, {1, 10});
    model.SetLowPass(26, {1, 280});
    model.SetPeqBand(24, 0, {130, 41, 25, 0}, true);
    EXPECT_TRUE(host.sent.size() == 1u);
    EXPECT_EQ(host.dirty, (std::vector<int>{0, 26, 26, 24}));
    // Band 0 bypassed on channel 24 sets bit 0 of the Aux word, while the Eff word stays clear.
    EXPECT_EQ(model.Image().Get16(img::kBandBypassAux), 0x0001);
    EXPECT_EQ(model.Image().Get16(img::kBandBypassEff), 0x0000);
}

TEST(UnitControlSetters, MicGainZeroClearsPhantomOfTheGroup)
{
    RecordingHost host;
    LUnitControl model(&host);
    // Inputs 8 to 10 are linked, so the phantom set on 9 reaches all three.
    LinkInputs(model, 8, 3);
    model.SetMicGain(8, 30);
    model.SetPhantom(9, 1);
    for (LChannel c : {8, 9, 10})
        EXPECT_TRUE(model.GetPhantom(c));
    host.sent.clear();
    host.updating = true;
    // Mic gain 0 on the last member clears phantom and gain across the group. The only command,
    // sent despite the fill, is the mic gain one for channel 10; no phantom command follows.
    model.SetMicGain(10, 0);
    for (LChannel c : {8, 9, 10}) {
        EXPECT_FALSE(model.GetPhantom(c));
        EXPECT_EQ(model.GetMicGain(c), 0);
    }
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].code, 0x55);
    EXPECT_EQ(host.sent[0].payload, (ByteVector{10, 0}));
}

TEST(UnitControlSetters, AuxRuleNarrowsAutomixAndCameraInputs)
{
    LUnitControl model;
    // Offsets 1236 and 1246 hold the inputMask fields later read through GetAutoMixRecord and
    // GetMixGateRecord.
    model.SetAutoMix({26, 0, 0, 0x00FF, 0});
    model.SetMixGate({99, 2999, 180, 0x000F, 0});
    model.SetMatrix(25, 0x00F7); // the Eff leaves them alone
    EXPECT_EQ(model.Image().Get16(1236), 0x00FF);
    EXPECT_EQ(model.Image().Get16(1246), 0x000F);
    EXPECT_EQ(model.GetMatrix(25), 0x00F7u);

    // A matrix write on 24 ANDs both masks with the low 16 bits of the new word: 0x00FF & 0xFFF7 =
    // 0x00F7 and 0x000F & 0xFFF7 = 0x0007. SendMatrix with 0x0003 then narrows both masks to
    // 0x0003.
    model.SetMatrix(24, 0x0001FFF7); // input 4 off the Aux bus; high bits are not stored
    EXPECT_EQ(model.GetMatrix(24), 0xFFF7u);
    EXPECT_EQ(model.Image().Get16(1236), 0x00F7);
    EXPECT_EQ(model.Image().Get16(1246), 0x0007);
    model.SendMatrix(24, 0x0003);
    EXPECT_EQ(model.GetAutoMixRecord().inputMask, 0x0003);
    EXPECT_EQ(model.GetMixGateRecord().inputMask, 0x0003);
}

TEST(UnitControlSetters, FieldlessChannelsStoreNothingButStillSend)
{
    RecordingHost host;
    LUnitControl model(&host);
    const LUnitImage before = model.Image();
    // Each call targets a channel whose record lacks that field, such as delay on input 5 or
    // polarity on 24. The image therefore matches its copy, while all eight commands still reach
    // the host.
    model.SetComp(3, {1, 2, 3, 4});
    model.SetPolarity(24, 1);
    model.SetPeqBand(20, 0, {1, 2, 3, 4}, true);
    model.SetDelay(5, 10);
    model.SetMix(3, 0, 10);
    model.SetLink(16, 0xFFFF);
    model.SetMatrix(2, 0xFFFF);
    model.SetAecParam(6, 9);
    EXPECT_EQ(model.Image(), before);
    EXPECT_EQ(host.sent.size(), 8u);
}

TEST(UnitControlSetters, ArgumentsOutsideTheirRangeStoreAndSendNothing)
{
    RecordingHost host;
    LUnitControl model(&host);
    const LUnitImage before = model.Image();
    // Channels -1, 42 and 255 are rejected by every channel setter: the image, the sent list and
    // the dirty list must all stay unchanged.
    for (LChannel c : {-1, 42, 255}) {
        model.SetGain(c, 1);
        model.SetMute(c, 1);
        model.SetPolarity(c, 1);
        model.SetPeqBand(c, 0, {}, true);
        model.SetHighPass(c, {});
        model.SetLowPass(c, {});
        model.SetComp(c, {});
        model.SetDelay(c, 1);
        model.SetLink(c, 1);
        model.SetMix(c, 0, 1);
        model.SendMix(c, 0, 1);
        model.SetMatrix(c, 1);
        model.SendMatrix(c, 1);
        model.SetChannelName(c, "x");
        model.StoreEqBypassMask(c, 1);
    }
    // Input-only setters given anything but an input.
    for (LChannel c : {16, 24, 26, 33, 41}) {
        // A Dante input, the buses and channels up to 41 all reject these input-only setters.
        model.SetGate(c, {1, 1, 1, 1});
        model.SetFbqLevel(c, 1);
        model.SetPhantom(c, 1);
        model.SetMicGain(c, 1);
    }
    model.SetPeqBand(0, 5, {1, 1, 1, 1}, true); // band 15 would run into the next record
    model.SetPeqBand(0, 15, {1, 1, 1, 1}, true);
    model.SetPeqBand(0, -1, {1, 1, 1, 1}, true);
    // Mix on channel 26 accepts source 24 in the setter table but rejects 26 and -1. Automix
    // weight and group control reject 16 and 8, where the table used 15 and 5.
    model.SetMix(26, 26, 1);
    model.SendMix(26, -1, 1);
    model.SetAutoMixWeight(16, 1);
    model.SetGroupCtrl(8, {});
    model.SetGroupCtrl(-1, {});
    EXPECT_EQ(model.Image(), before);
    EXPECT_TRUE(host.sent.empty());
    // Rejected band edits must not mark the curve either.
    EXPECT_TRUE(host.dirty.empty());
}

TEST(UnitControlSetters, StoresWithoutACommand)
{
    RecordingHost host;
    LUnitControl model(&host);
    // Bypass masks for input 3, output 27, and channels 24 and 25 land at 3070, 3072, 3074 and
    // 3076 without a command, and GetEqBypassMask(20) reads back 3072's word.
    model.StoreEqBypassMask(3, 0x0008);
    model.StoreEqBypassMask(27, 0x0002);
    model.StoreEqBypassMask(24, 1);
    model.StoreEqBypassMask(25, 1);
    EXPECT_EQ(model.Image().Get16(3070), 0x0008);
    EXPECT_EQ(model.Image().Get16(3072), 0x0002);
    EXPECT_EQ(model.GetEqBypassMask(20), 0x0002); // Dante inputs read the outputs' word
    EXPECT_EQ(model.Image().Get16(3074), 1);
    EXPECT_EQ(model.Image().Get16(3076), 1);
    model.SetWorkingStatus(2);
    EXPECT_EQ(model.GetWorkingStatus(), 2);
    // Each 32-bit argument carries two fields, low half first: 0x00C8000B gives 11 then 200, and
    // 0x0046003C gives 60 then 70.
    model.SetEchoParams(0x00C8000B, 0x0046003C);
    EXPECT_EQ(model.GetEchoParams(), (LEchoBlock{11, 200, 60, 70}));
    model.SetReverbParams(LReverbBlock{1, 2, 3, 4});
    // Word1 packs the third field into the low half and the fourth into the high half, so 3 and 4
    // make 0x00040003.
    EXPECT_EQ(model.GetReverbParams().Word1(), 0x00040003u);
    EXPECT_TRUE(host.sent.empty());
}

TEST(UnitControlGetters, OtherKindsReadZeroAndDefaultsComeFromTheDefaultImage)
{
    LUnitControl model;
    model.SetDelay(30, 100);
    model.SetGain(40, 12);
    // Getters on a channel without the field return zero or an empty record, as delay on input 5
    // and the matrix of input 3 show. Untouched values come from the default image, such as group
    // volume 100, low-pass {0, 300} and effect volume 55.
    EXPECT_EQ(model.GetDelay(5), 0);
    EXPECT_EQ(model.GetDelay(24), 0);
    EXPECT_EQ(model.GetMatrix(3), 0u);
    EXPECT_EQ(model.GetMix(24, 0), 0);
    EXPECT_EQ(model.GetComp(0), LCompRecord{});
    EXPECT_EQ(model.GetGate(26), LGateRecord{});
    EXPECT_EQ(model.GetPeqBand(16, 0), LPeqBand{});
    EXPECT_EQ(model.GetPeqBand(0, 5), LPeqBand{});
    EXPECT_FALSE(model.GetPolarity(25));
    EXPECT_FALSE(model.GetPhantom(26));
    EXPECT_EQ(model.GetAutoMixInputWord(16), 0);
    EXPECT_EQ(model.GetGroupCtrlRecord(8), LGroupCtrlRecord{});
    EXPECT_EQ(model.GetGroupCtrlRecord(0).volume, 100);
    EXPECT_EQ(model.GetSubCtrlRecord(1).volume, 100);
    EXPECT_EQ(model.GetCutFilters(0).lowPass, (LCutFilter{0, 300}));
    EXPECT_EQ(model.GetCutFilters(34).lowPass, (LCutFilter{0, 300}));
    EXPECT_EQ(model.GetCutFilters(24).lowPass, LCutFilter{});
    EXPECT_EQ(model.GetAecParams(), (std::array<std::uint8_t, 6>{0, 0, 0, 4, 2, 0}));
    EXPECT_EQ(model.GetCameraDefault(), 1);
    EXPECT_EQ(model.GetEffectVolume(), 55);
    EXPECT_EQ(model.GetGain(40), 12);

    // These edits change the live image, yet the default getters below still return the default
    // image's values: band 0 of input 0 stays {120, 49, 25, 0} and mix 41/3 stays 280.
    model.SetPeqBand(0, 0, {1, 2, 3, 4}, false);
    model.SetMatrix(30, 0);
    model.SetMix(41, 3, 0);
    EXPECT_EQ(model.GetDefaultPeqBand(0, 0), (LPeqBand{120, 49, 25, 0}));
    EXPECT_EQ(model.GetDefaultPeqBand(26, 0), (LPeqBand{120, 41, 25, 0}));
    EXPECT_EQ(model.GetDefaultPeqBand(25, 4).frequency, 255);
    // Channel 16 has no band fields, so its default band is empty; likewise channel 24's default
    // matrix is 0.
    EXPECT_EQ(model.GetDefaultPeqBand(16, 0), LPeqBand{});
    EXPECT_EQ(model.GetDefaultMatrix(30), 0x00001010u);
    EXPECT_EQ(model.GetDefaultMatrix(29), 0x00080808u);
    EXPECT_EQ(model.GetDefaultMatrix(41), 0x00000080u);
    EXPECT_EQ(model.GetDefaultMatrix(24), 0u);
    EXPECT_EQ(model.GetDefaultMix(41, 3), 280);
}
