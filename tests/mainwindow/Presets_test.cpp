// Loading the unit, presets, preset and unit files and the lock, end to end
// against the simulated unit over its real links.
#include "ImageControls.h"
#include "LoadingChain.h"
#include "MainFixture.h"

#include "dialogs/FChNameList.h"
#include "dialogs/FChannelName.h"
#include "dialogs/FHidData.h"
#include "dialogs/FLockPassWord.h"
#include "dialogs/FProcess.h"
#include "dialogs/FStoreName.h"
#include "dialogs/FStorePreset.h"
#include "model/Lunitcontrol.h"
#include "model/McsCommands.h"
#include "model/McsReplies.h"
#include "model/PresetFiles.h"
#include "model/PresetTransfer.h"
#include "platform/Clock.h"
#include "platform/widgets/FileDialogSeam.h"
#include "platform/widgets/MenuItem.h"
#include "platform/widgets/Label.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using testsupport::SimReply;
using testsupport::SimUnit;
using testsupport::waitUntil;

namespace {

// The three links a test can reach the simulated unit over; StartOver picks the set-up for each,
// and Name gives the text that SCOPED_TRACE shows when a loop over them fails.
enum class Transport { Tcp, Serial, Usb };

const char* Name(Transport t)
{
    switch (t) {
    case Transport::Tcp: return "TCP";
    case Transport::Serial: return "serial";
    case Transport::Usb: return "USB";
    }
    return "";
}

// Pads the text with spaces to the 14 bytes a preset name takes in the dialogs' lists, so "Stage"
// (5 bytes) gains 9 spaces. The text must be at most 14 bytes long.
QByteArray Name14(const std::string& text)
{
    QByteArray name = QByteArray::fromStdString(text);
    name.append(14 - name.size(), ' ');
    return name;
}

// Records what the model sends, for the expected preset-file stream.
class RecordingHost final : public UnitControlHost
{
public:
    void SendCmd(const LCmd& cmd, bool) override { frames.push_back(cmd.Pack(LCmd::kFramed)); }
    std::uint8_t GetUnitId() const override { return 1; }
    bool IsUpdatingControls() const override { return false; }
    void MarkOverviewCurveDirty(int) override {}
    std::vector<ByteVector> frames;
};

// Names in GBK as a Chinese installation gives them, and two that are not GBK
// at all: where each shows, its bytes and its text.
struct ChannelName
{
    // Index of the channel's record in the image; RecordOffset turns it into a byte offset.
    int channel;
    // Object name of the Label whose caption must show the name.
    const char* label;
    const char* pageButton; // its hint shows the name too; nullptr: none
    QByteArray bytes;       // up to 8, NUL-padded in the record
    // The text each surface must show for those bytes.
    QString text;
};

// Built once, on the first call, and shared by every test, so the tables in GbkNamedState and the
// checks read the same entries in the same order.
const std::vector<ChannelName>& GbkChannelNames()
{
    static const std::vector<ChannelName> names{
        {0, "lbMatrixChNameInA", "rzbMenuInA", QByteArray("\xFFMic\xD6"), QStringLiteral("\uFFFDMic\uFFFD")},
        {2, "lbMatrixChNameInC", "rzbMenuInC", QByteArray("\xBB\xB0\xCD\xB2"), QStringLiteral("话筒")},
        {17, "lbMatrixChNameInR", nullptr, QByteArray("\xD6\xF7\xBD\xB2"), QStringLiteral("主讲")},
        {24, "lbMatrixChNameAux", nullptr, QByteArray("\xB8\xA8\xD6\xFA"), QStringLiteral("辅助")},
        {25, "lbMatrixChNameEff", nullptr, QByteArray("\xD0\xA7\xB9\xFB"), QStringLiteral("效果")},
        {26, "lbMatrixChNameOutA", "rzbMenuOutA", QByteArray("\xD6\xF7\xD2\xF4\xCF\xE4\xD7\xF3"), QStringLiteral("主音箱左")},
        {34, "lbMatrixChNameOutI", nullptr, QByteArray("\xC2\xBC\xD2\xF4"), QStringLiteral("录音")},
    };
    return names;
}

// Appends width minus the current size pad bytes. Padding "x" to the name width with NUL gives "x"
// and then NULs up to that width. The bytes must not be longer than width.
QByteArray Padded(QByteArray bytes, int width, char pad)
{
    bytes.append(width - bytes.size(), pad);
    return bytes;
}

// The bytes are written into the image and are expected back unchanged; the trailing comments name
// each one's text and slot.
const QByteArray kCurrentPreset("\xBB\xE1\xD2\xE9\xCA\xD2"); // 会议室
const QByteArray kHallPreset("\xB4\xF3\xCC\xFC");               // 大厅, slot U02
const QByteArray kDamagedPreset("\xFFHall\xD6");                  // slot U07

// The sample unit with those channel names, the current preset 会议室 and the
// preset names 大厅 (U02) and a damaged one (U07), each NUL-padded.
SimUnit::State GbkNamedState()
{
    // Starts from the same sample unit as the other tests, so everything except the names matches
    // state 1.
    SimUnit::State state = SimUnit::SampleState(1);
    for (const ChannelName& n : GbkChannelNames()) {
        // Channel names are NUL-padded to the name width before they are copied over the record's
        // name field.
        const QByteArray field = Padded(n.bytes, img::kNameSize, '\0');
        std::copy(field.begin(), field.end(), state.image.begin() + img::RecordOffset(n.channel));
    }
    // The current preset name is padded with blanks, not NULs, as the model's own preset-name
    // writes are (see the store test below).
    const QByteArray current = Padded(kCurrentPreset, img::kPresetNameSize, ' ');
    std::copy(current.begin(), current.end(), state.image.begin() + img::kPresetName);
    // Slots are zero-based: slot 1 is U02 and slot 6 is U07, as the constants' comments say.
    for (const auto& [slot, name] : {std::pair{1, kHallPreset}, std::pair{6, kDamagedPreset}}) {
        const QByteArray field = Padded(name, img::kPresetNameSize, '\0');
        // A slot's name starts 2 bytes into its dump;
        // PresetNamesShowInTheBarAndTheListsAndAreStoredUnchanged reads it back from the same
        // offset.
        std::copy(field.begin(), field.end(), state.presets[std::size_t(slot)].dump.begin() + 2);
    }
    return state;
}

// Byte 5 of a frame holds the command code. Meter level requests and polls arrive on their own
// schedule, so Frames and Codes leave them out to make the counts exact.
bool IsBackground(std::uint8_t code)
{
    return code == mcs::MCS_GET_IN_LEVELS || code == mcs::MCS_GET_OUT_LEVELS || code == mcs::MCS_POLL;
}

} // namespace

class PresetsTest : public MainFixture
{
protected:
    // Every test starts with sample state 1 held by a fresh simulated unit and a file dialog that
    // records what it was asked. The dialog answers with nextPath, so a test sets nextPath before
    // it clicks Save, Open, Upload or Download.
    void SetUp() override
    {
        MainFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        state = SimUnit::SampleState(1);
        NewUnit(state);
        // Each request records its kind (open or save) and its filter string, and tests compare
        // these pairs later.
        filedialog::SetAnswer([this](filedialog::Kind kind, const QString& filter) {
            fileAsks.emplace_back(kind, filter);
            return nextPath;
        });
    }

    // The base teardown runs before the simulated unit is destroyed. The file-dialog answer is
    // cleared last, so no later test sees this fixture's lambda.
    void TearDown() override
    {
        MainFixture::TearDown();
        sim.reset();
        filedialog::ClearAnswer();
    }

    // A unit holding the given state; F00 is another image.
    void NewUnit(const SimUnit::State& held)
    {
        // The old window goes first, so nothing is left holding links to the unit that the next
        // line replaces.
        window.reset();
        sim = std::make_unique<SimUnit>();
        // Makes the unit answer as the Tolven88 variant.
        sim->AnswerAsTolven88();
        sim->SetState(held);
        // F00 is given sample state 9's image, so a recall of F00 can be told apart from the held
        // image.
        sim->SetFactoryImage(SimUnit::SampleState(9).image);
        // Drops the serial port an earlier StartOver registered; the new unit opens its own pty.
        ports.clear();
    }

    // Options for connecting over the real TCP, pty or HID links instead of the fixture's link
    // factory. The short HID poll, load pause and upload save delays keep the tests fast. A load
    // pause of -1 (used below) selects the real pause.
    TMainOptions RealLinks()
    {
        TMainOptions options = Options();
        // A null factory makes the window build real links.
        options.linkFactory = nullptr;
        options.hidPollMs = 50;
        options.loadPauseMs = 1;
        options.uploadSaveMs = 1;
        return options;
    }

    // Connects over the transport and waits for the loading chain's end.
    void ConnectOver(Transport transport, TMainOptions options)
    {
        // Any fatal assertion in StartOver only ends that helper, as gtest works, so the click and
        // the wait still run and then fail on their own checks.
        StartOver(transport, std::move(options));
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        WaitForLoadingChain();
    }
    void ConnectOver(Transport transport) { ConnectOver(transport, RealLinks()); }

