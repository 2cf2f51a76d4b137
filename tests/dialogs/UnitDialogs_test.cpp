// The channel-name, name-list, copy, effect, echo-cancellation, phantom and
// test-signal dialogs against a stand-in main window: their texts, the frames
// they send and what they hand the main window.
#include "FakeDialogHost.h"
#include "dialogs/FAec.h"
#include "dialogs/FChNameList.h"
#include "dialogs/FChannelName.h"
#include "dialogs/FCopy.h"
#include "dialogs/FPhantomPotent.h"
#include "dialogs/FRvb.h"
#include "dialogs/FTest.h"
#include "controls/LProgressBar.h"
#include "model/McsCommands.h"
#include "platform/AnsiText.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/ModalSeam.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"
#include "resources/LanguageTable.h"
#include "support/Activation.h"
#include "support/TestWait.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Builds a byte vector from int literals; each value keeps only its low byte through the uint8_t
// cast.
ByteVector Frame(std::initializer_list<int> bytes)
{
    ByteVector v;
    for (int b : bytes)
        v.push_back(std::uint8_t(b));
    return v;
}

// Payload of a recorded frame (after the code, before the end bytes).
ByteVector Payload(const FakeDialogHost::Frame& f)
{
    // Drops six leading bytes and three trailing ones. In the frames below, the fifth byte counts
    // the payload plus the code byte: 0x05 for a four-byte payload, 0x09 for eight. A frame must
    // hold at least nine bytes.
    return ByteVector(f.bytes.begin() + 6, f.bytes.end() - 3);
}

// Pads a name of up to eight bytes with NULs to the eight-byte field the host records, e.g. "Kick"
// gains four NULs.
QByteArray Name8(const char* text)
{
    QByteArray n(text);
    n.append(QByteArray(8 - n.size(), '\0'));
    return n;
}

// Each test gets a fresh fake host and an empty message list.
class UnitDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Only these two texts are given. Other keys come back as the key itself, as the title
        // test below expects.
        host.texts.insert("SID_ON", "On");
        host.texts.insert("SID_OFF", "Off");
        // Message boxes are answered by recording their text instead of showing a box, so nothing
        // blocks and the hex tests can count and read the messages.
        modal::SetMessageAnswer([this](const QString&, const QString& text) { messages << text; });
    }
    // The recording callback captures this fixture, so it is removed before the fixture goes away.
    void TearDown() override { modal::ClearAnswers(); }

    FakeDialogHost host;
    QStringList messages;
};

} // namespace

// --- channel name ---

TEST_F(UnitDialogsTest, ChannelNameLabelsEachChannelByItsKind)
{
    // Channels 0–23 are inputs In1–In24 and 26–41 are outputs Out1–Out16; e.g. 33 − 25 gives Out8,
    // while 24 and 25 are not labelled here.
    const std::pair<int, const char*> cases[] = {{0, "In1:"},   {2, "In3:"},   {15, "In16:"}, {16, "In17:"},
                                                 {23, "In24:"}, {26, "Out1:"}, {33, "Out8:"}, {34, "Out9:"},
                                                 {41, "Out16:"}};
    TfmChannelName dialog(host);
    for (const auto& [channel, label] : cases) {
        dialog.SetChannel(channel);
        EXPECT_EQ(dialog.lbChannel->text(), QLatin1String(label)) << channel;
        EXPECT_EQ(dialog.Channel(), channel);
    }
}

