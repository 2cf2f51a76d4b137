// The main window's side of the channel-name, copy, effect, echo-cancellation
// and test-signal dialogs: what opens and fills them, and, over TCP against
// the simulated unit, a rename and a copy reaching the unit's image.
#include "MainFixture.h"

#include "dialogs/FAec.h"
#include "dialogs/FChNameList.h"
#include "dialogs/FChannelName.h"
#include "dialogs/FCopy.h"
#include "dialogs/FRvb.h"
#include "dialogs/FTest.h"
#include "model/Lunitcontrol.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/MenuItem.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"
#include "support/SimUnit.h"

#include <QTest>

using testsupport::SimUnit;
using testsupport::waitUntil;

namespace {
// A label of the matrix page clicked as a user does.
void ClickLabel(Label* label)
{
    ASSERT_NE(label, nullptr);
    label->OnClick(label);
}

void ClickMenu(TfmMain& window, const char* name)
{
    auto* item = window.Find<MenuItem>(QLatin1String(name));
    ASSERT_NE(item, nullptr) << name;
    item->OnClick(item);
}
} // namespace

using UnitDialogsMainTest = MainFixture;

// Without a link, the rename changes only the local image and the matrix label. The test checks
// that nothing reaches the log.
TEST_F(UnitDialogsMainTest, NameLabelOpensTheDialogForItsChannelOffline)
{
    Start();
    // This callback stands in for the modal run. It records each dialog shown, with the count of
    // frames sent so far. It then fills in the name, presses OK and returns 1 as the dialog's
    // result.
    modal::SetDialogAnswer([this](QDialog* dialog) {
        shows.push_back({dialog->objectName(), {}, log->sent.size(), 0});
        if (auto* name = qobject_cast<TfmChannelName*>(dialog)) {
            name->edName->setText(QStringLiteral("Kick"));
            name->btnOK->click();
        }
        return 1;
    });
    // The InC label belongs to the third input, so the dialog names it In3 and the record written
    // is channel index 2, counting from 0.
    ClickLabel(window->Find<Label>(QStringLiteral("lbMatrixChNameInC")));
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].dialog, QStringLiteral("fmChannelName"));
    EXPECT_EQ(window->Dialogs().fmChannelName->lbChannel->text(), QStringLiteral("In3:"));
    EXPECT_EQ(window->Find<Label>(QStringLiteral("lbMatrixChNameInC"))->Caption(), QStringLiteral("Kick"));
    const auto record = window->UnitControl().GetChannelRecord(2);
    // The name is held in the record's first 8 bytes, padded with zero bytes. "Kick" takes four
    // bytes and leaves four zeros.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(record.data()), 8), QByteArray("Kick\0\0\0\0", 8));
    EXPECT_TRUE(log->sent.empty()) << "no link, nothing sent";

    // Dante output 1's label reads Out9:; the Aux and Eff labels open nothing.
    ClickLabel(window->Find<Label>(QStringLiteral("lbMatrixChNameOutI")));
    // The callback is still installed, so this second show is answered the same way; only the
    // channel label's text is checked here.
    EXPECT_EQ(window->Dialogs().fmChannelName->lbChannel->text(), QStringLiteral("Out9:"));
    // A label whose OnClick is empty is skipped. The count staying at 2 shows that neither label
    // opened a dialog.
    for (const char* name : {"lbMatrixChNameAux", "lbMatrixChNameEff"}) {
        auto* label = window->Find<Label>(QLatin1String(name));
        ASSERT_NE(label, nullptr);
        if (label->OnClick)
            label->OnClick(label);
    }
    EXPECT_EQ(shows.size(), 2u);
}

// Each click goes through the fixture's default answer, which records the dialog's object name in
// shows, so the expected list follows the order of the clicks.
TEST_F(UnitDialogsMainTest, MenuEntriesAndPageButtonsOpenTheirDialogs)
{
    Start();
    ClickMenu(*window, "ChNameList");
    ClickMenu(*window, "Copy");
    ClickMenu(*window, "TestTone");
    ClickMenu(*window, "AecCtrl");
    // The AecCtrl menu entry and this Aux page button both open fmAec, which is why fmAec appears
    // twice in the expected list.
    window->Find<BmpButton>(QStringLiteral("rzbAecSetAux"))->Click();
    window->Find<BmpButton>(QStringLiteral("rzbEffectSetEff"))->Click();
    std::vector<QString> opened;
    for (const auto& s : shows)
        opened.push_back(s.dialog);
    EXPECT_EQ(opened, (std::vector<QString>{"fmChNameList", "fmCopy", "fmTest", "fmAec", "fmAec", "fmRvb"}));
    // The recorded list was compared before this click; this dialog is checked only through its
    // visibility.
    ClickMenu(*window, "PhantomPotent");
    EXPECT_TRUE(window->Dialogs().fmPhantomPotent->isVisible()) << "shown without waiting";
    EXPECT_TRUE(log->sent.empty());
}