    // The main window, with the unit at the other end of the transport.
    void StartOver(Transport transport, TMainOptions options)
    {
        // The unit must be reachable before Start, since the window looks for it when it starts.
        switch (transport) {
        case Transport::Tcp:
            // Port 0 lets the system pick a free port; the chosen one is passed to the window's
            // network options.
            ASSERT_TRUE(sim->ListenTcp(0));
            options.net.tcpPort = sim->TcpPort();
            Start(std::move(options));
            window->SetUnitIp({127, 0, 0, 1});
            break;
        case Transport::Serial: {
            // The unit's end of a pseudo-terminal. It is listed as port ttySIM0, and the window
            // opens it through that name.
            const std::string pty = sim->OpenPty();
            ASSERT_FALSE(pty.empty());
            ports.append({QStringLiteral("ttySIM0"), QString::fromStdString(pty)});
            Start(std::move(options));
            // Unlike the TCP case, the unit address is all zeros here.
            window->SetUnitIp({0, 0, 0, 0});
            break;
        }
        case Transport::Usb:
            // The unit's HID device is plugged in before the window starts, so the window finds it
            // already present.
            hid->Plug("sim-hid", sim->Hid());
            Start(std::move(options));
            break;
        }
    }

    // The chain ended and is at rest, so the frames it caused are all counted.
    void WaitForLoadingChain()
    {
        // All three must hold together. Being online alone is reached before the chain is done.
        // The link button comes back enabled only when the window is ready. DumpReadAndAtRest
        // confirms on the unit's side that the dump was read and the chain is at rest.
        ASSERT_TRUE(waitUntil([&] {
            return Online() && window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled() &&
                loadingchain::DumpReadAndAtRest(*sim);
        }));
    }