TEST_F(UnitDialogsTest, ChannelNameOkAppliesTheNameEveryTimeAndCancelNothing)
{
    TfmChannelName dialog(host);
    dialog.SetChannel(2);
    // Trailing spaces and the carriage return are trimmed from the shown name.
    dialog.SetEditName("In3 \r ");
    EXPECT_EQ(dialog.edName->text(), QStringLiteral("In3"));
    dialog.show();
    // Showing the dialog selects the whole name so typing replaces it.
    EXPECT_EQ(dialog.edName->selectedText(), QStringLiteral("In3"));

    // Enter in the box is OK.
    dialog.edName->setText(QStringLiteral("Kick"));
    // Return in the edit acts as OK: one rename for channel 2 with "Kick" padded to eight bytes,
    // and the dialog hides.
    QTest::keyClick(dialog.edName, Qt::Key_Return);
    ASSERT_EQ(host.renames.size(), 1u);
    EXPECT_EQ(host.renames[0], (std::pair<int, QByteArray>{2, Name8("Kick")}));
    EXPECT_FALSE(dialog.isVisible());

    // Unchanged: sent again. Empty: eight NUL bytes.
    dialog.show();
    // OK sends the name even when nothing changed.
    dialog.btnOK->click();
    dialog.show();
    dialog.edName->clear();
    dialog.btnOK->click();
    ASSERT_EQ(host.renames.size(), 3u);
    EXPECT_EQ(host.renames[1].second, Name8("Kick"));
    EXPECT_EQ(host.renames[2].second, QByteArray(8, '\0'));

    dialog.show();
    dialog.edName->setText(QStringLiteral("Snare"));
    // Cancel records no rename and still hides the dialog.
    dialog.bnCancel->click();
    EXPECT_EQ(host.renames.size(), 3u);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(UnitDialogsTest, ChannelNameSelectsTheWholeNameEachTimeItBecomesActive)
{
    TfmChannelName dialog(host);
    dialog.SetChannel(0);
    dialog.SetEditName("Kick");
    dialog.show();
    ASSERT_TRUE(testsupport::Activate(dialog));
    // The caret moved to the end: nothing is selected.
    QTest::keyClick(dialog.edName, Qt::Key_End);
    // Precondition for the check below: the selection is gone before activation moves away.
    ASSERT_FALSE(dialog.edName->hasSelectedText());

    // Another window (a message box over it, another program) takes the
    // activation, then the dialog gets it back.
    QWidget other;
    other.show();
    ASSERT_TRUE(testsupport::Activate(other));
    // Getting the activation back reselects the whole name. Focus is awaited because it can reach
    // the edit after the activation itself.
    ASSERT_TRUE(testsupport::Activate(dialog));
    EXPECT_TRUE(dialog.edName->isEnabled());
    EXPECT_EQ(dialog.edName->selectedText(), QStringLiteral("Kick"));
    EXPECT_TRUE(testsupport::waitUntil([&] { return QApplication::focusWidget() == dialog.edName; }));
}

TEST_F(UnitDialogsTest, ChannelNameCutsToEightBytesOnAWholeCharacter)
{
    TfmChannelName dialog(host);
    dialog.SetChannel(26);
    dialog.show();
    // Five Chinese characters are ten bytes in GBK: four fit.
    dialog.edName->setText(QStringLiteral("主讲台话筒"));
    dialog.btnOK->click();
    ASSERT_EQ(host.renames.size(), 1u);
    EXPECT_EQ(host.renames[0].first, 26);
    // The bytes sent are the GBK form of the first four characters, and the edit is cut to match
    // what was sent.
    EXPECT_EQ(host.renames[0].second, WideToAnsi(QStringLiteral("主讲台话")));
    EXPECT_EQ(dialog.edName->text(), QStringLiteral("主讲台话"));
}

// --- name list ---

TEST_F(UnitDialogsTest, NameListSetsOnlyChangedNamesInChannelOrder)
{
    host.names.insert(2, Name8("Kick"));
    host.names.insert(25, Name8("Reverb"));
    // The field fills all eight bytes with no NUL, so the dialog must stop reading at eight bytes.
    host.names.insert(27, QByteArray("LongName", 8)); // all 8 bytes, no NUL
    TfmChNameList dialog(host);
    dialog.show();
    EXPECT_EQ(dialog.Edit(2)->text(), QStringLiteral("Kick"));
    EXPECT_EQ(dialog.Edit(27)->text(), QStringLiteral("LongName"));
    EXPECT_EQ(dialog.Edit(25)->text(), QStringLiteral("Reverb"));
    EXPECT_TRUE(dialog.Edit(25)->isReadOnly()) << "Set passes over the Eff bus";
    // Channel 24 has no edit, while channels 16 and 41 map to the edits with these object names.
    EXPECT_EQ(dialog.Edit(24), nullptr);
    EXPECT_EQ(dialog.Edit(16)->objectName(), QStringLiteral("edMatrixChNameInQ"));
    EXPECT_EQ(dialog.Edit(41)->objectName(), QStringLiteral("edMatrixChNameOutP"));

    // OK with no edits sends nothing and hides the dialog.
    dialog.btnOK->click();
    EXPECT_TRUE(host.renames.empty());
    EXPECT_FALSE(dialog.isVisible());

    dialog.show();
    dialog.Edit(27)->setText(QStringLiteral("Sub"));
    dialog.Edit(2)->setText(QStringLiteral("Kick 2"));
    // Channel 27 was edited first, yet the renames go out in channel order: 2, then 27.
    dialog.btnOK->click();
    ASSERT_EQ(host.renames.size(), 2u);
    EXPECT_EQ(host.renames[0], (std::pair<int, QByteArray>{2, Name8("Kick 2")}));
    EXPECT_EQ(host.renames[1], (std::pair<int, QByteArray>{27, Name8("Sub")}));

    dialog.show();
    dialog.Edit(5)->setText(QStringLiteral("Tom"));
    // Cancel drops the pending change to channel 5.
    dialog.btnCancel->click();
    EXPECT_EQ(host.renames.size(), 2u);
}

// --- copy ---

TEST_F(UnitDialogsTest, CopyPassesTheSelectedChannelsAndStaysOpen)
{
    TfmCopy dialog(host);
    dialog.show();
    // The source list is a fixed 16-item list, and output names start at index 0, so Out8 sits at
    // index 7.
    EXPECT_FALSE(dialog.cbInSource->isEditable());
    EXPECT_EQ(dialog.cbInSource->count(), 16);
    EXPECT_EQ(dialog.cbOutDestination->itemText(7), QStringLiteral("Out8"));
    // With the lists as they open, the input copy goes from channel 0 to 1. Output positions are
    // offset by 26, so destination index 2 becomes channel 28.
    dialog.bnInChCopy->click();
    dialog.cbOutDestination->setCurrentIndex(2);
    dialog.bnOutChCopy->click();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"CopyChannel(0,1)", "CopyChannel(26,28)"}));
    EXPECT_TRUE(dialog.isVisible());

    // Without a chosen channel nothing is copied.
    dialog.cbInDestination->SetItemIndex(-1);
    dialog.bnInChCopy->click();
    EXPECT_EQ(host.calls.size(), 2u);
    // Only Exit hides the dialog; the copies above left it open.
    dialog.bnExit->click();
    EXPECT_FALSE(dialog.isVisible());
}

