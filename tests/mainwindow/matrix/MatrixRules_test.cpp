// The matrix page's rules without widgets: the Aux rule on masks, the
// routing lines and the reading of a typed gain.
#include "mainwindow/matrix/AuxRule.h"
#include "mainwindow/matrix/GainEntry.h"
#include "mainwindow/matrix/RoutingLines.h"

#include <gtest/gtest.h>

using namespace matrix;

namespace {
// Mask with only source bit s set; as the cases below use them, bits 0-15 are the inputs, 16-23
// the Dante inputs, 24 the Aux and 25 the Eff.
constexpr std::uint32_t Bit(int s) { return std::uint32_t{1} << s; }
constexpr std::uint32_t kAuxBit = Bit(24);
} // namespace

// Members are the inputs the Aux bus takes: with the Aux bit set, member cells read off and
// disabled even when their bits are set, and with a member on, the Aux cell is off and disabled;
// other sources are never touched.
TEST(AuxRule, ColumnViewHidesMembersBehindTheAuxAndTheAuxBehindAMember)
{
    const std::uint16_t members = 0x0003; // In1, In2
    {
        SCOPED_TRACE("Aux with a member bit from outside: member off and disabled");
        const ColumnCells cells = ColumnView(kAuxBit | Bit(0) | Bit(5) | Bit(16) | Bit(25), members);
        EXPECT_TRUE(cells[24].on && cells[24].enabled);
        EXPECT_FALSE(cells[0].on || cells[0].enabled);
        EXPECT_FALSE(cells[1].on || cells[1].enabled);
        EXPECT_TRUE(cells[5].on && cells[5].enabled);
        EXPECT_TRUE(cells[16].on && cells[16].enabled);
        EXPECT_FALSE(cells[6].on);
        EXPECT_TRUE(cells[6].enabled);
        EXPECT_TRUE(cells[25].on);
    }
    {
        SCOPED_TRACE("a member on: Aux off and disabled");
        const ColumnCells cells = ColumnView(Bit(1), members);
        EXPECT_TRUE(cells[1].on && cells[1].enabled);
        EXPECT_FALSE(cells[24].on || cells[24].enabled);
    }
    {
        SCOPED_TRACE("only non-members: Aux enabled");
        const ColumnCells cells = ColumnView(Bit(2) | Bit(20) | Bit(25), members);
        EXPECT_FALSE(cells[24].on);
        EXPECT_TRUE(cells[24].enabled);
    }
    {
        SCOPED_TRACE("no members: the Aux cell is never disabled");
        for (const std::uint32_t mask : {0u, Bit(0), Bit(0) | kAuxBit})
            EXPECT_TRUE(ColumnView(mask, 0).at(24).enabled);
    }
    {
        SCOPED_TRACE("bits 26-31 stand for no source");
        const ColumnCells cells = ColumnView(0xFC000000u, members);
        for (const CellState& cell : cells)
            EXPECT_FALSE(cell.on);
    }
}

// Switching the Aux on or off clears every member bit of that column, so a member never stays
// routed directly behind the Aux; a source outside 0-25, such as 99, leaves the mask as it is.
TEST(AuxRule, SwitchingTheAuxEitherWayDropsTheMembersOfThatColumn)
{
    const std::uint16_t members = 0x0003;
    struct Case {
        std::uint32_t mask;
        int source;
        bool on;
        std::uint32_t expected;
    } const cases[] = {
        {0, 0, true, Bit(0)},
        {Bit(0) | Bit(1), 0, false, Bit(1)},
        {Bit(3), 24, true, Bit(3) | kAuxBit},
        {Bit(3) | kAuxBit, 24, false, Bit(3)},
        // Member bits that came with the Aux from outside do not survive a switch.
        {kAuxBit | Bit(0) | Bit(1) | Bit(7), 24, false, Bit(7)},
        {Bit(0) | Bit(7), 24, true, Bit(7) | kAuxBit},
        {Bit(16), 16, false, 0},
        {0, 25, true, Bit(25)},
        {Bit(4), 99, true, Bit(4)},
    };
    for (const Case& c : cases) {
        // std::hex sticks to the stream, so std::dec puts the source back in decimal.
        SCOPED_TRACE(testing::Message() << "mask " << std::hex << c.mask << " source " << std::dec << c.source);
        EXPECT_EQ(SwitchCrossPoint(c.mask, members, c.source, c.on), c.expected);
    }
}