    // Codes the unit got since the last clear, without meter polls and keep-alives.
    std::vector<ByteVector> Frames() const
    {
        // Reads every request the unit logged since the last ClearRequests, in arrival order.
        std::vector<ByteVector> frames;
        for (const auto& r : sim->Requests())
            if (!IsBackground(r.frame[5]))
                frames.push_back(r.frame);
        return frames;
    }
    // The same frames reduced to their codes, for order checks such as {0x26, 0x21}.
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const auto& f : Frames())
            codes.push_back(f[5]);
        return codes;
    }

    // The window model's live image; it changes as replies arrive, so callers copy it before they
    // compare against a later state.
    const std::uint8_t* Image() { return window->UnitControl().Image().Data(); }

    // The unit answers from now on this late; with the meters off, the next
    // idle moment sends a keep-alive poll, and the step starts while that
    // poll is in flight, so the poll's acknowledgement arrives first.
    static constexpr int kLateMs = 400;
    // Makes a pending keep-alive poll and a step's own request overlap. The meter timer is stopped
    // so only keep-alive polls go out. The late fault is set, and the test waits for a new poll,
    // which is therefore answered late. The log is cleared and the step starts while that poll's
    // acknowledgement is still outstanding.
    void StartWhileALatePollIsInFlight(const std::function<void()>& start)
    {
        window->tmInLevelDet->stop();
        SimUnit::Faults late;
        late.delayMs = kLateMs;
        sim->SetFaults(late);
        // The count is taken after the delay is set, so the awaited poll is one the unit answers
        // late.
        const int polls = sim->RequestCount(mcs::MCS_POLL);
        ASSERT_TRUE(waitUntil([&] { return sim->RequestCount(mcs::MCS_POLL) > polls; }));
        sim->ClearRequests();
        start();
    }
    // With keep-alives every 50 ms, StartWhileALatePollIsInFlight does not wait long for its poll.
    TMainOptions QuickKeepAlive()
    {
        TMainOptions options = RealLinks();
        options.keepAliveMs = 50;
        return options;
    }

    // The first request of the code the unit got, and when it was answered.
    SimUnit::Request First(std::uint8_t code) const
    {
        // Searches the whole log since the last clear and returns the earliest match. If none is
        // found, the failure is recorded without stopping the test and an empty request is
        // returned.
        for (const auto& r : sim->Requests())
            if (r.frame[5] == code)
                return r;
        ADD_FAILURE() << "no request " << int(code);
        return {};
    }

    void ExpectImageIsTheUnits(const SimUnit::State& unit)
    {
        // Bytes 48 and 49 are left out of both comparisons: the first covers bytes 0 to 47, the
        // second bytes 50 to the end.
        EXPECT_TRUE(std::equal(unit.image.begin(), unit.image.begin() + 48, Image())) << "group records";
        EXPECT_TRUE(std::equal(unit.image.begin() + 50, unit.image.end(), Image() + 50)) << "dump";
    }

    // Every file a test writes lives in the temporary directory, which goes away with the fixture.
    QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // The file, chosen through the menu entry, is refused with the message.
    void ExpectRefused(const char* name, const QByteArray& bytes, MenuItem* entry, const QString& message)
    {
        // Used by both bad-file tests. Exactly one message box must appear, so a refusal that
        // shows two messages, or none, fails here.
        SCOPED_TRACE(name);
        WriteAll(Path(name), bytes);
        // Cleared so the count below covers only this click.
        shows.clear();
        nextPath = Path(name);
        entry->Click();
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_EQ(shows[0].message, message);
    }

    static QByteArray ReadAll(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened reads as empty, so a missing file compares unequal to any
        // saved content.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void WriteAll(const QString& path, const QByteArray& data)
    {
        QFile f(path);
        // A fatal assertion here only returns from this helper; the test then fails at its own
        // read of the file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    // The unit's state with variant k of the crafted image.
    SimUnit::State Crafted(int k) const
    {
        // The model is built offline on a RecordingHost, so crafting sends nothing to any unit.
        RecordingHost host;
        LUnitControl model(&host);
        imagecontrols::Craft(model, k);
        SimUnit::State crafted = state;
        const std::uint8_t* bytes = model.Image().Data();
        // Only the crafted image bytes are taken: bytes 0 up to kDumpFirst, and bytes 50 up to
        // kImageSize. Everything else, such as the preset slots, stays as in the fixture's state.
        std::copy(bytes, bytes + SimUnit::kDumpFirst, crafted.image.begin());
        std::copy(bytes + 50, bytes + SimUnit::kImageSize, crafted.image.begin() + 50);
        return crafted;
    }
    // Since the last clear the unit gave every parameter block and then got
    // the poll that ends the loading chain, in the handler that shows the image.
    bool LoadingChainEnded() const
    {
        // Walks the log since the last clear. Each block request resets polled, so only a poll
        // after the last block counts. For example, 61 blocks followed by a poll returns true (if
        // kBlockCount is 61), while a poll followed by one more block returns false.
        int blocks = 0;
        bool polled = false;
        for (const auto& r : sim->Requests()) {
            if (r.frame[5] == mcs::MCS_GET_PARAM_BLOCK) {
                ++blocks;
                polled = false;
            } else if (r.frame[5] == mcs::MCS_POLL) {
                polled = true;
            }
        }
        return blocks == mcs::kBlockCount && polled;
    }

    std::unique_ptr<SimUnit> sim;
    SimUnit::State state;
    QTemporaryDir dir;
    QString nextPath;
    std::vector<std::pair<filedialog::Kind, QString>> fileAsks;
};

TEST_F(PresetsTest, LoadingChainCopiesTheUnitOverEveryTransport)
{
    // Each transport gets a fresh unit with the same state, so the same image and the same frame
    // list are expected from all three.
    for (const Transport transport : {Transport::Tcp, Transport::Serial, Transport::Usb}) {
        SCOPED_TRACE(Name(transport));
        NewUnit(state);
        TMainOptions options = RealLinks();
        // The fixture's standing clock drives the link timers in this test.
        options.linkClock = &standingClock;
        ConnectOver(transport, std::move(options));
        ExpectImageIsTheUnits(state);
        // The sample unit reports preset 2 as current.
        EXPECT_EQ(window->Transfer().PresetNumber(), 2);

        // The names in both lists: stored slots by their names, NUL shown as blanks.
        EXPECT_EQ(window->Dialogs().fmRecallPreset->PresetName(2), Name14("Stage"));
        EXPECT_EQ(window->Dialogs().fmStorePreset->PresetName(1), Name14("Stage"));
        EXPECT_EQ(window->Dialogs().fmRecallPreset->PresetName(7), Name14("Hall 1"));
        EXPECT_EQ(window->Dialogs().fmRecallPreset->PresetName(1), Name14("Preset 1"));
        EXPECT_EQ(window->Dialogs().fmStorePreset->PresetName(19), Name14("Preset 20"));
        EXPECT_EQ(window->Dialogs().fmRecallPreset->PresetName(0), Name14("Default Preset")) << "F00 stays";

        // The frames in the chain's order.
        std::vector<ByteVector> expected;
        // Each expected frame is built the way the window builds it, with its own unit id and
        // framing, so the comparison is byte for byte.
        auto add = [&](std::uint8_t code, ByteVector payload = {}) {
            LCmd cmd(window->GetUnitId(), code);
            cmd.SetPayload(payload);
            expected.push_back(cmd.Pack(LCmd::kFramed));
        };
        // First come five single requests with no payload; only the USB link adds 0xB0 after them.
        for (const std::uint8_t code : {0x10, 0x13, 0x2C, 0x22, 0x14})
            add(code);
        if (transport == Transport::Usb)
            add(0xB0);
        // One request per slot, indexed 0 to 19, then 0x6C, then the 61 dump blocks indexed 0 to
        // 60. That is 87 frames over TCP and serial and 88 over USB.
        for (std::uint8_t i = 0; i < 20; ++i)
            add(0x29, {i});
        add(0x6C, {0});
        for (std::uint8_t n = 0; n <= 60; ++n)
            add(0x27, {n});
        const auto frames = Frames();
        // The length is checked before indexing, so a short log fails here and is never read past
        // its end.
        ASSERT_GE(frames.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(frames[i], expected[i]) << "frame " << i;
        EXPECT_EQ(frames.size(), expected.size()) << "nothing else but meters and polls";
        EXPECT_FALSE(fmProcess->isVisible());
    }
}

TEST_F(PresetsTest, ALockedUnitTakesOnlyItsPassword)
{
    state.locked = true;
    state.password = "1234";
    // The first pass types a wrong password and then the right one. The second pass cancels the
    // prompt.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "wrong, then right");
        NewUnit(state);
        // Dialogs are left open and only recorded, so the test drives the password prompt itself.
        modal::SetDialogAnswer([this](QDialog* dialog) {
            shows.push_back({dialog->objectName(), QString(), 0, clock.elapsed()});
            return modal::kLeaveOpen;
        });
        StartOver(Transport::Serial, RealLinks());
        // The traffic window must be open before the link is made, so it lists the password
        // frames.
        window->HidDataClick(); // the traffic window lists what passes
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        TfmLockPassWord* prompt = window->Dialogs().fmLockPassWord;
        ASSERT_TRUE(waitUntil([&] { return prompt->isVisible(); }));
        EXPECT_EQ(prompt->edName->echoMode(), QLineEdit::Password);
        if (cancel) {
            prompt->bnCancel->click();
            ASSERT_TRUE(waitUntil([&] { return !window->HasAnyLink(); }));
            // Only one 0x11 request went out, and no 0x22, so the unlock stopped the chain before
            // it went any further.
            EXPECT_EQ(sim->RequestCount(0x11), 1);
            EXPECT_EQ(sim->RequestCount(0x22), 0);
            EXPECT_FALSE(Online());
            continue;
        }
        prompt->edName->setText(QStringLiteral("9999"));
        prompt->btnOK->click();
        // The refusal shows as a message; the prompt stays up for another try.
        ASSERT_TRUE(waitUntil([&] { return !messages.empty(); }));
        EXPECT_EQ(messages.back(), QStringLiteral("Password Error!!"));
        EXPECT_EQ(sim->RequestCount(0x22), 0) << "a refused password does not go on";
        EXPECT_TRUE(prompt->isVisible());
        EXPECT_TRUE(sim->GetState().locked);

        prompt->edName->setText(QStringLiteral("1234"));
        prompt->btnOK->click();
        WaitForLoadingChain();
        EXPECT_FALSE(prompt->isVisible());
        ExpectImageIsTheUnits(state);
        // The last password went out as typed; the traffic shows no password.
        const auto submits = [&] {
            std::vector<ByteVector> p;
            for (const auto& r : sim->Requests())
                if (r.frame[5] == 0x2D)
                    p.push_back(r.frame);
            return p;
        }();
        ASSERT_EQ(submits.size(), 2u);
        // Bytes 7 to 10 of the second submission carry the digits as typed, so the unit gets the
        // real password.
        EXPECT_EQ(ByteVector(submits[1].begin() + 7, submits[1].begin() + 11), (ByteVector{'1', '2', '3', '4'}));
        QStringList traffic;
        for (int i = 0; i < fmHidData->hbHidData->count(); ++i)
            traffic << fmHidData->hbHidData->item(i)->text();
        const QString all = traffic.join(QLatin1Char('\n'));
        // The traffic window masks the password bytes. The hex of the typed digits, "31 32 33 34"
        // for 1234 and "39 39 39 39" for 9999, must appear nowhere in it.
        EXPECT_TRUE(all.contains(QStringLiteral("** ** ** **"))) << qPrintable(all.left(400));
        EXPECT_FALSE(all.contains(QStringLiteral("31 32 33 34")));
        EXPECT_FALSE(all.contains(QStringLiteral("39 39 39 39")));
    }
}

// The accepted password ends the prompt's step, so the acknowledgements of
// a later preset-file load count again.
TEST_F(PresetsTest, AfterUnlockingAPresetFileLoadRunsItsProgressToTheEnd)
{
    state.locked = true;
    state.password = "1234";
    NewUnit(state);
    // The prompt is answered as soon as it appears. The scan dialog stays open, and every other
    // dialog answers 1.
    modal::SetDialogAnswer([this](QDialog* dialog) {
        shows.push_back({dialog->objectName(), QString(), 0, clock.elapsed()});
        if (dialog == window->Dialogs().fmLockPassWord) {
            window->Dialogs().fmLockPassWord->edName->setText(QStringLiteral("1234"));
            window->Dialogs().fmLockPassWord->btnOK->click();
            return modal::kLeaveOpen;
        }
        return dialog == fmNetwork ? modal::kLeaveOpen : 1;
    });
    ConnectOver(Transport::Tcp);
    // A single 0x2D request, so the right password went in on the first try.
    EXPECT_EQ(sim->RequestCount(0x2D), 1);
    // Once the chain ends, no acknowledgement is awaited; a stale one would swallow the
    // preset-file load's acknowledgements.
    EXPECT_EQ(window->Transfer().AckState(), PresetTransfer::kAckNone);

    nextPath = Path("unlocked.prs");
    window->Find<MenuItem>(QStringLiteral("Save"))->Click();
    nextPath = Path("unlocked.prs");
    window->Find<MenuItem>(QStringLiteral("Open"))->Click();
    // The load is finished once the unit got one 0x0F request and the file-load state is back to
    // 0.
    ASSERT_TRUE(waitUntil([&] { return sim->RequestCount(0x0F) == 1 && window->Transfer().FileLoadState() == 0; }));
    // With the progress bar at its maximum of 650, every step of the load was counted.
    EXPECT_EQ(fmProcess->ProgressBar->maximum(), 650);
    EXPECT_EQ(fmProcess->ProgressBar->value(), fmProcess->ProgressBar->maximum());
}

TEST_F(PresetsTest, StoreIntoU05AndRecallF00)
{
    TMainOptions options = RealLinks();
    options.linkClock = &standingClock;
    ConnectOver(Transport::Tcp, std::move(options));
    sim->ClearRequests();

    // Dialogs are left open, so the test can pick the row and type the name itself.
    answerWith = modal::kLeaveOpen;
    window->Find<BmpButton>(QStringLiteral("bStore"))->Click();
    ASSERT_TRUE(window->Dialogs().fmStorePreset->isVisible());
    // Store row 4 is slot U05; selecting it opens the name dialog.
    window->Dialogs().fmStorePreset->SelectRow(4);
    ASSERT_TRUE(window->Dialogs().fmStoreName->isVisible());
    window->Dialogs().fmStoreName->edName->setText(QStringLiteral("Choir"));
    window->Dialogs().fmStoreName->btnOK->click();
    // A keep-alive poll may be in flight when the store starts: the store ends
    // on its own second acknowledgement, not on a poll going out.
    ASSERT_TRUE(waitUntil([&] {
        // The store ends on the unit's second acknowledgement. The slot being stored on the unit,
        // with nothing more awaited, marks the end of the whole exchange.
        return sim->GetState().presets[4].stored && window->Transfer().AckState() == PresetTransfer::kAckNone;
    }));
    // The name goes first (0x26), then the store request (0x21).
    EXPECT_EQ(Codes(), (std::vector<int>{0x26, 0x21}));
    // The typed name "Choir" is padded with blanks to 14 bytes and sent with unit id 1.
    EXPECT_EQ(Frames()[0], CM_MCS_PRESETNAME(1, "Choir         ").Pack(LCmd::kFramed));
    EXPECT_EQ(Frames()[1][6], 5) << "slot index 4 is preset 5";
    EXPECT_EQ(window->Find<QLabel>(QStringLiteral("lbPstNum"))->text(), QStringLiteral("U05"));
    EXPECT_EQ(window->Find<QLabel>(QStringLiteral("lbPstName"))->text(), QStringLiteral("Choir"));
    // Both lists show the new name: store entry 4 and recall entry 5 for the same slot U05.
    EXPECT_EQ(window->Dialogs().fmStorePreset->PresetName(4), Name14("Choir"));
    EXPECT_EQ(window->Dialogs().fmRecallPreset->PresetName(5), Name14("Choir"));
    EXPECT_EQ(window->Transfer().AckState(), PresetTransfer::kAckNone);
    // Closes the store dialog, so the recall dialog below is the only one open.
    window->Dialogs().fmStorePreset->reject();

    sim->ClearRequests();
    window->Find<BmpButton>(QStringLiteral("bRecall"))->Click();
    // Recall row 0 is F00, the factory image that NewUnit set from sample state 9.
    window->Dialogs().fmRecallPreset->SelectRow(0);
    EXPECT_EQ(window->Dialogs().fmStoreName->lTitle->text(), QStringLiteral("F00 : "));
    window->Dialogs().fmStoreName->btnOK->click();
    // Recalling reads the whole dump again, so the test waits for the dump to be read and the
    // progress window to close.
    ASSERT_TRUE(waitUntil([&] { return loadingchain::DumpReadAndAtRest(*sim) && !fmProcess->isVisible(); }));
    std::vector<int> expected{0x20};
    // One recall request, then 61 dump block requests, each index asked for exactly once.
    expected.insert(expected.end(), 61, 0x27);
    EXPECT_EQ(Codes(), expected);
    EXPECT_EQ(loadingchain::IndexedRequests(*sim, {0x27}), loadingchain::EachOnce(0x27, 61));
    EXPECT_EQ(Frames()[0][6], 0) << "F00";
    EXPECT_EQ(window->Transfer().PresetNumber(), 0);
    const auto factory = SimUnit::SampleState(9).image;
    // From byte 50 on, the window's image now matches the F00 image and no longer the held one.
    EXPECT_TRUE(std::equal(factory.begin() + 50, factory.end(), Image() + 50));
}

TEST_F(PresetsTest, PresetFileSavedAndLoadedBack)
{
    ConnectOver(Transport::Tcp);
    // The typed name ends in .bak, yet the file is written as show.prs, the name the window forms
    // from it.
    nextPath = Path("show.prs.bak");
    window->Find<MenuItem>(QStringLiteral("Save"))->Click();
    ASSERT_EQ(fileAsks.size(), 1u);
    // Exactly one file question was asked: a save with the preset-file filter.
    EXPECT_EQ(fileAsks[0], std::make_pair(filedialog::Kind::Save, QStringLiteral("*.prs|*.prs")));
    const QByteArray saved = ReadAll(Path("show.prs"));
    // A saved preset file is always 3030 bytes; the bad-file tests below change this length.
    ASSERT_EQ(saved.size(), 3030);
    const std::vector<std::uint8_t> before(Image(), Image() + img::kSize);

    // Changes made since are undone by the load.
    window->SetUpdatingControls(true);
    window->UnitControl().SetGain(LChannel(3), 333);
    window->UnitControl().StorePresetName("Other name    ");
    window->SetUpdatingControls(false);
    // Confirms the changes landed in bytes 50 to 3061, so the comparison after the load proves the
    // file restored them.
    ASSERT_FALSE(std::equal(before.begin() + 50, before.begin() + 3062, Image() + 50));

    sim->ClearRequests();
    nextPath = Path("show.prs");
    window->Find<MenuItem>(QStringLiteral("Open"))->Click();
    EXPECT_EQ(fileAsks.back(), std::make_pair(filedialog::Kind::Open, QStringLiteral("*.prs|*.prs")));
    // The load is finished when the unit got its single 0x0F request and the file-load state is
    // back to 0.
    ASSERT_TRUE(waitUntil([&] { return sim->RequestCount(0x0F) == 1 && window->Transfer().FileLoadState() == 0; }));
    EXPECT_TRUE(std::equal(before.begin() + 50, before.begin() + 3062, Image() + 50));
    EXPECT_FALSE(fmProcess->isVisible());

    // The stream as the model builds it, framed by the begin and end commands.
    RecordingHost recorder;
    LUnitControl model(&recorder);
    // The saved file is parsed the way the window parses it, and the same decode runs on a
    // recording model, to build the exact stream the unit must have received.
    const auto body = presetfile::ParsePresetFile(saved);
    ASSERT_TRUE(body);
    model.DecodePresetAndSend(*body);
    // The stream is framed by the begin command, with payload 0, and the end command.
    std::vector<ByteVector> expected{CM_MCS_CMD(1, mcs::MCS_LOAD_BEGIN, 0).Pack(LCmd::kFramed)};
    expected.insert(expected.end(), recorder.frames.begin(), recorder.frames.end());
    expected.push_back(CM_MCS_CMD(1, mcs::MCS_LOAD_END).Pack(LCmd::kFramed));
    // 948 frames in all: the begin and end commands plus the 946 frames the decode sends.
    ASSERT_EQ(expected.size(), 948u);
    EXPECT_TRUE(Frames() == expected) << Frames().size() << " frames";
}

// Between the begin command and the stream the unit hears nothing: the meters
// stop first, and a click in that second is lost rather than sent in the
// middle of the load. A refused file sends nothing and stops nothing.
TEST_F(PresetsTest, TheFileLoadsPauseSendsNothingAndTakesNoInput)
{
    TMainOptions options = RealLinks();
    options.linkClock = &standingClock;
    // The real load pause is used, so there is a window in which a click can land.
    options.loadPauseMs = -1; // the real pause
    ConnectOver(Transport::Tcp, std::move(options));
    nextPath = Path("pause.prs");
    window->Find<MenuItem>(QStringLiteral("Save"))->Click();
    const QByteArray saved = ReadAll(Path("pause.prs"));
    ASSERT_EQ(saved.size(), 3030);
    // A copy one byte short of the 3030, used after the good load to check the refusal path.
    WriteAll(Path("short.prs"), saved.left(3029));
    BmpButton* mute = Get<BmpButton>(QStringLiteral("rzbMuteBackupInA"));
    // The mute button's state is recorded, so the click during the pause can be shown to have
    // changed nothing.
    const bool muted = mute->Down();
    auto meterPolls = [&] { return sim->RequestCount(mcs::MCS_GET_IN_LEVELS) + sim->RequestCount(mcs::MCS_GET_OUT_LEVELS); };
    sim->ClearRequests();
    // The log is cleared, then two meter polls are awaited, proving the meters were running before
    // the load.
    ASSERT_TRUE(waitUntil([&] { return meterPolls() >= 2; })) << "the meters poll before the load";

    nextPath = Path("pause.prs");
    window->Find<MenuItem>(QStringLiteral("Open"))->Click();
    // Waits for whichever comes first: the begin command or the end of the pause. The next two
    // checks then require that the begin went out and the pause was still on.
    ASSERT_TRUE(waitUntil([&] { return sim->RequestCount(mcs::MCS_LOAD_BEGIN) == 1 || !window->Transfer().IsLoadPaused(); }));
    ASSERT_TRUE(window->Transfer().IsLoadPaused()) << "the click falls inside the pause";
    ASSERT_EQ(sim->RequestCount(mcs::MCS_LOAD_BEGIN), 1);
    // A click during the pause changes nothing on screen and sends no mute command, as the count
    // below shows.
    QTest::mouseClick(mute, Qt::LeftButton);
    EXPECT_EQ(mute->Down(), muted) << "not shown changed";
    ASSERT_TRUE(waitUntil([&] { return sim->RequestCount(mcs::MCS_LOAD_END) == 1 && window->Transfer().FileLoadState() == 0; }));
    const auto requests = sim->Requests();
    const auto begin = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.frame[5] == mcs::MCS_LOAD_BEGIN; });
    ASSERT_NE(begin, requests.end());
    ASSERT_NE(begin + 1, requests.end());
    // The frame right after the begin command is the first of the stream. A meter poll or a mute
    // in between would be out of place in the load.
    EXPECT_EQ(int((begin + 1)->frame[5]), int(mcs::MCS_LOAD_STREAM)) << "the stream follows the begin command at once";
    EXPECT_EQ(sim->RequestCount(mcs::MCS_LOAD_BEGIN), 1);
    // 16+8+8+8+2 = 42 mute commands, all from the stream; a mute from the lost click would make
    // 43.
    EXPECT_EQ(sim->RequestCount(mcs::MCS_MUTE), 16 + 8 + 8 + 8 + 2) << "the stream's mutes and no other";
    EXPECT_EQ(mute->Down(), muted);
    EXPECT_TRUE(window->tmInLevelDet->isActive()) << "the meters poll again after the load";

    // A refused file: no begin command, the meters go on and a click is sent.
    sim->ClearRequests();
    nextPath = Path("short.prs");
    window->Find<MenuItem>(QStringLiteral("Open"))->Click();
    // The refusal leaves the meter timer running and starts no pause.
    EXPECT_TRUE(window->tmInLevelDet->isActive());
    EXPECT_FALSE(window->Transfer().IsLoadPaused());
    ASSERT_TRUE(waitUntil([&] { return meterPolls() >= 2; }));
    QTest::mouseClick(mute, Qt::LeftButton);
    // Outside a load, the same click does toggle the button and sends a mute.
    EXPECT_NE(mute->Down(), muted);
    ASSERT_TRUE(waitUntil([&] { return sim->RequestCount(mcs::MCS_MUTE) >= 1; }));
    EXPECT_EQ(sim->RequestCount(mcs::MCS_LOAD_BEGIN), 0);
    EXPECT_EQ(shows.back().message, QStringLiteral("Open File Error !!"));
}

