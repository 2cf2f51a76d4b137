// Every fault a unit, a cable or a network can show, at every point of the
// editor's long exchanges, over each transport: the editor neither crashes
// nor hangs, ends online with the unit's image or offline with a whole image,
// loses no edit made while the link was up, and the next connection loads.
#include "SimUnitFixture.h"

#include "dialogs/FLockPassWord.h"
#include "dialogs/FProcess.h"
#include "model/McsCommands.h"
#include "model/PresetTransfer.h"
#include "platform/Clock.h"
#include "platform/widgets/FileDialogSeam.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

using testsupport::waitUntil;

namespace {

// Where the fault meets the editor.
enum class Step { Chain, Store, PresetFile, Download };
// What the unit does from the fault on.
enum class Cut { None, Silence, Drop };
enum class End { Online, Offline };

const char* StepName(Step s)
{
    switch (s) {
    case Step::Chain: return "loading chain";
    case Step::Store: return "store";
    case Step::PresetFile: return ".prs load";
    case Step::Download: return "download";
    }
    return "";
}

struct Case
{
    std::string name;
    Step step;
    Cut cut = Cut::None;
    std::uint8_t code = 0; // the cut comes with the occurrence-th request of this code
    int occurrence = 0;
    testsupport::SimUnit::Faults faults{}; // from the step's start
    End end = End::Online;
    bool lateReplies = false; // the links' clock runs ahead: every reply comes after its time-out
    std::string identity = testsupport::SimUnit::kIdentity;
    bool locked = false;
    bool split = false; // a frame cut inside: a USB report always carries its bytes whole
    bool usbTakesId = false; // over USB the editor takes the unit ID its replies carry
};

bool Applies(const Case& c, simlink::Transport t)
{
    return !(c.split && t == simlink::Transport::Usb);
}

End Expected(const Case& c, simlink::Transport t)
{
    return c.usbTakesId && t == simlink::Transport::Usb ? End::Online : c.end;
}

std::vector<Case> Matrix()
{
    std::vector<Case> cases;
    struct Point
    {
        Step step;
        std::uint8_t code;
        int occurrence;
        const char* where;
    };
    const Point points[] = {
        {Step::Chain, 0x10, 1, "from the start"},
        {Step::Chain, 0x13, 1, "at the identity"},
        {Step::Chain, 0x29, 10, "at the tenth preset name"},
        {Step::Chain, 0x27, 30, "at dump block 30"},
        {Step::Store, 0x26, 1, "at the preset name"},
        {Step::Store, 0x21, 1, "at the store command"},
        {Step::PresetFile, 0x5D, 1, "at the begin command"},
        {Step::PresetFile, 0x34, 20, "at the twentieth gain"},
        {Step::PresetFile, 0x0F, 1, "at the end command"},
        {Step::Download, 0x25, 10, "at block 10"},
    };
    for (const Point& p : points) {
        for (const Cut cut : {Cut::Silence, Cut::Drop}) {
            Case c{std::string(cut == Cut::Silence ? "silence " : "dropped connection ") + p.where, p.step, cut,
                   p.code, p.occurrence};
            c.end = End::Offline;
            cases.push_back(c);
        }
    }
    using Faults = testsupport::SimUnit::Faults;
    const std::pair<const char*, Faults> streams[] = {
        {"replies split across reads", {.splitParts = 3}},
        {"two replies merged in one read", {.twice = true}},
        {"split and merged", {.splitParts = 3, .twice = true}},
        {"duplicate replies", {.duplicate = true}},
        {"garbage between frames", {.garbage = {0x55, 0x10, 0x03, 0x7E, 0x10}}},
        {"empty frames between replies", {.zeroLength = true}},
    };
    for (const auto& [name, faults] : streams) {
        for (const Step step : {Step::Chain, Step::Store, Step::PresetFile}) {
            Case c{name, step, Cut::None, 0, 0, faults, End::Online};
            c.split = faults.splitParts > 1;
            cases.push_back(c);
        }
    }
    {
        Case late{"replies delayed past the time-out", Step::Chain, Cut::None, 0, 0, {.delayMs = 30}, End::Online};
        late.lateReplies = true;
        cases.push_back(late);
        late.step = Step::Store;
        cases.push_back(late);
    }
    {
        Case other{"a reply from another unit ID", Step::Chain, Cut::None, 0, 0, {.otherId = 7}, End::Offline};
        other.usbTakesId = true;
        cases.push_back(other);
    }
    {
        Case locked{"a locked unit", Step::Chain};
        locked.locked = true;
        cases.push_back(locked);
        Case wrong{"a wrong identity", Step::Chain};
        wrong.identity = "ZOLKTOLVEN88 V012 DSP";
        wrong.end = End::Offline;
        cases.push_back(wrong);
    }
    return cases;
}

std::vector<Case> CasesOf(simlink::Transport transport, Step step, bool cuts)
{
    std::vector<Case> cases;
    for (const Case& c : Matrix())
        if (c.step == step && (c.cut != Cut::None) == cuts && Applies(c, transport))
            cases.push_back(c);
    return cases;
}

// One run per transport, step and kind of fault (a cut link or a faulty
// stream), each well within a test's time limit on a loaded machine.
using MatrixRun = std::tuple<simlink::Transport, Step, bool>;

std::vector<MatrixRun> MatrixRuns()
{
    std::vector<MatrixRun> runs;
    for (const auto transport : {simlink::Transport::Tcp, simlink::Transport::Serial, simlink::Transport::Usb})
        for (const Step step : {Step::Chain, Step::Store, Step::PresetFile, Step::Download})
            for (const bool cuts : {true, false})
                if (!CasesOf(transport, step, cuts).empty())
                    runs.emplace_back(transport, step, cuts);
    return runs;
}

std::string RunName(const MatrixRun& run)
{
    const char* const steps[] = {"LoadingChain", "Store", "PresetFile", "Download"};
    return std::string(simlink::Name(std::get<0>(run))) + "_" + steps[int(std::get<1>(run))] +
        (std::get<2>(run) ? "_CutLink" : "_FaultyStream");
}

} // namespace

