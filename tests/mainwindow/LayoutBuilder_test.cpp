/*
 * Tests BuildControls, MemberName and MemberCount on a small table of ControlFamily rows. Each row
 * expands into members named from a letter list, a word list or a count, optionally crossed with
 * an inner letter list. Each member gets a Tag, a rectangle and a parent worked out from its
 * index. The first test traces those numbers for chosen members; the last builds a table with
 * faults and checks that each fault is reported and its row skipped.
 */
#include "mainwindow/layout/ControlFactory.h"
#include "mainwindow/layout/LayoutBuilder.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TrackBar.h"

#include <QWidget>

#include <gtest/gtest.h>

// The rules a row of a layout table stands for: names from letters, words,
// numbers and grids, Tags and places per member, parents per member, and the
// faults a wrong table shows.
namespace {

using K = ControlKind;

// Worked values the tests check. plStrip steps x by 110, so B sits at 10 + 110 = 120 and takes Tag
// 27. isFader's parent "plStrip%1" takes the member's own letter. rzbUnit steps y by 25, so unit 2
// is at 50. lb%1Title computes place and caption per index, so Eff (index 1) is at y 30 with Tag
// 25. The vrbShow grid puts the outer letter in %1 and the inner letter in %2. For page B, source
// C: x = 500 + 25·2 = 550, y = 30·1 = 30, Tag = 100 + 10·1 + 2 = 112. skipSame drops the 3
// diagonal members of 9, leaving 6.
const ControlFamily kRows[] = {
    {.base = "plStrip", .members = {.letters = "AB"}, .kind = K::Panel, .parent = nullptr,
     .tag = {.first = 26, .step = 1}, .geometry = {10, 20, 100, 200, 110, 0}, .look = {.caption = "Out%n"}},
    {.base = "isFader", .members = {.letters = "AB"}, .kind = K::TrackBar, .parent = "plStrip%1",
     .tag = {.first = 26, .step = 1}, .geometry = {5, 5, 30, 150},
     .look = {.min = -280, .max = 120, .position = 7}},
    {.base = "rzbUnit", .members = {.count = 3, .first = 0}, .kind = K::BmpButton, .parent = nullptr,
     .tag = {.first = 0, .step = 1}, .geometry = {300, 0, 40, 20, 0, 25}, .look = {.caption = "u%1", .group = 1}},
    {.base = "lb%1Title", .members = {.words = "Aux Eff"}, .kind = K::Label, .parent = nullptr, .tag = {.first = 24, .step = 1},
     .geometry = {.of = [](int i, int) { return QRect(400, 30 * i, 60, 16); }},
     .look = {.captionOf = [](int i, int) { return i == 0 ? "Aux bus" : "Effect bus"; }}},
    // A grid without its diagonal: "vrbShow" + source + "In" + page.
    {.base = "vrbShow%2In%1", .members = {.letters = "ABC"}, .kind = K::PowerButton, .parent = nullptr,
     .tag = {.first = 100, .step = 10, .innerStep = 1}, .geometry = {500, 0, 20, 20, 0, 30, 25, 0},
     .look = {.caption = "%m"}, .inner = {.letters = "ABC"}, .skipSame = true},
};

TEST(LayoutBuilder, BuildsEveryMemberWithItsNameTagPlaceAndParent)
{
    QWidget root;
    ControlRegistry registry;
    ASSERT_TRUE(BuildControls(kRows, &root, registry).isEmpty());
    // Members: 2 strips, 2 faders, 3 units, 2 titles, 6 grid toggles.
    EXPECT_EQ(registry.Count(), 2 + 2 + 3 + 2 + 6);

    auto* strip = registry.Find<QWidget>(QStringLiteral("plStripB"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->geometry(), QRect(120, 20, 100, 200));
    EXPECT_EQ(layout::TagOf(strip), 27);
    auto* fader = registry.Find<TrackBar>(QStringLiteral("isFaderB"));
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->parentWidget(), strip);
    EXPECT_EQ(fader->geometry(), QRect(5, 5, 30, 150));
    EXPECT_EQ(fader->Min(), -280);
    EXPECT_EQ(fader->Max(), 120);
    EXPECT_EQ(fader->Position(), 7);
    EXPECT_EQ(fader->Tag, 27);

    auto* unit = registry.Find<BmpButton>(QStringLiteral("rzbUnit2"));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->Caption(), QStringLiteral("u2"));
    EXPECT_EQ(unit->Tag, 2);
    EXPECT_EQ(unit->GroupIndex(), 1);
    EXPECT_EQ(unit->geometry(), QRect(300, 50, 40, 20));
    EXPECT_EQ(unit->parentWidget(), &root);