// The progress window keeps the last caller's text: a preset file, which
// sets none, shows the loading chain's; the unit-file download empties it.
TEST_F(PresetsTest, TheProgressWindowKeepsItsTextUntilTheNextCallerSetsOne)
{
    ConnectOver(Transport::Tcp);
    // The text the loading chain leaves in the progress window's status bar.
    const QString chain = QStringLiteral("Upload parameters now , please wait...");
    EXPECT_EQ(fmProcess->StatusBar->currentMessage(), chain);
    nextPath = Path("text.prs");
    window->Find<MenuItem>(QStringLiteral("Save"))->Click();
    std::vector<QString> shown;
    // Each time the progress window is shown, its status text at that moment is recorded. The
    // progress window and the scan dialog are left open; other dialogs answer 1.
    modal::SetDialogAnswer([&](QDialog* dialog) {
        if (dialog == fmProcess)
            shown.push_back(fmProcess->StatusBar->currentMessage());
        return dialog == fmNetwork || dialog == fmProcess ? modal::kLeaveOpen : 1;
    });
    // nextPath still holds text.prs from the save, so Open loads that same file.
    window->Find<MenuItem>(QStringLiteral("Open"))->Click();
    ASSERT_TRUE(waitUntil([&] { return sim->RequestCount(0x0F) == 1 && window->Transfer().FileLoadState() == 0; }));
    // The progress window was shown once, with the chain's text still in place.
    EXPECT_EQ(shown, std::vector<QString>{chain});
    EXPECT_EQ(fmProcess->StatusBar->currentMessage(), chain);
}