class FaultMatrixTest : public SimUnitFixture, public ::testing::WithParamInterface<MatrixRun>
{
protected:
    void SetUp() override
    {
        SimUnitFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        state = SimUnit::SampleState(3);
        state.password = "1234";
        filedialog::SetAnswer([this](filedialog::Kind, const QString&) { return nextPath; });
        modal::SetDialogAnswer([this](QDialog* dialog) {
            if (dialog == fmInformation) {
                informations.push_back(fmInformation->lbMessage->text());
                // The link goes 300 ms after the box closes: it stays up until
                // the unit has heard the disconnect sent before it.
                if (disconnectsBefore >= 0)
                    waitUntil([&] { return sim->RequestCount(mcs::MCS_DISCONNECT) > disconnectsBefore; });
                return 1;
            }
            if (dialog == window->Dialogs().fmLockPassWord) {
                window->Dialogs().fmLockPassWord->edName->setText(QStringLiteral("1234"));
                window->Dialogs().fmLockPassWord->btnOK->click();
                return modal::kLeaveOpen;
            }
            return dialog == fmNetwork ? modal::kLeaveOpen : 1;
        });
    }
    void TearDown() override
    {
        SimUnitFixture::TearDown();
        filedialog::ClearAnswer();
    }

    QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    std::vector<std::uint8_t> ImageCopy() const { return {Image(), Image() + img::kSize}; }

    // The window answers a 0 ms timer: its event loop is not stuck.
    void ExpectResponsive()
    {
        bool fired = false;
        QTimer::singleShot(0, window.get(), [&] { fired = true; });
        EXPECT_TRUE(waitUntil([&] { return fired; })) << "the window stopped processing events";
    }