// Blocks set directly on the unit control before the dialog opens must appear in its faders, with
// no frame sent and the dialog's fill flag cleared afterwards.
TEST_F(UnitDialogsMainTest, EffectDialogOpensWithTheImagesBlocksAndSendsNothing)
{
    Start();
    LUnitControl& unit = window->UnitControl();
    // Echo and reverb blocks hold four values each. The faders are checked for the second echo
    // value (120) and the third reverb value (99).
    unit.SetEchoParams(LEchoBlock{30, 120, 50, 90});
    unit.SetReverbParams(LReverbBlock{40, 20, 99, 10});
    window->Find<BmpButton>(QStringLiteral("rzbEffectSetEff"))->Click();
    TfmRvb* effect = window->Dialogs().fmRvb;
    EXPECT_EQ(effect->Find<TrackBar>(QStringLiteral("isEchoDelay"))->Position(), 120);
    EXPECT_EQ(effect->Find<TrackBar>(QStringLiteral("isRvbTime"))->Position(), 99);
    // The effect volume is not set here, so the fader is compared with whatever the image already
    // holds.
    EXPECT_EQ(effect->Find<TrackBar>(QStringLiteral("isEffectVol"))->Position(), int(unit.GetEffectVolume()));
    EXPECT_FALSE(effect->IsUpdatingControls());
    EXPECT_TRUE(log->sent.empty());
    // A move stores the whole block in the image.
    effect->Find<TrackBar>(QStringLiteral("isEchoRepeat"))->SetPosition(51);
    EXPECT_EQ(unit.GetEchoParams(), (LEchoBlock{30, 120, 51, 90}));
}

// Bytes written into the AEC area and the two test-signal words must show in both dialogs once the
// image is shown after loading.
TEST_F(UnitDialogsMainTest, ImageFillsTheEchoCancellerAndTheTestSignalSendingNothing)
{
    Start();
    LUnitControl& unit = window->UnitControl();
    // The offsets are relative to the AEC block inside the Aux area. Offset 0 holds 12, which the
    // input fader shows negated as -12.
    unit.Image().Set8(img::kAux + img::aux::kAec + 0, 12);
    unit.Image().Set8(img::kAux + img::aux::kAec + 3, 0);
    unit.Image().Set8(img::kAux + img::aux::kAec + 4, 1);
    unit.Image().Set16(img::kTestSignalKind, 2);
    unit.Image().Set16(img::kTestSineIndex, 30);
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    ASSERT_TRUE(waitUntil([&] { return LoadingChainAtRest(); }));
    // Frames sent while linking and loading come before this mark. Only frames after it are
    // checked, first to show that showing the image sends none.
    const std::size_t before = log->sent.size();
    window->ShowUnitImage();
    TfmAec* aec = window->Dialogs().fmAec;
    EXPECT_EQ(aec->Find<TrackBar>(QStringLiteral("isAecGainInput"))->Position(), -12);
    EXPECT_EQ(aec->Find<ValueBox>(QStringLiteral("cvdAecGainVcsOut"))->Text(), QStringLiteral("+ 8.0dB"));
    EXPECT_TRUE(aec->Find<BmpButton>(QStringLiteral("rzbAecLevel1"))->Down());
    // Kind 2 selects the white-noise button, and sine index 30 selects the 20KHz entry.
    EXPECT_TRUE(window->Dialogs().fmTest->rbWhiteNoise->isChecked());
    EXPECT_EQ(window->Dialogs().fmTest->cbSineFreq->currentText(), QStringLiteral("20KHz"));
    EXPECT_TRUE(InputFrames(before).empty());

    // The codec's read-back reaches the dialog; a short one changes nothing.
    window->WMLinkFrame(fakeunit::Reply(window->GetUnitId(), 0x54, {0x3C}));
    EXPECT_EQ(aec->lbCsReadData->text(), QStringLiteral("3c"));
    window->WMLinkFrame(fakeunit::Reply(window->GetUnitId(), 0x54, {}));
    EXPECT_EQ(aec->lbCsReadData->text(), QStringLiteral("3c"));

    // A moved fader is stored and sent through the main window.
    aec->Find<TrackBar>(QStringLiteral("isAecGainOutput"))->SetPosition(-7);
    EXPECT_EQ(unit.GetAecParams()[1], 7);
    ASSERT_FALSE(InputFrames(before).empty());
    EXPECT_EQ(InputFrames(before).back().frame, (ByteVector{0x10, 0x02, 0x00, 0x01, 0x03, 0x5C, 0x01, 0x07, 0x10, 0x03, 0x59}));
}