TEST_F(PresetsTest, BadPresetFilesAreRefusedBeforeAnythingIsSent)
{
    ConnectOver(Transport::Tcp);
    nextPath = Path("good.prs");
    window->Find<MenuItem>(QStringLiteral("Save"))->Click();
    const QByteArray good = ReadAll(Path("good.prs"));
    ASSERT_EQ(good.size(), 3030);
    QByteArray wrongHeader = good;
    // Byte 15 lies in the file header; changing it alone must make the file unreadable.
    wrongHeader[15] = '#';
    const std::pair<const char*, QByteArray> files[] = {
        {"short.prs", good.left(3029)},
        {"long.prs", good + "x"},
        {"header.prs", wrongHeader},
    };
    const std::vector<std::uint8_t> before(Image(), Image() + img::kSize);
    sim->ClearRequests();
    // Each bad file is offered in turn through Open; each must be refused with the same message
    // and nothing else.
    for (const auto& [name, bytes] : files)
        ExpectRefused(name, bytes, window->Find<MenuItem>(QStringLiteral("Open")), QStringLiteral("Open File Error !!"));
    // The predicate never holds, so this simply waits 50 ms.
    waitUntil([] { return false; }, 50); // time for a frame to arrive, were one sent
    EXPECT_TRUE(Codes().empty()) << "not even the begin command";
    // The whole image is unchanged, so a refused file did not even partly decode into the model.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Image()));
}

TEST_F(PresetsTest, AFailedSaveSaysSoAndLeavesTheEarlierFile)
{
    ConnectOver(Transport::Tcp);
    // A directory where the file should go.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.prs")));
    nextPath = Path("taken.prs");
    window->Find<MenuItem>(QStringLiteral("Save"))->Click();
    ASSERT_FALSE(shows.empty());
    EXPECT_EQ(shows.back().message, QStringLiteral("Save File Error !!"));
    // The failed save left the directory in place.
    EXPECT_TRUE(QFileInfo(Path("taken.prs")).isDir());

    // An earlier unit file stays whole when the new one cannot be written.
    WriteAll(Path("earlier.unt"), QByteArray("earlier"));
    // Saving to a path whose folder does not exist returns false.
    EXPECT_FALSE(window->Transfer().SaveUnitFile(Path("missing/earlier.unt")));
    EXPECT_EQ(ReadAll(Path("earlier.unt")), QByteArray("earlier"));
}

TEST_F(PresetsTest, UnitFileUploadedAndDownloadedIntoAnotherUnit)
{
    ConnectOver(Transport::Tcp);
    sim->ClearRequests();
    nextPath = Path("clone.unt.txt");
    // The typed name ends in .txt; the file is written as clone.unt.
    window->Find<MenuItem>(QStringLiteral("Upload"))->Click();
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(Path("clone.unt")); }));
    EXPECT_EQ(fileAsks.back(), std::make_pair(filedialog::Kind::Save, QStringLiteral("*.unt|*.unt")));
    const QByteArray file = ReadAll(Path("clone.unt"));
    // 60555 bytes: a 35-byte start and 20 slot records of 3026 bytes each (35 + 20 × 3026).
    ASSERT_EQ(file.size(), 60555);
    // Only the stored slots U02 and U07 are read: two 0x24 requests and 61 block requests each,
    // 122 in all.
    EXPECT_EQ(sim->RequestCount(0x24), 2) << "U02 and U07";
    EXPECT_EQ(sim->RequestCount(0x28), 122);
    // The record of slot index 1 begins with 2, its preset number. U01's record begins with 0x64,
    // the value an empty slot gets.
    EXPECT_EQ(std::uint8_t(file[35 + 3026 * 1]), 2);
    EXPECT_EQ(std::uint8_t(file[35]), 0x64) << "U01 is empty";

    // A fresh unit takes the file.
    SimUnit::State fresh;
    NewUnit(fresh);
    ConnectOver(Transport::Tcp);
    nextPath = Path("clone.unt");
    window->Find<MenuItem>(QStringLiteral("Download"))->Click();
    // The window is disabled as soon as the download starts, before any reply arrives.
    EXPECT_FALSE(window->isEnabled()) << "disabled while the download runs";
    // The download ends with one restart of the unit, and the window then drops its links.
    ASSERT_TRUE(waitUntil([&] { return sim->GetState().restarts == 1; }));
    ASSERT_TRUE(waitUntil([&] { return !window->HasAnyLink(); })) << "offline while the unit restarts";
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(fmProcess->StatusBar->currentMessage().isEmpty()) << "the download's end empties the text";
    const SimUnit::State cloned = sim->GetState();
    // One factory reset, before the slots and device info are written.
    EXPECT_EQ(cloned.factoryResets, 1);
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE(k);
        const auto& a = state.presets[std::size_t(k)];
        const auto& b = cloned.presets[std::size_t(k)];
        EXPECT_EQ(a.stored, b.stored);
        if (a.stored) {
            // Only the first 3014 bytes of each stored slot's dump are compared.
            EXPECT_TRUE(std::equal(a.dump.begin(), a.dump.begin() + 3014, b.dump.begin()));
        }
    }
    // Device info must match from its second byte on; byte 0 is not compared.
    EXPECT_TRUE(std::equal(state.deviceInfo.begin() + 1, state.deviceInfo.end(), cloned.deviceInfo.begin() + 1));
}

TEST_F(PresetsTest, BadUnitFilesAreRefusedBeforeAnythingIsSent)
{
    ConnectOver(Transport::Tcp);
    nextPath = Path("good.unt");
    window->Find<MenuItem>(QStringLiteral("Upload"))->Click();
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(Path("good.unt")); }));
    const QByteArray good = ReadAll(Path("good.unt"));
    QByteArray badSlot = good;
    // Puts 21 in place of the slot number that opens the second slot record.
    badSlot[35 + 3026] = 21;
    const std::pair<const char*, QByteArray> files[] = {
        {"short.unt", good.left(60552)},
        {"slot.unt", badSlot},
    };
    // The meters are running again after the upload before the log is cleared, so Codes sees only
    // what the refused downloads would send.
    ASSERT_TRUE(waitUntil([&] { return window->tmInLevelDet->isActive(); }));
    sim->ClearRequests();
    for (const auto& [name, bytes] : files) {
        ExpectRefused(name, bytes, window->Find<MenuItem>(QStringLiteral("Download")), QStringLiteral("Download File Error !!"));
        // A refused download leaves the window enabled; it was never disabled.
        EXPECT_TRUE(window->isEnabled());
    }
    EXPECT_TRUE(Codes().empty());
}