    // Edits of matrix levels, each target twice: the later value must win.
    void Edit(int round)
    {
        for (int k = 0; k < 3; ++k) {
            const LChannel output(26 + k);
            window->UnitControl().SendMix(output, k, std::uint16_t(round * 7 + k));
            window->UnitControl().SendMix(output, k, std::uint16_t(round * 11 + k + 1));
            edits[{26 + k, k}] = std::uint16_t(round * 11 + k + 1);
        }
    }
    // What the unit holds of the edited targets, and what it got.
    std::string EditTrace() const
    {
        std::string trace;
        for (const auto& [target, level] : edits)
            trace += std::to_string(target.first) + "/" + std::to_string(target.second) + ": want " +
                     std::to_string(level) + " has " + std::to_string(sim->MixLevel(target.first, target.second)) + "\n";
        for (const auto& r : sim->Requests())
            if (r.frame[5] == 0x65)
                trace += ::testing::PrintToString(r.frame) + "\n";
        trace += Online() ? "online\n" : "offline\n";
        return trace;
    }
    // Where a step stood when it neither ended nor went offline: the window's
    // state and each request the unit heard since the step began.
    std::string StepTrace(std::size_t requestsBefore) const
    {
        std::string trace = std::string(Online() ? "online" : "offline") +
                            (window->HasAnyLink() ? ", a link open" : ", no link") +
                            (window->isEnabled() ? ", enabled" : ", disabled") + ", scan: \"" +
                            fmNetwork->lblScan->text().toStdString() + "\"\n";
        const std::vector<SimUnit::Request> requests = sim->Requests();
        for (std::size_t i = requestsBefore; i < requests.size(); ++i) {
            const SimUnit::Request& r = requests[i];
            char line[64];
            std::snprintf(line, sizeof line, "%.3f s: %02X, %s\n", double(r.atUs) / 1e6,
                          r.frame.size() > 5 ? unsigned(r.frame[5]) : 0u, r.replyBytes > 0 ? "answered" : "unanswered");
            trace += line;
        }
        return trace;
    }
    bool EditsReachedTheUnit() const
    {
        for (const auto& [target, level] : edits)
            if (sim->MixLevel(target.first, target.second) != level)
                return false;
        return true;
    }

    // Files the steps need, saved from a session with the unit.
    void PrepareFiles(Transport transport)
    {
        NewUnit(state);
        StartOver(transport, RealLinks());
        Connect();
        ASSERT_TRUE(waitUntil([&] { return LoadingChainDone(); }));
        nextPath = Path("show.prs");
        window->Find<MenuItem>(QStringLiteral("Save"))->Click();
        // Another image, so that loading it changes what the unit holds.
        window->SetUpdatingControls(true);
        for (int c = 0; c < 8; ++c)
            window->UnitControl().SetGain(LChannel(c), std::uint16_t(100 + 3 * c));
        window->SetUpdatingControls(false);
        nextPath = Path("other.prs");
        window->Find<MenuItem>(QStringLiteral("Save"))->Click();
        otherImage = ImageCopy();
        nextPath = Path("clone.unt");
        window->Find<MenuItem>(QStringLiteral("Upload"))->Click();
        ASSERT_TRUE(waitUntil([&] { return QFile::exists(Path("clone.unt")); }));
        window.reset();
    }

    // The step, started; true once it has ended as it does without faults.
    std::function<bool()> StartStep(Step step)
    {
        switch (step) {
        case Step::Chain:
            Connect();
            return [this] { return LoadingChainDone(); };
        case Step::Store:
            window->StorePreset(4, "Fault         ");
            return [this] {
                return sim->GetState().presets[4].stored && window->Transfer().AckState() == PresetTransfer::kAckNone;
            };
        case Step::PresetFile: {
            const int ends = sim->RequestCount(0x0F);
            nextPath = Path("other.prs");
            window->Find<MenuItem>(QStringLiteral("Open"))->Click();
            return [this, ends] {
                return sim->RequestCount(0x0F) > ends && window->Transfer().FileLoadState() == 0 && !fmProcess->isVisible();
            };
        }
        case Step::Download:
            nextPath = Path("clone.unt");
            window->Find<MenuItem>(QStringLiteral("Download"))->Click();
            return [this] { return sim->GetState().restarts > 0 && !window->HasAnyLink(); };
        }
        return [] { return true; };
    }

    // The request last sent runs into its time-out once; its resend does not,
    // so the late reply and the resend's both arrive.
    void TimeOutOnce(ManualClock& linkClock)
    {
        const auto requests = sim->Requests();
        if (requests.empty() || requests.back().frame == timedOut || !linkClock.HasSleeper())
            return;
        timedOut = requests.back().frame;
        linkClock.AdvanceToNextDeadline();
    }