// Only the output half acts. It copies from the default source, Out1 (channel 26), to destination
// index 2, Out3 (channel 28). The input half uses the same source and destination, so it does
// nothing.
TEST_F(UnitDialogsMainTest, CopyDialogHandsOnlyInputsOrOutputsToTheCopy)
{
    Start();
    LUnitControl& unit = window->UnitControl();
    // Only channel 26 holds this gain, so finding it on 28 proves the copy took place.
    unit.SetGain(26, 123);
    modal::SetDialogAnswer([](QDialog* dialog) {
        if (auto* copy = qobject_cast<TfmCopy*>(dialog)) {
            copy->cbOutDestination->setCurrentIndex(2);
            copy->bnOutChCopy->click();
            copy->cbInSource->setCurrentIndex(1);
            copy->cbInDestination->setCurrentIndex(1);
            copy->bnInChCopy->click(); // In2 to In2: nothing
        }
        return 1;
    });
    ClickMenu(*window, "Copy");
    EXPECT_EQ(unit.GetGain(28), 123);
    // Offline, the copy is made in the local image and nothing is sent.
    EXPECT_TRUE(log->sent.empty());
}

// --- over TCP against the simulated unit ---

class UnitDialogsOnlineTest : public MainFixture
{
protected:
    // Starts a simulated unit on TCP, removes the link factory and installs a standing clock. It
    // then points the window at the unit's address, links, and waits until loading is over, so
    // each test begins on a loaded window.
    void SetUp() override
    {
        MainFixture::SetUp();
        // The state and the answers are set before listening, so the very first request already
        // sees them.
        sim.SetState(SimUnit::SampleState(7));
        sim.AnswerAsTolven88();
        TMainOptions options = Options();
        options.linkFactory = nullptr;
        options.linkClock = &standingClock; // the unit's requests are counted exactly
        std::string address = "169.254.67.10";
        // A link-local address is tried first, falling back to loopback if the unit cannot listen
        // there. The address that worked is the one given to the window below.
        if (!sim.ListenTcp(0, address)) {
            address = "127.0.0.1";
            ASSERT_TRUE(sim.ListenTcp(0));
        }
        // Port 0 lets the system choose a free port; the unit reports the port it got.
        options.net.tcpPort = sim.TcpPort();
        Start(std::move(options));
        // The address comes back as a 32-bit value with the first octet in the top byte. Shifting
        // by 24, 16, 8 and 0 gives the octets in dotted order, for example {127, 0, 0, 1}.
        const quint32 v = QHostAddress(QString::fromStdString(address)).toIPv4Address();
        window->SetUnitIp({std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)});
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        ASSERT_TRUE(waitUntil([&] { return Loaded(); }));
    }

    // Four conditions must hold at once: the link is up, the unit has seen at least 61 requests
    // with code 0x27, the link button is enabled again, and the network window is hidden.
    bool Loaded()
    {
        return window->IsLinkUp() && sim.RequestCount(0x27) >= 61 &&
               window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled() && !fmNetwork->isVisible();
    }

    // Collects, in arrival order, the unit's requests whose byte at index 5 equals code. Frames of
    // 5 bytes or fewer are skipped, so index 5 is never read out of range.
    std::vector<ByteVector> SimFrames(std::uint8_t code) const
    {
        std::vector<ByteVector> frames;
        for (const auto& r : sim.Requests())
            if (r.frame.size() > 5 && r.frame[5] == code)
                frames.push_back(r.frame);
        return frames;
    }

    SimUnit sim;
};