TEST_F(PresetsTest, LinkLossMidwayLeavesNothingPendingAndReconnectLoads)
{
    struct Case {
        const char* name;
        std::uint8_t dropOn;
        int occurrence;
        std::function<void()> start;
    };
    // Each case drops the link on a given occurrence of a request code: the 30th dump block of a
    // recall, the first store request, or the 10th download frame.
    const Case cases[] = {
        {"dump", 0x27, 30, [this] { window->Transfer().RecallPreset(2); }},
        {"store", 0x21, 1, [this] { window->StorePreset(4, "Lost          "); }},
        {"download", 0x25, 10,
         [this] {
             nextPath = Path("lost.unt");
             window->Find<MenuItem>(QStringLiteral("Download"))->Click();
         }},
    };
    // A unit file to download.
    {
        // One upload makes lost.unt, which the download case sends.
        ConnectOver(Transport::Tcp);
        nextPath = Path("lost.unt");
        window->Find<MenuItem>(QStringLiteral("Upload"))->Click();
        ASSERT_TRUE(waitUntil([&] { return QFile::exists(Path("lost.unt")); }));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own manual clock, so link timeouts fire only when the test advances
        // it.
        ManualClock linkClock;
        NewUnit(state);
        TMainOptions options = RealLinks();
        options.linkClock = &linkClock;
        // Any dialog the lost link raises answers 1, so the window does not block.
        answerWith = 1;
        ConnectOver(Transport::Tcp, std::move(options));
        sim->DropAt(c.dropOn, c.occurrence);
        c.start();
        // The clock moves only once the unit is gone, so no reply in flight times out.
        ASSERT_TRUE(waitUntil([&] { return !sim->DropPending(); }));
        // Advances the clock deadline by deadline until the window notices the link is gone.
        ASSERT_TRUE(waitUntil([&] {
            linkClock.AdvanceToNextDeadline();
            return !Online();
        }));
        EXPECT_FALSE(window->HasAnyLink());
        EXPECT_TRUE(window->isEnabled());
        // After the link loss nothing is awaited: no acknowledgement, no file load, no download.
        EXPECT_EQ(window->Transfer().AckState(), PresetTransfer::kAckNone);
        EXPECT_EQ(window->Transfer().FileLoadState(), 0);
        EXPECT_FALSE(window->Transfer().IsDownloading());

        // Back online: the chain loads the unit as it is, and a late
        // acknowledgement continues nothing.
        // The scan dialog takes a new scan once it has shown the broken link.
        ASSERT_TRUE(waitUntil([&] { return fmNetwork->btnOK->isEnabled(); }));
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        WaitForLoadingChain();
        // A fatal failure inside WaitForLoadingChain only ends that helper. The window is dropped
        // here so that it goes before this case's clock.
        if (HasFatalFailure()) {
            window.reset();
            return;
        }
        ExpectImageIsTheUnits(sim->GetState());
        const int restarts = sim->GetState().restarts;
        sim->ClearRequests();
        // A late acknowledgement and a download reply arrive out of turn. With nothing pending,
        // neither may send a frame or restart the unit.
        window->WMLinkFrame(SimUnit::PackReply(1, {mcs::MCS_ACK, {}}));
        window->WMLinkFrame(SimUnit::PackReply(1, {mcs::MCS_DOWNLOAD, {0}}));
        waitUntil([] { return false; }, 50); // time for a frame to arrive, were one sent
        EXPECT_TRUE(Codes().empty());
        EXPECT_EQ(sim->GetState().restarts, restarts);
        EXPECT_EQ(window->Transfer().AckState(), PresetTransfer::kAckNone);
        window.reset(); // before its links' clock
    }
}

TEST_F(PresetsTest, StrayAndShortRepliesChangeNothing)
{
    ConnectOver(Transport::Tcp);
    // The meters are stopped, so no level reply changes the window while it is compared.
    window->tmInLevelDet->stop();
    const std::vector<std::uint8_t> image(Image(), Image() + img::kSize);
    const auto staging = window->UnitControl().DumpStaging();
    const auto stored = window->UnitControl().PresetSlots();
    sim->ClearRequests();
    // Replies that match no request, or are too short, or carry an index past the range (61 or 200
    // for the dump, fewer than 51 bytes).
    const SimReply replies[] = {
        {0x24, [] { ByteVector p(51, 0xAA); p[0] = 61; return p; }()},
        {0x24, [] { ByteVector p(51, 0xAA); p[0] = 200; return p; }()},
        {0x24, {}},
        {0x28, [] { ByteVector p(51, 0xAA); p[0] = 61; return p; }()},
        {0x28, {60}},
        {0x29, {}},
        {0x29, {3, 'S', 'h', 'o', 'r', 't'}},
        {0x6C, ByteVector(47, 0xAA)},
        {0x22, ByteVector(19, 0xFF)},
        {0x14, {}},
        {0xB0, {10, 0, 0}},
        {0x25, {}},
        {0x19, ByteVector(18, 0xAA)},
    };
    for (const SimReply& r : replies)
        window->WMLinkFrame(SimUnit::PackReply(1, r));
    waitUntil([] { return false; }, 50); // time for a frame to arrive, were one sent
    EXPECT_TRUE(Codes().empty());
    EXPECT_TRUE(std::equal(image.begin(), image.end(), Image()));
    EXPECT_TRUE(window->UnitControl().DumpStaging() == staging);
    EXPECT_TRUE(window->UnitControl().PresetSlots() == stored);
    // Recall entry 4 still shows its default name, so the short name reply was not taken.
    EXPECT_EQ(window->Dialogs().fmRecallPreset->PresetName(4), Name14("Preset 4"));
    EXPECT_TRUE(Online());
}

TEST_F(PresetsTest, FactoryDefaultOverUsbRestartsTheUnitAndGoesOffline)
{
    ConnectOver(Transport::Usb);
    // The chain's closing poll has been acknowledged once the meter poll
    // goes out: no acknowledgement of another request is on its way.
    ASSERT_TRUE(waitUntil([&] { return sim->RequestCount(0x43) > 0; }));
    window->Transfer().StartFactoryDefault();
    ASSERT_TRUE(waitUntil([&] { return sim->GetState().restarts == 1; })) << "the restart reached the unit";
    EXPECT_EQ(sim->GetState().factoryResets, 1);
    // After the restart the window released the HID device.
    EXPECT_FALSE(window->Usb().HasHidDevice()) << "the devices were let go";
    ASSERT_TRUE(waitUntil([&] { return !window->HasAnyLink(); }));
    EXPECT_FALSE(Online());
    EXPECT_EQ(window->Transfer().AckState(), PresetTransfer::kAckNone);
}

TEST_F(PresetsTest, AnEarlierPollsAcknowledgementDoesNotContinueRecallOrStore)
{
    struct Case {
        const char* name;
        std::function<void()> start;
        // The step's own request, and the acknowledgement state that stays set until the unit
        // answers it.
        std::uint8_t own;
        int pending;
        // Tells when the step is over.
        std::function<bool()> done;
        std::uint8_t next; // sent only after the unit acknowledged the step's request
        int blocks;        // dump blocks the step reads
    };
    const Case cases[] = {
        {"recall", [this] { window->Transfer().RecallPreset(7); }, mcs::MCS_RECALL_PRESET, PresetTransfer::kAckRecall,
         [this] { return loadingchain::DumpReadAndAtRest(*sim) && !fmProcess->isVisible(); }, mcs::MCS_GET_PARAM_BLOCK,
         61},
        {"store", [this] { window->StorePreset(4, "Late          "); }, mcs::MCS_PRESETNAME,
         PresetTransfer::kAckStoreName,
         [this] { return window->Transfer().AckState() == PresetTransfer::kAckNone && !fmProcess->isVisible(); },
         mcs::MCS_STORE_PRESET, 0},
    };
    // Each case gets a fresh unit, so the store case starts from the sample state too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewUnit(state);
        TMainOptions options = QuickKeepAlive();
        options.linkClock = &standingClock;
        ConnectOver(Transport::Tcp, std::move(options));
        StartWhileALatePollIsInFlight(c.start);
        // The poll was answered before the step's request left; the step's own
        // acknowledgement is still on its way.
        ASSERT_TRUE(waitUntil([&] { return sim->RequestCount(c.own) > 0; }));
        // The late poll's acknowledgement came first, yet the step still waits for its own.
        EXPECT_EQ(window->Transfer().AckState(), c.pending);
        // The follow-up request has not gone out: the poll's acknowledgement did not move the step
        // on.
        EXPECT_EQ(sim->RequestCount(c.next), 0);
        sim->SetFaults({}); // the step's acknowledgement stays late; the rest comes at once
        ASSERT_TRUE(waitUntil(c.done));
        EXPECT_EQ(sim->RequestCount(mcs::MCS_GET_PARAM_BLOCK), c.blocks);
        // The follow-up left only after the step's own request was answered.
        EXPECT_GE(First(c.next).atUs, First(c.own).repliedUs);
        EXPECT_EQ(window->Transfer().AckState(), PresetTransfer::kAckNone);
        EXPECT_TRUE(Online());
    }
    // Holds after the store case, the last one to run.
    EXPECT_TRUE(sim->GetState().presets[4].stored);
}

TEST_F(PresetsTest, FactoryDefaultWaitsForItsOwnSlowAcknowledgementThenRestarts)
{
    ConnectOver(Transport::Usb, QuickKeepAlive());
    StartWhileALatePollIsInFlight([this] { window->Transfer().StartFactoryDefault(); });
    ASSERT_TRUE(waitUntil([&] { return sim->RequestCount(mcs::MCS_FACTORY_RESET) > 0; }));
    // The reset's acknowledgement is still awaited; the poll's acknowledgement did not count as
    // it.
    EXPECT_EQ(window->Transfer().AckState(), PresetTransfer::kAckFactoryReset);
    EXPECT_TRUE(window->Usb().HasHidDevice()) << "still waiting for the reset's acknowledgement";
    // Slower than the 300 ms to going offline: a restart queued on the poll's
    // acknowledgement would never be written.
    ASSERT_TRUE(waitUntil([&] { return sim->GetState().restarts == 1; })) << "the restart reached the unit";
    EXPECT_EQ(sim->GetState().factoryResets, 1);
    EXPECT_FALSE(window->Usb().HasHidDevice()) << "the devices were let go";
    // The restart command left only after the factory reset was answered.
    EXPECT_GE(First(mcs::MCS_MCU_RESET).atUs, First(mcs::MCS_FACTORY_RESET).repliedUs);
    ASSERT_TRUE(waitUntil([&] { return !window->HasAnyLink(); }));
    EXPECT_FALSE(Online());
}