    bool CutHappened(const Case& c) const
    {
        return c.cut == Cut::None || !(sim->DropPending() || sim->SilencePending());
    }

    static int FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b)
    {
        return int(std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin());
    }

    // A link that is down and nothing half done.
    void ExpectCleanlyOffline()
    {
        EXPECT_FALSE(Online());
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(window->Transfer().AckState(), PresetTransfer::kAckNone);
        EXPECT_EQ(window->Transfer().FileLoadState(), 0);
        EXPECT_FALSE(window->Transfer().IsDownloading());
        EXPECT_FALSE(fmProcess->isVisible());
    }

    // Faults off: the scan connects again and the chain loads the unit.
    void ExpectNextConnectionLoads(Transport transport)
    {
        sim->SetFaults({});
        sim->AnswerAsTolven88();
        if (transport == Transport::Serial) {
            const std::string pty = sim->OpenPty();
            ASSERT_FALSE(pty.empty());
            ports = {{QStringLiteral("ttySIM0"), QString::fromStdString(pty)}};
        }
        if (transport == Transport::Usb) {
            hid->Unplug("sim-hid");
            hid->Plug("sim-hid", sim->Hid());
        }
        // The scan can be started again once the dialog has taken the end of the last attempt.
        ASSERT_TRUE(waitUntil([&] { return fmNetwork->btnOK->isEnabled(); }));
        Connect();
        ASSERT_TRUE(waitUntil([&] { return LoadingChainDone(); })) << "the next connection";
        ExpectImageIsTheUnits(sim->GetState());
    }

    void Run(const Case& c, Transport transport)
    {
        SCOPED_TRACE(c.name + " / " + StepName(c.step) + " / " + simlink::Name(transport));
        SimUnit::State held = state;
        held.locked = c.locked;
        NewUnit(held, c.identity);
        edits.clear();
        ManualClock linkClock;
        TMainOptions options = RealLinks();
        options.linkClock = &linkClock;
        StartOver(transport, std::move(options));
        if (c.step != Step::Chain) {
            Connect();
            ASSERT_TRUE(waitUntil([&] { return LoadingChainDone(); }));
            Edit(1);
            ASSERT_TRUE(waitUntil([&] { return EditsReachedTheUnit(); }));
        }
        const std::vector<std::uint8_t> before = ImageCopy();
        sim->SetFaults(c.faults);
        if (c.cut == Cut::Silence)
            sim->SilenceAt(c.code, c.occurrence);
        else if (c.cut == Cut::Drop)
            sim->DropAt(c.code, c.occurrence);

        const std::size_t requestsBefore = sim->Requests().size();
        const int identitiesBefore = sim->RequestCount(mcs::MCS_GET_IDENTITY);
        const bool wrongIdentity = c.identity != SimUnit::kIdentity;
        disconnectsBefore = wrongIdentity ? sim->RequestCount(mcs::MCS_DISCONNECT) : -1;
        informations.clear();
        const auto done = StartStep(c.step);
        // Offline only counts once the step has reached the unit: before
        // that, the editor has not yet met the fault.
        const auto reached = [&] { return sim->Requests().size() > requestsBefore; };
        const End end = Expected(c, transport);
        // The links' clock moves only once the unit has gone quiet, so that
        // no reply still on its way times out, or all the time when every
        // reply is to come late. Without a cut, a step that ends offline ends
        // on the window's timers (the disconnect after a wrong identity, the
        // check of a foreign sender), and the clock stands: for a wrong
        // identity until the unit has heard the disconnect.
        const auto clockMoves = [&] {
            if (c.cut != Cut::None)
                return CutHappened(c);
            return wrongIdentity && sim->RequestCount(mcs::MCS_DISCONNECT) > disconnectsBefore;
        };
        const bool ended = waitUntil([&] {
            if (end == End::Online && done())
                return true;
            const bool cut = CutHappened(c);
            if (end == End::Offline && cut && reached() && !Online() && !window->HasAnyLink() && window->isEnabled())
                return true;
            if (c.lateReplies)
                TimeOutOnce(linkClock);
            else if (clockMoves())
                linkClock.AdvanceToNextDeadline();
            return false;
        }); // a .prs load with split replies over the pty takes seconds
        EXPECT_TRUE(ended) << "the step neither ended nor went offline\n" << StepTrace(requestsBefore);
        if (wrongIdentity) {
            EXPECT_EQ(sim->RequestCount(mcs::MCS_DISCONNECT) - disconnectsBefore, 1) << "the disconnect, once";
            EXPECT_EQ(informations, std::vector<QString>{QStringLiteral("Unit's Version Error !!")});
        }
        disconnectsBefore = -1;
        if (c.faults.otherId >= 0 && end == End::Offline) {
            EXPECT_EQ(sim->RequestCount(mcs::MCS_GET_IDENTITY), identitiesBefore) << "no identity asked of another unit";
        }
        ExpectResponsive();
        if (c.cut != Cut::None) {
            EXPECT_TRUE(CutHappened(c)) << "the fault never came";
        }

        if (end == End::Online) {
            EXPECT_TRUE(Online());
            if (c.step == Step::Chain)
                ExpectImageIsTheUnits(sim->GetState());
            // Edits while the unit misbehaves reach it as well.
            Edit(2);
            EXPECT_TRUE(waitUntil([&] {
                if (c.lateReplies)
                    TimeOutOnce(linkClock);
                return EditsReachedTheUnit();
            })) << "an edit was lost\n" << EditTrace();
            window.reset(); // before its links' clock
            return;
        }
        ExpectCleanlyOffline();
        // The image it had, whole: for a preset file, that one's or the earlier.
        const std::vector<std::uint8_t> now = ImageCopy();
        const auto same = [&](const std::vector<std::uint8_t>& a) {
            return std::equal(a.begin(), a.begin() + 48, now.begin()) &&
                   std::equal(a.begin() + 50, a.begin() + 3062, now.begin() + 50);
        };
        if (c.step == Step::PresetFile) {
            EXPECT_TRUE(same(before) || same(otherImage)) << "a mixed image";
        } else if (c.step == Step::Chain) {
            // A chain cut short leaves what it had read: each byte the earlier one or the unit's.
            const SimUnit::State unit = sim->GetState();
            int foreign = -1;
            for (int i = 0; i < img::kSize && foreign < 0; ++i)
                if ((i < 48 || i >= 50) && now[std::size_t(i)] != before[std::size_t(i)] &&
                    now[std::size_t(i)] != unit.image[std::size_t(i)])
                    foreign = i;
            EXPECT_EQ(foreign, -1) << "a byte from neither image";
        } else {
            // The store names the preset in the image (its first 14 dump bytes), nothing else.
            EXPECT_TRUE(std::equal(before.begin(), before.begin() + 48, now.begin()) &&
                        std::equal(before.begin() + 64, before.end(), now.begin() + 64))
                << "the image changed at " << FirstDifference(before, now);
        }
        if (c.step != Step::PresetFile && c.step != Step::Download) {
            EXPECT_TRUE(EditsReachedTheUnit()) << "an edit made while the link was up was lost";
        }
        ExpectNextConnectionLoads(transport);
        ExpectResponsive();
        window.reset(); // before its links' clock
    }

    SimUnit::State state;
    QTemporaryDir dir;
    QString nextPath;
    std::vector<std::uint8_t> otherImage;
    ByteVector timedOut;
    std::map<std::pair<int, int>, std::uint16_t> edits;
    // The information boxes shown during a step, and while a wrong identity
    // is met, the disconnects the unit had heard before it (else -1).
    std::vector<QString> informations;
    int disconnectsBefore = -1;
};

TEST_P(FaultMatrixTest, EveryFaultAtEveryPoint)
{
    const auto [transport, step, cuts] = GetParam();
    const std::vector<Case> cases = CasesOf(transport, step, cuts);
    if (step == Step::PresetFile || step == Step::Download) {
        PrepareFiles(transport);
        ASSERT_FALSE(HasFatalFailure());
    }
    for (const Case& c : cases) {
        Run(c, transport);
        window.reset();
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Transports, FaultMatrixTest, ::testing::ValuesIn(MatrixRuns()),
                         [](const auto& info) { return RunName(info.param); });