// --- effect ---

TEST_F(UnitDialogsTest, EffectTextsFollowEachFadersFormat)
{
    // Index 0–2 shows tenths of a millisecond, 3–98 whole milliseconds, and 99 up seconds with two
    // decimals.
    const std::pair<int, const char*> times[] = {{0, "0.1ms"},   {1, "0.4ms"},   {2, "0.9ms"},  {3, "1ms"},
                                                 {93, "883ms"},  {98, "980ms"},  {99, "1.00s"}, {139, "1.96s"},
                                                 {199, "4.00s"}};
    for (const auto& [index, text] : times)
        EXPECT_EQ(TfmRvb::ReverbTimeText(index), QLatin1String(text)) << index;

    TfmRvb dialog(host);
    struct Case
    {
        const char* bar;
        int position;
        const char* text;
    };
    // Each fader's read-out is named "cvd" plus the fader name without its "is", e.g. isEchoDelay
    // to cvdEchoDelay. The pad width differs per fader.
    const Case cases[] = {{"isEchoDelay", 400, " 400ms"}, {"isEchoPreDelay", 0, "   0ms"}, {"isEchoGain", 7, "  7"},
                          {"isEchoRepeat", 48, "  48"},   {"isRvbReflect", 100, "100"},  {"isRvbGain", 5, " 5"},
                          {"isRvbPreDelay", 65, "  65ms"}, {"isRvbTime", 98, "980ms"},    {"isEffectVol", 8, "8"}};
    for (const Case& c : cases) {
        const QString bar = QLatin1String(c.bar);
        dialog.Find<TrackBar>(bar)->SetPosition(c.position);
        EXPECT_EQ(dialog.Find<ValueBox>(QStringLiteral("cvd") + bar.mid(2))->Text(), QLatin1String(c.text)) << c.bar;
    }
}