TEST_F(PresetsTest, StoringOfflineSaysConnectFirst)
{
    // The window starts without ever connecting, so the store has no link.
    Start(RealLinks());
    answerWith = modal::kLeaveOpen;
    window->Find<BmpButton>(QStringLiteral("bStore"))->Click();
    window->Dialogs().fmStorePreset->SelectRow(2);
    window->Dialogs().fmStoreName->edName->setText(QStringLiteral("Offline"));
    shows.clear();
    window->Dialogs().fmStoreName->btnOK->click();
    ASSERT_FALSE(shows.empty());
    EXPECT_EQ(shows.back().message, QStringLiteral("You Must Connect First !!"));
    // Storing offline sets no acknowledgement to wait for.
    EXPECT_EQ(window->Transfer().AckState(), PresetTransfer::kAckNone);
}

TEST_F(PresetsTest, TheReplaceQuestionSpeaksTheUsersLanguage)
{
    Start();
    struct Asked {
        QString text, yes, no;
    };
    std::vector<Asked> asked;
    // Every question is answered "no", so the existing file must survive both saves.
    modal::SetQuestionAnswer([&](const QString&, const QString& text, const QString& yes, const QString& no) {
        asked.push_back({text, yes, no});
        return false;
    });
    WriteAll(Path("live.prs"), QByteArray("earlier"));
    // The same save runs in each language. Typing "live" forms live.prs, which exists, so each
    // save asks once.
    for (const char* language : {"English", "ChineseGB"}) {
        window->FLanguage = QLatin1String(language);
        nextPath = Path("live");
        window->Find<MenuItem>(QStringLiteral("Save"))->Click();
    }
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, QStringLiteral("live.prs already exists.\nDo you want to replace it?"));
    EXPECT_EQ(asked[0].yes, QStringLiteral("Yes"));
    EXPECT_EQ(asked[0].no, QStringLiteral("No"));
    EXPECT_EQ(asked[1].text, QStringLiteral("live.prs 已存在。\n要替换它吗？"));
    EXPECT_EQ(asked[1].yes, QStringLiteral("是"));
    EXPECT_EQ(asked[1].no, QStringLiteral("否"));
    EXPECT_EQ(ReadAll(Path("live.prs")), QByteArray("earlier"));
}

TEST_F(PresetsTest, AFormedNameReplacesAnExistingFileOnlyWhenTheUserSaysSo)
{
    Start();
    std::vector<QString> questions;
    bool replace = false;
    // The answer comes from replace, which each case sets before it clicks Save.
    modal::SetQuestionAnswer([&](const QString&, const QString& text) {
        questions.push_back(text);
        return replace;
    });
    struct Case { const char* typed; const char* written; };
    // What the save dialog confirmed is the name typed; the file written is the formed one.
    for (const Case& c : {Case{"live", "live.prs"}, Case{"show.prs.bak", "show.prs"}}) {
        SCOPED_TRACE(c.typed);
        questions.clear();
        WriteAll(Path(c.written), QByteArray("earlier"));
        nextPath = Path(c.typed);
        replace = false;
        window->Find<MenuItem>(QStringLiteral("Save"))->Click();
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_TRUE(questions[0].contains(QLatin1String(c.written))) << questions[0].toStdString();
        // Answering no leaves the earlier file.
        EXPECT_EQ(ReadAll(Path(c.written)), QByteArray("earlier"));
        replace = true;
        window->Find<MenuItem>(QStringLiteral("Save"))->Click();
        // Answering yes replaces it with a full 3030-byte preset file.
        EXPECT_EQ(ReadAll(Path(c.written)).size(), 3030);
    }

    // The dialog itself asked about an existing name that stays; a formed name
    // that does not exist yet needs no question.
    questions.clear();
    // Typed exactly as the existing name live.prs; that case was already confirmed in the save
    // dialog, so no second question.
    nextPath = Path("live.prs");
    window->Find<MenuItem>(QStringLiteral("Save"))->Click();
    // "new.b" forms new.b.prs, which does not exist yet, so no question either.
    nextPath = Path("new.b");
    window->Find<MenuItem>(QStringLiteral("Save"))->Click();
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(ReadAll(Path("new.b.prs")).size(), 3030);

    // The unit file after an upload: the same rule.
    WriteAll(Path("clone.unt"), QByteArray("earlier"));
    nextPath = Path("clone");
    replace = false;
    // The upload timer is started directly; the upload's save forms clone.unt from "clone" and
    // asks before replacing it.
    window->tmUpload->start();
    ASSERT_TRUE(waitUntil([&] { return !questions.empty(); }));
    EXPECT_TRUE(questions.back().contains(QLatin1String("clone.unt")));
    EXPECT_EQ(ReadAll(Path("clone.unt")), QByteArray("earlier"));
}

// The end of every loading chain and a preset file opened online leave every
// family as the image holds it, the Aux and Eff side faders included.
TEST_F(PresetsTest, EveryOnlinePathShowsTheWholeImage)
{
    // The unit holds crafted variant 1, so the connect check covers a known, unusual image.
    NewUnit(Crafted(1));
    ConnectOver(Transport::Tcp);
    {
        SCOPED_TRACE("connect");
        imagecontrols::ExpectShowsImage(*window);
    }
    // Each route puts a different crafted variant on the unit, or in a file, and brings it to the
    // window another way.
    struct Route {
        const char* name;
        std::function<void()> show;
    };
    const Route routes[] = {
        {"File > Open",
         [&] {
             // Builds variant 2 offline and writes it as a preset file, then opens it online.
             RecordingHost host;
             LUnitControl model(&host);
             imagecontrols::Craft(model, 2);
             WriteAll(Path("crafted.prs"), presetfile::BuildPresetFile(model));
             nextPath = Path("crafted.prs");
             window->Find<MenuItem>(QStringLiteral("Open"))->Click();
             ASSERT_TRUE(waitUntil([&] { return sim->RequestCount(0x0F) == 1 && window->Transfer().FileLoadState() == 0; }));
             // A spot check that the window's model took the file's gain, before the full check.
             ASSERT_EQ(window->UnitControl().GetGain(0), model.GetGain(0));
         }},
        {"recall",
         [&] {
             // F00 becomes variant 3, so recalling F00 brings that image.
             sim->SetFactoryImage(Crafted(3).image);
             answerWith = modal::kLeaveOpen;
             window->Find<BmpButton>(QStringLiteral("bRecall"))->Click();
             window->Dialogs().fmRecallPreset->SelectRow(0);
             window->Dialogs().fmStoreName->btnOK->click();
             answerWith = 1;
             ASSERT_TRUE(waitUntil([&] { return LoadingChainEnded(); }));
         }},
        {"online copy",
         [&] {
             sim->SetState(Crafted(4));
             window->CopyChannel(1, 2);
             ASSERT_TRUE(waitUntil([&] { return LoadingChainEnded(); }));
         }},
        {"online link change",
         [&] {
             sim->SetState(Crafted(5));
             window->ReloadAfterLinkChange();
             ASSERT_TRUE(waitUntil([&] { return LoadingChainEnded(); }));
         }},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        // Each route starts from the Eff page. The route must leave page 42 current and the
        // controls not updating.
        window->Find<BmpButton>(QStringLiteral("rzbMenuEff"))->Click();
        sim->ClearRequests();
        route.show();
        EXPECT_FALSE(window->IsUpdatingControls());
        EXPECT_EQ(window->CurrentPage(), 42);
        imagecontrols::ExpectShowsImage(*window);
    }
}

// --- names in GBK ---

class GbkNamesTest : public PresetsTest
{
protected:
    void SetUp() override
    {
        // The base setup's unit is replaced by one holding the GBK names, and connected, before
        // each test.
        PresetsTest::SetUp();
        state = GbkNamedState();
        NewUnit(state);
        ConnectOver(Transport::Tcp);
    }

    QString Caption(const char* label) const
    {
        auto* l = window->Find<Label>(QLatin1String(label));
        // A missing label gives a placeholder caption, so the comparison fails with a readable
        // value.
        return l ? l->Caption() : QStringLiteral("(no label)");
    }

    QByteArray SimName(int channel) const
    {
        // Only the name field at the front of the record is compared, kNameSize bytes long.
        const ByteVector record = sim->ChannelRecordBytes(channel);
        return QByteArray(reinterpret_cast<const char*>(record.data()), img::kNameSize);
    }

    std::vector<ByteVector> NameFrames() const
    {
        std::vector<ByteVector> frames;
        for (const ByteVector& f : Frames())
            if (f[5] == mcs::MCS_CHANNEL_NAME)
                frames.push_back(f);
        return frames;
    }
    // The frame the window should send for this channel: the name bytes NUL-padded and sent with
    // the window's unit id.
    ByteVector NameFrame(int channel, const QByteArray& bytes) const
    {
        return CM_MCS_CHANNEL_NAME(window->GetUnitId(), unsigned(channel), Padded(bytes, img::kNameSize, '\0').toStdString())
            .Pack(LCmd::kFramed);
    }
};