// Pressing Return in the name field must act as OK. The rename then reaches the unit as a single
// frame and lands in the unit's own record 2.
TEST_F(UnitDialogsOnlineTest, RenamingInputThreeReachesTheUnitsImage)
{
    modal::SetDialogAnswer([](QDialog* dialog) {
        if (auto* name = qobject_cast<TfmChannelName*>(dialog)) {
            name->edName->setText(QStringLiteral("Kick"));
            QTest::keyClick(name->edName, Qt::Key_Return);
        }
        return 1;
    });
    ClickLabel(window->Find<Label>(QStringLiteral("lbMatrixChNameInC")));
    // The wait ends on the first rename frame. The whole list is then compared, so any second
    // frame would fail the check.
    ASSERT_TRUE(waitUntil([&] { return !SimFrames(0x3D).empty(); }));
    EXPECT_EQ(SimFrames(0x3D), (std::vector<ByteVector>{{0x10, 0x02, 0x00, 0x01, 0x0A, 0x3D, 0x02, 0x4B, 0x69, 0x63,
                                                         0x6B, 0x00, 0x00, 0x00, 0x00, 0x10, 0x03, 0x1F}}));
    // The record is read from the simulated unit's state, not the window's, so it shows the unit
    // applied the frame.
    const ByteVector record = sim.ChannelRecordBytes(2);
    EXPECT_EQ(ByteVector(record.begin(), record.begin() + 8), (ByteVector{'K', 'i', 'c', 'k', 0, 0, 0, 0}));
    EXPECT_EQ(window->Find<Label>(QStringLiteral("lbMatrixChNameInC"))->Caption(), QStringLiteral("Kick"));

    // The name list sends only what changed: Out2 now.
    modal::SetDialogAnswer([](QDialog* dialog) {
        if (auto* list = qobject_cast<TfmChNameList*>(dialog)) {
            list->Edit(27)->setText(QStringLiteral("Fill L"));
            list->btnOK->click();
        }
        return 1;
    });
    ClickMenu(*window, "ChNameList");
    ASSERT_TRUE(waitUntil([&] { return SimFrames(0x3D).size() == 2; }));
    EXPECT_EQ(SimFrames(0x3D)[1][6], 27);
    const ByteVector out2 = sim.ChannelRecordBytes(27);
    EXPECT_EQ(ByteVector(out2.begin(), out2.begin() + 8), (ByteVector{'F', 'i', 'l', 'l', ' ', 'L', 0, 0}));
}

// Copies Out1 (26) to Out3 (28) over the link. Record 28's bytes from offset 64 up to two before
// the end must take 26's values, while the first 64 bytes stay as they were.
TEST_F(UnitDialogsOnlineTest, CopyingOutOneToOutThreeReachesTheUnitsImage)
{
    const ByteVector out1 = sim.ChannelRecordBytes(26);
    const ByteVector out3 = sim.ChannelRecordBytes(28);
    // The copied range must differ beforehand; otherwise the later equality would prove nothing.
    ASSERT_NE(ByteVector(out1.begin() + 64, out1.end() - 2), ByteVector(out3.begin() + 64, out3.end() - 2));
    // The count of 0x22 requests is taken now, and the wait below needs it to grow.
    const int slotsBefore = sim.RequestCount(0x22);
    modal::SetDialogAnswer([](QDialog* dialog) {
        if (auto* copy = qobject_cast<TfmCopy*>(dialog)) {
            copy->cbOutDestination->setCurrentIndex(2);
            copy->bnOutChCopy->click();
        }
        return 1;
    });
    ClickMenu(*window, "Copy");
    // The unit copies; its acknowledgement has the editor read the unit's
    // image again, which then holds the copy too.
    const auto mine = [&] {
        const auto record = window->UnitControl().GetChannelRecord(28);
        return ByteVector(record.begin(), record.end());
    };
    // All conditions must hold together: a new 0x22 request, loading finished again, at least 122
    // requests with code 0x27 (twice the 61 of the first load), and the window's record equal to
    // the unit's.
    ASSERT_TRUE(waitUntil([&] { return sim.RequestCount(0x22) > slotsBefore && Loaded() &&
                                       sim.RequestCount(0x27) >= 122 && mine() == sim.ChannelRecordBytes(28); }));
    // There must be exactly one frame with code 0x2A. Its bytes 6 and 7, 0x1A and 0x1C, are 26 and
    // 28.
    ASSERT_EQ(SimFrames(0x2A).size(), 1u);
    EXPECT_EQ(SimFrames(0x2A)[0], (ByteVector{0x10, 0x02, 0x00, 0x01, 0x03, 0x2A, 0x1A, 0x1C, 0x10, 0x03, 0x2F}));
    const ByteVector copied = sim.ChannelRecordBytes(28);
    EXPECT_EQ(ByteVector(copied.begin() + 64, copied.end() - 2), ByteVector(out1.begin() + 64, out1.end() - 2));
    EXPECT_EQ(ByteVector(copied.begin(), copied.begin() + 64), ByteVector(out3.begin(), out3.begin() + 64))
        << "name and matrix stay";
    EXPECT_EQ(mine(), copied);
}