TEST_F(UnitDialogsTest, EffectFillSendsNothingAndAMoveSendsTheWholeBlock)
{
    // Code 0x62 is the echo block and 0x60 the reverb block. Each carries four 16-bit fields low
    // byte first: 200 is 0xC8 0x00 and 139 is 0x8B 0x00.
    EXPECT_EQ(CM_MCS_ECHO(1, LEchoBlock{10, 200, 60, 70}).Pack(),
              Frame({0x10, 0x02, 0x00, 0x01, 0x09, 0x62, 0x0A, 0x00, 0xC8, 0x00, 0x3C, 0x00, 0x46, 0x00, 0x10, 0x03, 0xD3}));
    EXPECT_EQ(CM_MCS_RVB(1, LReverbBlock{50, 32, 139, 15}).Pack(),
              Frame({0x10, 0x02, 0x00, 0x01, 0x09, 0x60, 0x32, 0x00, 0x20, 0x00, 0x8B, 0x00, 0x0F, 0x00, 0x10, 0x03, 0xFF}));

    TfmRvb dialog(host);
    // The layout's read-outs are the default image's, in the faders' formats.
    EXPECT_EQ(dialog.Find<ValueBox>(QStringLiteral("cvdRvbTime"))->Text(), QStringLiteral("1.96s"));
    EXPECT_EQ(dialog.Find<ValueBox>(QStringLiteral("cvdEffectVol"))->Text(), QStringLiteral("55"));

    // As the main window opens it; the echo delay 500 is out of its fader's range.
    const LEchoBlock echo{12, 500, 30, 40};
    const LReverbBlock reverb{20, 10, 3, 90};
    // The faders are filled with updating set, which is why no frame or host call follows.
    dialog.SetEchoParams(echo.Word0(), echo.Word1());
    dialog.SetReverbParams(reverb.Word0(), reverb.Word1());
    dialog.SetUpdatingControls(true);
    dialog.ShowFaders(33);
    dialog.SetUpdatingControls(false);
    dialog.show();
    EXPECT_TRUE(host.frames.empty());
    EXPECT_TRUE(host.calls.empty());
    // The stored delay of 500 puts the fader at its end, 400. Reverb-time position 3 reads "1ms",
    // as in the table above.
    EXPECT_EQ(dialog.Find<TrackBar>(QStringLiteral("isEchoDelay"))->Position(), 400);
    EXPECT_EQ(dialog.Find<ValueBox>(QStringLiteral("cvdEchoDelay"))->Text(), QStringLiteral(" 400ms"));
    EXPECT_EQ(dialog.Find<ValueBox>(QStringLiteral("cvdRvbTime"))->Text(), QStringLiteral("1ms"));

    // Moving another echo fader sends all four fields, the delay as the image holds it.
    dialog.Find<TrackBar>(QStringLiteral("isEchoGain"))->SetPosition(45);
    ASSERT_EQ(host.frames.size(), 1u);
    EXPECT_FALSE(host.frames[0].append);
    EXPECT_EQ(host.frames[0].bytes[5], 0x62);
    EXPECT_EQ(Payload(host.frames[0]), Frame({12, 0, 0xF4, 0x01, 30, 0, 45, 0}));
    const LEchoBlock stored{12, 500, 30, 45};
    EXPECT_EQ(host.calls[0], "StoreEchoBlock(" + std::to_string(stored.Word0()) + "," + std::to_string(stored.Word1()) + ")");
    // Moving the delay itself sends the clamped range.
    dialog.Find<TrackBar>(QStringLiteral("isEchoDelay"))->SetPosition(380);
    EXPECT_EQ(Payload(host.frames[1]), Frame({12, 0, 0x7C, 0x01, 30, 0, 45, 0}));

    // Reflect is the second reverb field: the payload becomes 20, 11, 3, 90.
    dialog.Find<TrackBar>(QStringLiteral("isRvbReflect"))->SetPosition(11);
    EXPECT_EQ(host.frames[2].bytes[5], 0x60);
    EXPECT_EQ(Payload(host.frames[2]), Frame({20, 0, 11, 0, 3, 0, 90, 0}));

    // Effect volume goes to the host as a call, not as a frame. Closing the dialog tells the host
    // it closed.
    dialog.Find<TrackBar>(QStringLiteral("isEffectVol"))->SetPosition(70);
    EXPECT_EQ(host.calls.back(), "SetEffectVolume(70)");
    dialog.close();
    EXPECT_EQ(host.calls.back(), "EffectDialogClosed");
}

// --- echo cancellation ---

TEST_F(UnitDialogsTest, AecFadersShowTheirTextsAndHandOnTheirValues)
{
    TfmAec dialog(host);
    struct Case
    {
        const char* bar;
        int position;
        const char* text;
        int index, value;
    };
    // Each case gives the parameter index and the value handed on. Index 0 takes minus the
    // position. Index 1 also takes minus the position but shows half in dB (−80 gives −40.0dB).
    // Index 3 takes 1 minus the position (−13 gives 14, "−20.0dB").
    const Case cases[] = {
        {"isAecGainVcsOut", 1, "+ 8.0dB", 3, 0},   {"isAecGainVcsOut", -13, "-20.0dB", 3, 14},
        {"isAecGainVcsOut", -3, "+ 0.0dB", 3, 4},  {"isAecGainVcsIn", -2, "-2.0dB", 2, 0},
        {"isAecGainVcsIn", -1, "-1.0dB", 2, 1},    {"isAecGainVcsIn", 0, "+0.0dB", 2, 2},
        {"isAecGainVcsIn", 7, "+14.0dB", 2, 9},    {"isAecGainInput", -60, "-60.0dB", 0, 60},
        {"isAecGainInput", 0, "+0.0dB", 0, 0},     {"isAecGainOutput", -80, "-40.0dB", 1, 80},
        {"isAecGainOutput", -1, "- 0.5dB", 1, 1},
    };
    for (const Case& c : cases) {
        const QString bar = QLatin1String(c.bar);
        host.calls.clear();
        dialog.Find<TrackBar>(bar)->SetPosition(c.position);
        EXPECT_EQ(dialog.Find<ValueBox>(QStringLiteral("cvd") + bar.mid(2))->Text(), QLatin1String(c.text)) << c.bar << c.position;
        EXPECT_EQ(host.calls, (std::vector<std::string>{"SetAecParam(" + std::to_string(c.index) + "," +
                                                        std::to_string(c.value) + ")"}))
            << c.bar << c.position;
    }

    // Noise reduction and the processing bypass.
    host.calls.clear();
    // The noise-reduction buttons act as a group and send index 4. The bypass toggles index 6
    // between 1 and 0 and flips its caption.
    dialog.Find<BmpButton>(QStringLiteral("rzbAecLevel3"))->click();
    EXPECT_TRUE(dialog.Find<BmpButton>(QStringLiteral("rzbAecLevel3"))->Down());
    EXPECT_FALSE(dialog.Find<BmpButton>(QStringLiteral("rzbAecLevel0"))->Down());
    dialog.rzbAecBypass->click();
    EXPECT_EQ(dialog.rzbAecBypass->Caption(), QStringLiteral("On"));
    dialog.rzbAecBypass->click();
    EXPECT_EQ(dialog.rzbAecBypass->Caption(), QStringLiteral("Off"));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"SetAecParam(4,3)", "SetAecParam(6,1)", "SetAecParam(6,0)"}));
}