TEST_F(GbkNamesTest, ChannelNamesShowOnEverySurfaceAndGoBackUnchanged)
{
    for (const ChannelName& n : GbkChannelNames()) {
        SCOPED_TRACE(n.label);
        EXPECT_EQ(Caption(n.label), n.text);
        if (n.pageButton) {
            EXPECT_EQ(window->Find<BmpButton>(QLatin1String(n.pageButton))->Hint(), n.text);
        }
    }

    // OK in the name dialog without typing sends the name as it was.
    modal::SetDialogAnswer([](QDialog* dialog) {
        if (auto* name = qobject_cast<TfmChannelName*>(dialog))
            QTest::keyClick(name->edName, Qt::Key_Return);
        return 1;
    });
    for (const ChannelName& n : GbkChannelNames()) {
        if (n.channel == 24 || n.channel == 25)
            continue; // their labels open nothing
        SCOPED_TRACE(n.label);
        sim->ClearRequests();
        auto* label = window->Find<Label>(QLatin1String(n.label));
        // Opens the name dialog as a click on the label would.
        label->OnClick(label);
        EXPECT_EQ(window->Dialogs().fmChannelName->edName->text(), n.text);
        ASSERT_TRUE(waitUntil([&] { return !NameFrames().empty(); }));
        // Exactly one name frame, carrying the original bytes: showing the name and accepting it
        // lost nothing.
        EXPECT_EQ(NameFrames(), std::vector<ByteVector>{NameFrame(n.channel, n.bytes)});
        ASSERT_TRUE(waitUntil([&] { return SimName(n.channel) == Padded(n.bytes, img::kNameSize, '\0'); }));
        EXPECT_EQ(Caption(n.label), n.text);
    }

    // The name list shows every name; Set with one row changed sends that row only.
    sim->ClearRequests();
    std::vector<QString> listed;
    // Records each listed name; an absent edit gives an empty string. It then changes only channel
    // 27 and presses OK.
    modal::SetDialogAnswer([&](QDialog* dialog) {
        if (auto* list = qobject_cast<TfmChNameList*>(dialog)) {
            for (const ChannelName& n : GbkChannelNames())
                listed.push_back(list->Edit(n.channel) ? list->Edit(n.channel)->text() : QString());
            list->Edit(27)->setText(QStringLiteral("Fill L"));
            list->btnOK->click();
        }
        return 1;
    });
    window->Find<MenuItem>(QStringLiteral("ChNameList"))->Click();
    ASSERT_EQ(listed.size(), GbkChannelNames().size());
    // The Aux entry is skipped, as the list has no row for it.
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (GbkChannelNames()[i].channel != 24) { // the list has no Aux row
            EXPECT_EQ(listed[i], GbkChannelNames()[i].text) << GbkChannelNames()[i].label;
        }
    ASSERT_TRUE(waitUntil([&] { return !NameFrames().empty(); }));
    // The rows go out in channel order, so an unchanged one would come first.
    EXPECT_EQ(NameFrames(), std::vector<ByteVector>{NameFrame(27, "Fill L")});
    for (const ChannelName& n : GbkChannelNames())
        EXPECT_EQ(SimName(n.channel), Padded(n.bytes, img::kNameSize, '\0')) << n.label;
}

TEST_F(GbkNamesTest, PresetNamesShowInTheBarAndTheListsAndAreStoredUnchanged)
{
    // The current preset name shows in the bar as text.
    EXPECT_EQ(window->Find<QLabel>(QStringLiteral("lbPstName"))->text(), QStringLiteral("会议室"));

    answerWith = modal::kLeaveOpen;
    window->Find<BmpButton>(QStringLiteral("bStore"))->Click();
    TfmStorePreset* store = window->Dialogs().fmStorePreset;
    TfmRecallPreset* recall = window->Dialogs().fmRecallPreset;
    // NUL bytes of the reported names show as blanks.
    const QString hall = QStringLiteral("  大厅") + QString(10, u' ');
    const QString damaged = QStringLiteral("  \uFFFDHall\uFFFD") + QString(8, u' ');
    // Store row 1 and recall row 2 are the same slot U02; store row 6 and recall row 7 are U07.
    EXPECT_EQ(store->vledPresetName->item(1, 1)->text(), hall);
    EXPECT_EQ(recall->vledPresetName->item(2, 1)->text(), hall);
    EXPECT_EQ(store->vledPresetName->item(6, 1)->text(), damaged);
    EXPECT_EQ(recall->vledPresetName->item(7, 1)->text(), damaged);

    // Stored again under the name the list shows, without typing: the same
    // bytes, blank-padded, reach the unit, the bar and both lists.
    struct Case
    {
        int row;
        QByteArray bytes;
        QString shown;
    };
    // The damaged name goes first, then 大厅. The store dialog is reopened only if the previous
    // store closed it.
    for (const Case& c : {Case{6, kDamagedPreset, QStringLiteral("\uFFFDHall\uFFFD")}, Case{1, kHallPreset, QStringLiteral("大厅")}}) {
        SCOPED_TRACE(c.row);
        // The expected stored name: the same bytes padded with blanks to 14.
        const QByteArray name14 = Padded(c.bytes, img::kPresetNameSize, ' ');
        if (!store->isVisible())
            window->Find<BmpButton>(QStringLiteral("bStore"))->Click();
        sim->ClearRequests();
        store->SelectRow(c.row);
        ASSERT_TRUE(window->Dialogs().fmStoreName->isVisible());
        EXPECT_EQ(window->Dialogs().fmStoreName->edName->text(), c.shown);
        // Return without typing stores the name as the dialog shows it.
        QTest::keyClick(window->Dialogs().fmStoreName->edName, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] {
            // The unit took the store once its current preset is the row's slot number (row 6
            // gives U07) and nothing is still awaited.
            return sim->GetState().presetNumber == c.row + 1 && window->Transfer().AckState() == PresetTransfer::kAckNone;
        }));
        ASSERT_FALSE(Frames().empty());
        EXPECT_EQ(Frames()[0], CM_MCS_PRESETNAME(window->GetUnitId(), name14.toStdString()).Pack(LCmd::kFramed));
        const auto held = sim->GetState().presets[std::size_t(c.row)].dump;
        // The unit's slot holds the same 14 bytes, starting 2 bytes into its dump.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(held.data()) + 2, img::kPresetNameSize), name14);
        EXPECT_EQ(window->Find<QLabel>(QStringLiteral("lbPstName"))->text(), c.shown);
        EXPECT_EQ(store->PresetName(c.row), name14);
        EXPECT_EQ(recall->PresetName(c.row + 1), name14);
    }
}

TEST_F(GbkNamesTest, NamesSurviveAPresetFile)
{
    nextPath = Path("names.prs");
    window->Find<MenuItem>(QStringLiteral("Save"))->Click();
    const QByteArray saved = ReadAll(Path("names.prs"));
    ASSERT_EQ(saved.size(), 3030);
    const auto inFile = [&](int offset, int size) {
        // Maps an image offset to its place in the file: past the header, counted from the image's
        // first saved byte.
        return saved.mid(presetfile::kHeaderSize + offset - img::kPresetFileFirst, size);
    };
    // In the file the current preset name is blank-padded and each channel name is NUL-padded,
    // byte for byte as in the image.
    EXPECT_EQ(inFile(img::kPresetName, img::kPresetNameSize), Padded(kCurrentPreset, img::kPresetNameSize, ' '));
    for (const ChannelName& n : GbkChannelNames())
        EXPECT_EQ(inFile(img::RecordOffset(n.channel), img::kNameSize), Padded(n.bytes, img::kNameSize, '\0')) << n.label;

    // Renamed since; the file brings the names back to the window and the unit.
    window->SetUpdatingControls(true);
    for (const ChannelName& n : GbkChannelNames())
        window->ApplyChannelName(n.channel, Padded("x", img::kNameSize, '\0'));
    window->UnitControl().StorePresetName("Other name    ");
    window->SetUpdatingControls(false);
    nextPath = Path("names.prs");
    window->Find<MenuItem>(QStringLiteral("Open"))->Click();
    // The load is finished when the unit got the end command and the file-load state is back to 0.
    ASSERT_TRUE(waitUntil([&] { return window->Transfer().FileLoadState() == 0 && sim->RequestCount(mcs::MCS_LOAD_END) == 1; }));
    EXPECT_EQ(window->Find<QLabel>(QStringLiteral("lbPstName"))->text(), QStringLiteral("会议室"));
    for (const ChannelName& n : GbkChannelNames()) {
        SCOPED_TRACE(n.label);
        EXPECT_EQ(Caption(n.label), n.text);
        // The unit's records hold the original bytes again, sent by the load's stream.
        EXPECT_EQ(SimName(n.channel), Padded(n.bytes, img::kNameSize, '\0'));
    }
}
