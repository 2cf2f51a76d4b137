// The unit sends its gate levels (0x41) whenever it likes, also right before
// it acknowledges a step: the levels are shown, and the step still goes on on
// its own acknowledgement.
#include "LoadingChain.h"
#include "SimUnitFixture.h"

#include "controls/LProgressBar.h"
#include "dialogs/FProcess.h"
#include "dialogs/FStoreName.h"
#include "dialogs/FStorePreset.h"
#include "model/McsCommands.h"
#include "model/PresetTransfer.h"
#include "platform/widgets/FileDialogSeam.h"
#include "platform/widgets/MenuItem.h"

#include <QProgressBar>
#include <QTemporaryDir>

#include <bit>
#include <cmath>
#include <functional>

using testsupport::waitUntil;

namespace {

// -35 dB lights three segments of an input meter, far from either threshold.
constexpr int kLevelDb = -35;
constexpr int kLevelSegments = 3;
constexpr int kInput = 5; // meters "...F"

// The 0x41 payload: every input silent (FF FF FF) but one at the level, as a
// single-precision value without its lowest byte, bits 23-16 first, then
// bits 31-24 and bits 15-8.
ByteVector GateLevels()
{
    ByteVector levels(72, 0xFF);
    const auto bits = std::bit_cast<std::uint32_t>(float(std::pow(10.0, kLevelDb / 20.0)));
    levels[kInput * 3] = std::uint8_t(bits >> 16);
    levels[kInput * 3 + 1] = std::uint8_t(bits >> 24);
    levels[kInput * 3 + 2] = std::uint8_t(bits >> 8);
    return levels;
}

} // namespace

class UnaskedGateLevelsTest : public SimUnitFixture
{
protected:
    void SetUp() override
    {
        SimUnitFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        filedialog::SetAnswer([this](filedialog::Kind, const QString&) { return path; });
    }
    void TearDown() override
    {
        SimUnitFixture::TearDown();
        filedialog::ClearAnswer();
    }

    int Bar(const char* base) const
    {
        return Get<LProgressBar>(QLatin1String(base) + QChar(u'A' + kInput))->Position();
    }

    // A poll after the last request of the code: the step's closing poll.
    bool PolledAfter(std::uint8_t code) const
    {
        const auto requests = sim->Requests();
        for (auto r = requests.rbegin(); r != requests.rend(); ++r) {
            if (r->frame[5] == code)
                return false;
            if (r->frame[5] == mcs::MCS_POLL)
                return true;
        }
        return false;
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(UnaskedGateLevelsTest, GateLevelsBeforeAnAcknowledgementAreShownAndTheStepGoesOn)
{
    struct Case
    {
        const char* name;
        ByteVector codes; // the unit's answers to these come right after its gate levels
        std::function<void()> start;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"recall U02", {mcs::MCS_RECALL_PRESET},
         [this] {
             window->Find<BmpButton>(QStringLiteral("bRecall"))->Click();
             window->Dialogs().fmRecallPreset->SelectRow(2);
             window->Dialogs().fmStoreName->btnOK->click();
         },
         [this] {
             return loadingchain::IndexedRequests(*sim, {mcs::MCS_GET_PARAM_BLOCK}) ==
                        loadingchain::EachOnce(mcs::MCS_GET_PARAM_BLOCK, loadingchain::kBlocks) &&
                    PolledAfter(mcs::MCS_GET_PARAM_BLOCK) && !fmProcess->isVisible();
         }},
        {"store U05", {mcs::MCS_PRESETNAME, mcs::MCS_STORE_PRESET},
         [this] {
             window->Find<BmpButton>(QStringLiteral("bStore"))->Click();
             window->Dialogs().fmStorePreset->SelectRow(4);
             window->Dialogs().fmStoreName->edName->setText(QStringLiteral("Choir"));
             window->Dialogs().fmStoreName->btnOK->click();
         },
         [this] {
             return sim->RequestCount(mcs::MCS_STORE_PRESET) == 1 && PolledAfter(mcs::MCS_STORE_PRESET) &&
                    sim->GetState().presets[4].stored &&
                    window->Transfer().AckState() == PresetTransfer::kAckNone && !fmProcess->isVisible();
         }},
        {"factory reset", {mcs::MCS_FACTORY_RESET}, [this] { window->Transfer().StartFactoryDefault(); },
         [this] {
             return sim->RequestCount(mcs::MCS_MCU_RESET) == 1 && sim->GetState().factoryResets == 1 &&
                    !window->HasAnyLink() && !Online();
         }},
        {"preset file", {mcs::MCS_LOAD_BEGIN, mcs::MCS_GAIN},
         [this] { window->Find<MenuItem>(QStringLiteral("Open"))->Click(); },
         [this] {
             return sim->RequestCount(mcs::MCS_LOAD_END) == 1 && window->Transfer().FileLoadState() == 0 &&
                    !fmProcess->isVisible() &&
                    fmProcess->ProgressBar->value() == fmProcess->ProgressBar->maximum();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimUnit::State held = SimUnit::SampleState(4);
        held.gateLevels = GateLevels();
        NewUnit(held);
        TMainOptions options = RealLinks();
        options.linkClock = &standingClock; // no time-out or resend ends a wait
        StartOver(Transport::Tcp, std::move(options));
        Connect();
        ASSERT_TRUE(waitUntil([&] { return LoadingChainDone(); }));
        path = dir.filePath(QStringLiteral("show.prs"));
        window->Find<MenuItem>(QStringLiteral("Save"))->Click();
        // Only the gate levels may light the meter until the test polls again.
        window->tmInLevelDet->stop();
        window->tmInLevelDet->setInterval(24 * 3600 * 1000);
        EXPECT_EQ(Bar("pbLevelGateIn"), 0);

        SimUnit::Faults faults;
        faults.gateLevelsBefore = c.codes;
        sim->SetFaults(faults);
        sim->ClearRequests();
        answerWith = modal::kLeaveOpen;
        c.start();
        EXPECT_TRUE(waitUntil(c.done)) << "the step stalled";
        for (const std::uint8_t code : c.codes)
            EXPECT_GE(sim->RequestCount(code), 1) << int(code);
        if (!Online())
            continue; // the factory reset ends offline, its meters dark

        const int gate = Bar("pbLevelGateIn");
        EXPECT_EQ(gate, kLevelSegments);
        // The unit's input levels (0x42) at the same level light the same segments.
        sim->SetFaults({});
        SimUnit::State now = sim->GetState();
        now.inputLevels[kInput] = std::uint8_t(std::int8_t(kLevelDb));
        sim->SetState(now);
        window->tmInLevelDet->setInterval(200);
        window->tmInLevelDet->start();
        EXPECT_TRUE(waitUntil([&] { return Bar("pbLevelBackupIn") == gate; }));
        EXPECT_EQ(Bar("pbLevelGateIn"), gate);
    }
}