TEST(RoutingLines, DanteAndHeightDecideWhatIsDrawnAndWhere)
{
    std::array<std::uint32_t, 16> masks{};
    masks[0] = Bit(0) | Bit(8) | Bit(16); // Out1: In1, In9, Dante 1
    masks[8] = Bit(0);                    // Dante output 1: In1

    // Each RouteLine is a colour, the source's y and the output's y: In1 to Out1 runs 3 to 16, In1
    // to Dante output 1 runs 3 to 196, In9 starts at 119 and Dante 1 at 264. D = 0 drops the Dante
    // source and output, and H = 54 moves In9 by 2 × 8 to 135.
    EXPECT_EQ(RoutingLines(masks, 1, 0), (std::vector<RouteLine>{
                                             {0x800000, 3, 16}, {0x800000, 3, 196}, {0xFF0000, 119, 16}, {0xFF0000, 264, 16}}));
    EXPECT_EQ(RoutingLines(masks, 0, 0), (std::vector<RouteLine>{{0x800000, 3, 16}, {0xFF0000, 119, 16}}));
    EXPECT_EQ(RoutingLines(masks, 0, 54), (std::vector<RouteLine>{{0x800000, 3, 16}, {0xFF0000, 119 + 16, 16}}));

    // Sources move 2 s px and outputs 3 d px at H = 54.
    std::array<std::uint32_t, 16> all{};
    all.fill(0x03FFFFFF);
    const std::vector<RouteLine> flat = RoutingLines(all, 1, 0);
    const std::vector<RouteLine> tall = RoutingLines(all, 1, 54);
    ASSERT_EQ(flat.size(), 26u * 16u);
    ASSERT_EQ(tall.size(), flat.size());
    // Lines come ordered by source, then output, so with every mask full k / 16 is the source and
    // k % 16 the output.
    for (std::size_t k = 0; k < flat.size(); ++k) {
        const int s = int(k / 16), d = int(k % 16);
        EXPECT_EQ(tall[k].y0, flat[k].y0 + 2 * s);
        EXPECT_EQ(tall[k].y1, flat[k].y1 + 3 * d);
    }
    // With the card, output d sits at 16 plus 22.5 × d rounded down (d = 3 gives 83); without it,
    // 8 outputs are 28 px apart.
    const int danteY[16] = {16, 38, 61, 83, 106, 128, 151, 173, 196, 218, 241, 263, 286, 308, 331, 353};
    for (int d = 0; d < 16; ++d) {
        EXPECT_EQ(DestinationY(d, 1, 0), danteY[d]);
        EXPECT_EQ(DestinationY(d, 0, 0), 16 + 28 * d);
    }
    // 16 inputs plus the Aux and the Eff make 18 sources, into the 8 non-Dante outputs.
    EXPECT_EQ(RoutingLines(all, 0, 0).size(), 18u * 8u) << "D = 0: no Dante source, no Dante output";

    std::array<std::uint32_t, 16> none{};
    none.fill(0xFC000000u);
    EXPECT_TRUE(RoutingLines(none, 1, 0).empty());
    EXPECT_TRUE(RoutingLines({}, 1, 0).empty());
}

TEST(GainEntry, TypedTextsReadAsPositions)
{
    struct Case {
        const char* typed;
        int position;
    } const accepted[] = {
        {"-6", -60},     {"-6dB", -60},    {"-6DB", -60},    {"-6db", -60},     {"-6Db", -60},
        {"-6 dB", -60},  {" -6", -60},     {"-0.3", -3},     {"-12.34", -123},  {"-25.7", -211},
        {"-25.3", -210}, {"-25.5", -211},  {"-20.3", -200},  {"-20.6", -201},   {"-75", -280},
        {"3", 0},        {"+3", 0},        {"-0.09", 0},     {"-60", -280},     {"-59.7", -279},
        {"-20", -200},   {"-1,5", -10},
        // Read the same way in every column, whatever the locale.
        {"1,5", 0},      {"5-", 0},        {"+", 0},         {" ", 0},          {"+-5", 0},
    };
    // Positions are tenths of a dB from 0 to -280. Down to -20 dB the tenths are cut toward zero
    // (-12.34 gives -123, -0.09 gives 0). Below that each whole dB is two steps and a decimal of 5
    // or more adds one: -25.7 gives -200 - 10 - 1 = -211, and -75 stops at -280. Above 0 reads as
    // 0, and a comma ends the number, so "-1,5" is -1 dB.
    for (const Case& c : accepted) {
        SCOPED_TRACE(c.typed);
        const GainEntry entry = NormaliseGainEntry(c.typed);
        ASSERT_EQ(entry.kind, GainEntry::Kind::Accepted);
        EXPECT_EQ(entry.position, c.position);
    }
    // Rejected covers empty text, a lone sign or point, a point with no digit after it, doubled
    // signs or points, a dB with no number before it, and letters other than a trailing dB.
    for (const char* typed : {"", "-", ".", "5.", "--3", "-3.2.1", "3x", "dB", "dB-6", "-6 dB\xA3"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(NormaliseGainEntry(typed).kind, GainEntry::Kind::Rejected);
    }
    // Below -20 dB the decimal and the whole part must be plain numbers.
    for (const char* typed : {"-25. ", "-21,5.3"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(NormaliseGainEntry(typed).kind, GainEntry::Kind::Unreadable);
    }
}

// Read as strtod does in the C locale: leading spaces are skipped, a comma ends the number, and
// text with no digits gives 0.
TEST(GainEntry, LeadingNumberIsTheCLocalesStrtod)
{
    EXPECT_DOUBLE_EQ(LeadingNumber("  -12.5xyz"), -12.5);
    EXPECT_DOUBLE_EQ(LeadingNumber("1,5"), 1.0);
    EXPECT_DOUBLE_EQ(LeadingNumber(".5"), 0.5);
    EXPECT_DOUBLE_EQ(LeadingNumber("-."), 0.0);
    EXPECT_DOUBLE_EQ(LeadingNumber(""), 0.0);
}

// Member bits are cleared only in masks that hold the Aux; without it the direct route stays, and
// Dante and Eff bits are never members.
TEST(AuxRule, JoiningMembersLeaveOnlyTheColumnsThatTakeTheAux)
{
    const std::uint16_t joined = 0x0004; // In3
    EXPECT_EQ(DropAuxMembers(kAuxBit | Bit(2) | Bit(5), joined), kAuxBit | Bit(5));
    EXPECT_EQ(DropAuxMembers(Bit(2) | Bit(5), joined), Bit(2) | Bit(5)) << "no Aux: the direct route stays";
    EXPECT_EQ(DropAuxMembers(kAuxBit | Bit(16) | Bit(25), joined), kAuxBit | Bit(16) | Bit(25));
    EXPECT_EQ(DropAuxMembers(kAuxBit | Bit(0) | Bit(1), 0x0003), kAuxBit);
}