    auto* eff = registry.Find<Label>(QStringLiteral("lbEffTitle"));
    ASSERT_NE(eff, nullptr);
    EXPECT_EQ(eff->Caption(), QStringLiteral("Effect bus"));
    EXPECT_EQ(eff->Tag, 25);
    EXPECT_EQ(eff->y(), 30);

    // The diagonal member, page A with source A, is never built.
    EXPECT_EQ(registry.FindObject(QStringLiteral("vrbShowAInA")), nullptr);
    QObject* toggle = registry.FindObject(QStringLiteral("vrbShowCInB")); // page B (1), source C (2)
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(layout::IsKind(toggle, K::PowerButton));
    EXPECT_EQ(layout::TagOf(toggle), 100 + 10 + 2);
    EXPECT_EQ(static_cast<QWidget*>(toggle)->geometry(), QRect(550, 30, 20, 20));
}

TEST(LayoutBuilder, MemberNames)
{
    EXPECT_EQ(MemberName(kRows[0], 1), QStringLiteral("plStripB"));
    EXPECT_EQ(MemberName(kRows[2], 0), QStringLiteral("rzbUnit0"));
    EXPECT_EQ(MemberName(kRows[3], 1), QStringLiteral("lbEffTitle"));
    EXPECT_EQ(MemberName(kRows[4], 0, 2), QStringLiteral("vrbShowCInA"));
    // The second argument is the outer index and the third the inner one; an outer index past the
    // three letters gives an empty name.
    EXPECT_EQ(MemberName(kRows[4], 3, 0), QString());
    EXPECT_EQ(MemberCount(kRows[4].members), 3);
    // A row with no letters, words or count builds one control under its base name.
    EXPECT_EQ(MemberCount(FamilyMembers{}), 1);
}

// The first lbTwice is built and the second is refused because its name is taken. lbOrphan is
// refused because plNowhere does not exist. Building continues after each fault, and only one
// widget ends up under the root.
TEST(LayoutBuilder, ATakenNameOrAMissingParentIsReportedAndSkipped)
{
    const ControlFamily rows[] = {
        {.base = "lbTwice", .members = {}, .kind = K::Label, .parent = nullptr, .tag = {}, .geometry = {0, 0, 10, 10}},
        {.base = "lbTwice", .members = {}, .kind = K::Label, .parent = nullptr, .tag = {}, .geometry = {0, 0, 10, 10}},
        {.base = "lbOrphan", .members = {}, .kind = K::Label, .parent = "plNowhere", .tag = {},
         .geometry = {0, 0, 10, 10}},
    };
    QWidget root;
    ControlRegistry registry;
    const QStringList faults = BuildControls(rows, &root, registry);
    ASSERT_EQ(faults.size(), 2);
    EXPECT_TRUE(faults[0].startsWith(QStringLiteral("lbTwice")));
    EXPECT_TRUE(faults[1].contains(QStringLiteral("plNowhere")));
    EXPECT_EQ(registry.Count(), 1);
    EXPECT_EQ(root.findChildren<QWidget*>().size(), 1);
}

} // namespace