TEST_F(UnitDialogsTest, AecBoxesKeepTheLayoutTextUntilTheirBarMoves)
{
    TfmAec dialog(host);
    const char* const bars[] = {"isAecGainInput", "isAecGainVcsIn", "isAecGainVcsOut", "isAecGainOutput"};
    const int layoutPositions[] = {0, 0, -3, 0};
    const auto box = [&](const char* bar) { return dialog.Find<ValueBox>(QStringLiteral("cvd") + QLatin1String(bar).mid(2)); };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dialog.Find<TrackBar>(QLatin1String(bars[i]))->Position(), layoutPositions[i]) << bars[i];
        // All four boxes start with the layout's "+ 0.0dB", including index 3's, which sits at −3.
        EXPECT_EQ(box(bars[i])->Text(), QStringLiteral("+ 0.0dB")) << bars[i];
    }
    EXPECT_TRUE(host.calls.empty());
    // An image that leaves every bar where it is runs no handler.
    dialog.SetUpdatingControls(true);
    // These bytes land on the layout positions: input 0, output 0, 2 − 2 = 0 and 1 − 4 = −3. No
    // bar moves, so no handler rewrites a box.
    dialog.ShowAecParams({0, 0, 2, 4, 0, 0});
    dialog.SetUpdatingControls(false);
    for (const char* bar : bars)
        EXPECT_EQ(box(bar)->Text(), QStringLiteral("+ 0.0dB")) << bar;
    // The first move writes the handler's own text.
    dialog.Find<TrackBar>(QStringLiteral("isAecGainInput"))->SetPosition(-1);
    dialog.Find<TrackBar>(QStringLiteral("isAecGainInput"))->SetPosition(0);
    EXPECT_EQ(box("isAecGainInput")->Text(), QStringLiteral("+0.0dB"));
    EXPECT_EQ(box("isAecGainVcsIn")->Text(), QStringLiteral("+ 0.0dB"));
}

TEST_F(UnitDialogsTest, AecImageFillHandsOnNothing)
{
    TfmAec dialog(host);
    dialog.SetUpdatingControls(true);
    // Input goes to −10, output −200 clamps to −80, 9 − 2 gives 7, 1 − 14 gives −13, and noise
    // reduction 3 presses its button.
    dialog.ShowAecParams({10, 200, 9, 14, 3, 1});
    dialog.SetUpdatingControls(false);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(dialog.Find<TrackBar>(QStringLiteral("isAecGainInput"))->Position(), -10);
    EXPECT_EQ(dialog.Find<TrackBar>(QStringLiteral("isAecGainOutput"))->Position(), -80) << "clamped";
    EXPECT_EQ(dialog.Find<TrackBar>(QStringLiteral("isAecGainVcsIn"))->Position(), 7);
    EXPECT_EQ(dialog.Find<ValueBox>(QStringLiteral("cvdAecGainVcsOut"))->Text(), QStringLiteral("-20.0dB"));
    EXPECT_TRUE(dialog.Find<BmpButton>(QStringLiteral("rzbAecLevel3"))->Down());
    // A noise-reduction byte past the buttons leaves them.
    dialog.ShowAecParams({10, 200, 9, 14, 5, 1});
    EXPECT_TRUE(dialog.Find<BmpButton>(QStringLiteral("rzbAecLevel3"))->Down());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(UnitDialogsTest, AecMetersLightByTheShiftedThresholds)
{
    TfmAec dialog(host);
    auto bar = [&](const char* name) { return dialog.Find<LProgressBar>(QLatin1String(name))->Position(); };
    // Levels 0, −128, 6 and 16 light 8, 0, 9 and 9 segments. The label shows the second level as
    // text.
    dialog.ShowAecLevels(0, -128, 6, 16);
    EXPECT_EQ(bar("pbAecLevelInput"), 8);
    EXPECT_EQ(bar("pbAecLevelVcsIn"), 0);
    EXPECT_EQ(bar("pbAecLevelVcsOut"), 9);
    EXPECT_EQ(bar("pbAecLevelOutput"), 9);
    EXPECT_EQ(dialog.Find<QLabel>(QStringLiteral("lbLineInLevel"))->text(), QStringLiteral("-128 dB"));
    // Clearing drops every bar to zero.
    dialog.ClearAecBars();
    EXPECT_EQ(bar("pbAecLevelInput"), 0);
    EXPECT_EQ(bar("pbAecLevelOutput"), 0);
}

TEST_F(UnitDialogsTest, AecRegisterWritesAndReadsGoOutInOrder)
{
    TfmAec dialog(host);
    // The register write uses code 0x5E and the read 0x5F, each with four hex digits sent low byte
    // first. The codec write payload starts 0x00 and the read 0x01, followed by the two-digit
    // address.
    dialog.bnWrite->click();
    dialog.bnRead->click();
    dialog.edCsAddress->setText(QStringLiteral("0A"));
    dialog.edCsData->setText(QStringLiteral("3f"));
    dialog.bnCsWrite->click();
    dialog.bnCsRead->click();
    ASSERT_EQ(host.frames.size(), 4u);
    EXPECT_EQ(host.frames[0].bytes, Frame({0x10, 0x02, 0x00, 0x01, 0x05, 0x5E, 0x00, 0x23, 0x10, 0x00, 0x10, 0x03, 0x68}));
    EXPECT_EQ(host.frames[1].bytes[5], 0x5F);
    EXPECT_EQ(Payload(host.frames[1]), Frame({0x00, 0x23}));
    EXPECT_EQ(host.frames[2].bytes[5], 0x54);
    EXPECT_EQ(Payload(host.frames[2]), Frame({0x00, 0x0A, 0x3F}));
    EXPECT_EQ(Payload(host.frames[3]), Frame({0x01, 0x0A}));
    for (const auto& f : host.frames)
        EXPECT_TRUE(f.append) << "a register command never takes another's place";
    EXPECT_TRUE(messages.isEmpty());

    // Read data shows as four zero-padded hex digits and codec data as two.
    dialog.ShowReadData(0x0010);
    EXPECT_EQ(dialog.lbReadData->text(), QStringLiteral("0010"));
    dialog.ShowCodecData(0x32);
    EXPECT_EQ(dialog.lbCsReadData->text(), QStringLiteral("32"));
}

TEST_F(UnitDialogsTest, AecInvalidHexSendsNothingAndSaysWhy)
{
    // Said in the user's language.
    const LanguageTable& chinese = language::Simplified();
    for (const QString& key : chinese.Keys())
        host.texts.insert(key, chinese.Text(key));
    TfmAec dialog(host);
    // Four bad addresses, each with a write and a read, give eight messages. The one-digit data
    // write is the ninth and the two codec buttons the tenth and eleventh. Empty text and an inner
    // space are refused too.
    for (const char* address : {"23", "23g0", "", "23 0"}) {
        dialog.edAddress->setText(QLatin1String(address));
        dialog.bnWrite->click();
        dialog.bnRead->click();
    }
    dialog.edAddress->setText(QStringLiteral("2300"));
    dialog.edData->setText(QStringLiteral("1"));
    dialog.bnWrite->click();
    dialog.edCsAddress->setText(QStringLiteral("G"));
    dialog.bnCsRead->click();
    dialog.bnCsWrite->click();
    EXPECT_TRUE(host.frames.empty());
    EXPECT_EQ(messages.size(), 11);
    EXPECT_EQ(messages.first(), QStringLiteral("地址和数据各需4位十六进制数（0-9，A-F）。"));
    EXPECT_EQ(messages[1], QStringLiteral("地址需4位十六进制数（0-9，A-F）。"));
    EXPECT_EQ(messages[9], QStringLiteral("地址需2位十六进制数（0-9，A-F）。"));
    EXPECT_EQ(messages[10], QStringLiteral("地址和数据各需2位十六进制数（0-9，A-F）。"));

    // Either case reads the same register.
    dialog.edAddress->setText(QStringLiteral("2a0f"));
    // Lower case is accepted, and "2a0f" goes out low byte first as 0x0F 0x2A.
    dialog.bnRead->click();
    ASSERT_EQ(host.frames.size(), 1u);
    EXPECT_EQ(Payload(host.frames[0]), Frame({0x0F, 0x2A}));
}

// --- phantom and potentiometer ---

TEST_F(UnitDialogsTest, PhantomStepsAndButtonsSendAtOnce)
{
    // Steps go down 1 dB up to 12, then 2 dB up to 24 (−12 − 2×12 = −36), then 3 dB (−36 − 3×8 =
    // −60).
    const std::pair<int, const char*> steps[] = {{0, "+ 0.0dB"},  {1, "- 1.0dB"},  {12, "-12.0dB"}, {13, "-14.0dB"},
                                                 {24, "-36.0dB"}, {25, "-39.0dB"}, {32, "-60.0dB"}};
    for (const auto& [step, text] : steps)
        EXPECT_EQ(TfmPhantomPotent::StepText(step), QLatin1String(text)) << step;

    TfmPhantomPotent window(host);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Phantom and  Potentiometer Control"));
    // Position −13 is step 13: the read-out shows −14.0dB and code 0x55 sends input index 2 with
    // 0x0D.
    window.Find<TrackBar>(QStringLiteral("isGainInC"))->SetPosition(-13);
    EXPECT_EQ(window.Find<ValueBox>(QStringLiteral("cvdGainInC"))->Text(), QStringLiteral("-14.0dB"));
    ASSERT_EQ(host.frames.size(), 1u);
    EXPECT_EQ(host.frames[0].bytes, Frame({0x10, 0x02, 0x00, 0x01, 0x03, 0x55, 0x02, 0x0D, 0x10, 0x03, 0x59}));

    auto* in8 = window.Find<BmpButton>(QStringLiteral("rzbGainPhantomInH"));
    // Two clicks turn H (index 7) on and then off with code 0x56. The click on A sends index 0 on.
    QTest::mouseClick(in8, Qt::LeftButton);
    QTest::mouseClick(in8, Qt::LeftButton);
    window.Find<BmpButton>(QStringLiteral("rzbGainPhantomInA"))->click();
    ASSERT_EQ(host.frames.size(), 4u);
    EXPECT_EQ(host.frames[1].bytes, Frame({0x10, 0x02, 0x00, 0x01, 0x03, 0x56, 0x07, 0x01, 0x10, 0x03, 0x53}));
    EXPECT_EQ(Payload(host.frames[2]), Frame({0x07, 0x00}));
    EXPECT_EQ(Payload(host.frames[3]), Frame({0x00, 0x01}));
    EXPECT_FALSE(in8->Down());
    EXPECT_TRUE(window.Find<BmpButton>(QStringLiteral("rzbGainPhantomInA"))->Down());
    EXPECT_FALSE(window.Find<BmpButton>(QStringLiteral("rzbGainPhantomInB"))->Down());
}

// --- test signal ---

TEST_F(UnitDialogsTest, TestSignalSendsEachChoiceQueued)
{
    TfmTest dialog(host);
    EXPECT_EQ(dialog.cbSineFreq->count(), 31);
    EXPECT_EQ(dialog.cbSineFreq->itemText(17), QStringLiteral("1KHz"));
    dialog.show();
    EXPECT_TRUE(host.frames.empty());

    dialog.cbSineFreq->SetItemIndex(17);
    // Choosing pink noise sends code 0x39 with kind 1 and the current frequency index 17 (0x11),
    // queued after earlier frames.
    QTest::mouseClick(dialog.rbPinkNoise, Qt::LeftButton);
    ASSERT_EQ(host.frames.size(), 1u);
    EXPECT_EQ(host.frames[0].bytes, Frame({0x10, 0x02, 0x00, 0x01, 0x03, 0x39, 0x01, 0x11, 0x10, 0x03, 0x2A}));
    EXPECT_TRUE(host.frames[0].append);

    // Re-clicking the checked one sends nothing.
    QTest::mouseClick(dialog.rbPinkNoise, Qt::LeftButton);
    EXPECT_EQ(host.frames.size(), 1u);
    // Nor does a frequency the program selects.
    dialog.cbSineFreq->SetItemIndex(30);
    EXPECT_EQ(host.frames.size(), 1u);
}

TEST_F(UnitDialogsTest, TestSignalEveryPickInTheOpenListSendsTheSine)
{
    struct Case
    {
        const char* what;
        int kind, shown, picked;
        int frames;
    };
    // While another kind is chosen the sine goes out twice (its button's
    // click, then the pick), while it is chosen once; also when the pick is
    // the frequency the list already shows.
    const Case cases[] = {
        {"20KHz over Analog Input", 0, 0, 30, 2},
        {"63Hz over Sine Wave", 3, 0, 5, 1},
        {"the shown 1KHz over Pink Noise", 1, 17, 17, 2},
        {"the shown 1KHz over Sine Wave", 3, 17, 17, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TfmTest dialog(host);
        // The image fill runs with updating set, and the frames are cleared after show so only the
        // pick is counted.
        host.updating = true;
        dialog.ShowTestSignal(c.kind, c.shown);
        host.updating = false;
        dialog.show();
        host.frames.clear();

        // Opened from the keyboard, the item then clicked in the open list.
        QAbstractItemView* view = dialog.cbSineFreq->view();
        // F4 opens the combo's popup. The item is scrolled into view and clicked at its centre, as
        // a user would.
        QTest::keyClick(dialog.cbSineFreq, Qt::Key_F4);
        ASSERT_TRUE(testsupport::waitUntil([&] { return view->isVisible(); }));
        const QModelIndex item = view->model()->index(c.picked, 0);
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        EXPECT_TRUE(testsupport::waitUntil([&] { return !view->isVisible(); }));

        EXPECT_TRUE(dialog.rbSineWave->isChecked());
        EXPECT_EQ(dialog.cbSineFreq->ItemIndex(), c.picked);
        ASSERT_EQ(int(host.frames.size()), c.frames);
        for (const auto& frame : host.frames) {
            // Every frame carries kind 3 and the picked index.
            EXPECT_EQ(Payload(frame), Frame({0x03, c.picked}));
            EXPECT_TRUE(frame.append);
        }
    }
}

TEST_F(UnitDialogsTest, TestSignalImageFillSendsNothing)
{
    TfmTest dialog(host);
    host.updating = true;
    // Kind 2 checks white noise, and index 30 shows the last item, 20KHz.
    dialog.ShowTestSignal(2, 30);
    EXPECT_TRUE(dialog.rbWhiteNoise->isChecked());
    EXPECT_FALSE(dialog.rbAnalogIn->isChecked());
    EXPECT_EQ(dialog.cbSineFreq->currentText(), QStringLiteral("20KHz"));
    // An index past the list shows its nearest item; another kind leaves the buttons.
    dialog.ShowTestSignal(7, 255);
    EXPECT_TRUE(dialog.rbWhiteNoise->isChecked());
    EXPECT_EQ(dialog.cbSineFreq->currentIndex(), 30);
    dialog.ShowTestSignal(3, -4);
    // A negative index shows the first item.
    EXPECT_EQ(dialog.cbSineFreq->currentIndex(), 0);
    EXPECT_TRUE(host.frames.empty());

    host.updating = false;
    dialog.show();
    // With index 30 shown, choosing analog input sends kind 0 with 0x1E = 30.
    dialog.cbSineFreq->SetItemIndex(30);
    QTest::mouseClick(dialog.rbAnalogIn, Qt::LeftButton);
    ASSERT_EQ(host.frames.size(), 1u);
    EXPECT_EQ(Payload(host.frames[0]), Frame({0x00, 0x1E}));
}

// --- texts ---

TEST_F(UnitDialogsTest, TitlesAndCaptionsComeFromBothLanguageTables)
{
    TfmChannelName name(host);
    TfmChNameList list(host);
    TfmCopy copy(host);
    TfmRvb effect(host);
    TfmAec aec(host);
    TfmTest test(host);
    // The host holds no text for these keys, so each title shows its key.
    const std::pair<QDialog*, const char*> cases[] = {{&name, "SID_CH_NAME"},     {&list, "SID_CH_NAME_LIST"},
                                                      {&copy, "SID_COPY_TITLE"},  {&effect, "SID_EFFECT_TITLE"},
                                                      {&aec, "SID_AEC_TITLE"},    {&test, "SID_TEST_TITLE"}};
    for (const auto& [dialog, key] : cases) {
        dialog->show();
        EXPECT_EQ(dialog->windowTitle(), QLatin1String(key));
        dialog->hide();
    }
    // Every key these dialogs show is in both tables.
    const char* const keys[] = {"SID_CH_NAME", "SID_EXIT_OK", "SID_EXIT_CANCEL", "SID_CH_NAME_LIST", "SID_SET",
                                "SID_EXIT", "SID_COPY_TITLE", "SID_COPY", "SID_EFFECT_TITLE", "SID_ECHO",
                                "SID_ECHO_REPEAT", "SID_ECHO_DELAY", "SID_ECHO_PREDLY", "SID_RVB", "SID_RVB_REFLECT",
                                "SID_RVB_TIME", "SID_RVB_PREDLY", "SID_EFF_VOL", "SID_AEC_TITLE", "SID_AEC_NS",
                                "SID_AEC_MIC_IN", "SID_AEC_VCS_IN", "SID_AEC_VCS_OUT", "SID_AEC_SPK_OUT",
                                "SID_AEC_BYPASS", "SID_ON", "SID_OFF", "SID_TEST_TITLE", "SID_ANALOG_IN",
                                "SID_PINK_IN", "SID_WHITE_IN", "SID_SINE_IN"};
    // Both built-in tables are checked directly, apart from the host.
    for (const char* key : keys) {
        EXPECT_TRUE(language::English().Contains(QLatin1String(key))) << key;
        EXPECT_TRUE(language::Simplified().Contains(QLatin1String(key))) << key;
    }
    // Captions go through the same lookup as titles, so this label also shows its key.
    EXPECT_EQ(effect.Find<QLabel>(QStringLiteral("lbRvbPreDelay"))->text(), QStringLiteral("SID_RVB_PREDLY"));
}
