// A unit that answers the handshake but never the identity: the scan gives
// up, the user goes on in Demo, and the editor works offline in full.
#include "ImageControls.h"
#include "SimUnitFixture.h"

#include "dialogs/FCopy.h"
#include "dialogs/FProcess.h"
#include "dialogs/FStoreName.h"
#include "dialogs/FStorePreset.h"
#include "model/McsCommands.h"
#include "model/PresetTransfer.h"
#include "platform/UpdatingControls.h"
#include "platform/widgets/FileDialogSeam.h"
#include "platform/widgets/MenuItem.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using testsupport::waitUntil;

using imagecontrols::CopiedSettings;

class HalfAnsweredAttemptTest : public SimUnitFixture
{
protected:
    void SetUp() override
    {
        SimUnitFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        // Every file dialog answers with `path`, which the test sets before Save and Open.
        filedialog::SetAnswer([this](filedialog::Kind, const QString&) { return path; });
        // Each modal is logged with its time. The Copy dialog is answered by its in-channel copy
        // button, the information box is accepted, and every other dialog stays open.
        modal::SetDialogAnswer([this](QDialog* dialog) {
            shows.push_back({dialog->objectName(), QString(), 0, clock.elapsed()});
            if (auto* copy = qobject_cast<TfmCopy*>(dialog)) {
                QTest::mouseClick(copy->bnInChCopy, Qt::LeftButton); // In1 => In2, its first choice
                return 1;
            }
            return dialog == fmInformation ? 1 : modal::kLeaveOpen;
        });
    }
    void TearDown() override
    {
        SimUnitFixture::TearDown();
        filedialog::ClearAnswer();
    }

    // Nothing waits for the unit: no progress window, now or on its timer.
    void ExpectNothingPending(const char* what)
    {
        SCOPED_TRACE(what);
        // The timer that would show the progress window must not be running either.
        EXPECT_FALSE(window->tmProcessShow->isActive());
        EXPECT_FALSE(fmProcess->isVisible());
        EXPECT_EQ(window->Transfer().AckState(), PresetTransfer::kAckNone);
        EXPECT_EQ(window->Transfer().FileLoadState(), 0);
        // Since `shows` is cleared before the offline steps, this proves no progress window
        // appeared at any point, not just now.
        EXPECT_TRUE(std::none_of(shows.begin(), shows.end(),
                                 [](const ModalShow& s) { return s.dialog == fmProcess->objectName(); }));
    }

    const std::uint8_t* Image() const { return window->UnitControl().Image().Data(); }

    QTemporaryDir dir;
    QString path;
};

TEST_F(HalfAnsweredAttemptTest, AfterTheScanGivesUpTheEditorIsOfflineInFull)
{
    NewUnit(SimUnit::SampleState(6));
    SimUnit::Faults faults;
    // The unit ignores identity requests, so only the handshake is answered.
    faults.unheeded = {mcs::MCS_GET_IDENTITY};
    sim->SetFaults(faults);
    TMainOptions options = RealLinks();
    options.linkClock = &standingClock; // the identity request waits for ever
    StartOver(Transport::Tcp, std::move(options));
    // No serial ports are listed, so the scan tries only the TCP link.
    ASSERT_TRUE(ports.isEmpty());
    Connect();
    ASSERT_TRUE(waitUntil([&] { return sim->RequestCount(mcs::MCS_GET_IDENTITY) == 1; }));
    ASSERT_TRUE(window->IsLinkUp()) << "the handshake was answered";

    fmNetwork->tmWatchDog->start(1); // the attempt's watchdog ends it now
    // The scan's Exit button is enabled only once the attempt has ended.
    ASSERT_TRUE(waitUntil([&] { return fmNetwork->btnExit->isEnabled(); }));
    EXPECT_EQ(fmNetwork->lblScan->text(), QStringLiteral("No Device found."));
    EXPECT_FALSE(window->HasAnyLink());
    QTest::mouseClick(fmNetwork->btnExit, Qt::LeftButton); // Demo
    EXPECT_FALSE(fmNetwork->isVisible());
    EXPECT_FALSE(window->IsLinkUp());
    EXPECT_FALSE(window->IsHandshaking());
    EXPECT_FALSE(Online());

    // An image of its own, so that a copy and a file show.
    {
        // Crafting under the guard keeps the fill from sending. The controls are shown from the
        // image afterwards.
        UpdatingGuard fill(window->FUpdatingControls);
        imagecontrols::Craft(window->UnitControl(), 1);
    }
    window->ShowUnitImage();
    // Requests and shows are cleared so the checks below cover only the offline steps.
    sim->ClearRequests();
    shows.clear();

    window->Find<BmpButton>(QStringLiteral("bStore"))->Click();
    window->Dialogs().fmStorePreset->SelectRow(4);
    window->Dialogs().fmStoreName->edName->setText(QStringLiteral("Choir"));
    window->Dialogs().fmStoreName->btnOK->click();
    ExpectNothingPending("store U05");

    window->Find<BmpButton>(QStringLiteral("bRecall"))->Click();
    window->Dialogs().fmRecallPreset->SelectRow(2);
    window->Dialogs().fmStoreName->btnOK->click();
    ExpectNothingPending("recall U02");

    const ByteVector in1 = CopiedSettings(Image(), 0);
    // Channel 1 must differ from channel 0 before the copy, or the copy's effect could not be
    // seen.
    ASSERT_NE(CopiedSettings(Image(), 1), in1);
    Get<MenuItem>(QStringLiteral("Copy"))->Click();
    EXPECT_EQ(CopiedSettings(Image(), 1), in1) << "the copy lands in the image";
    ExpectNothingPending("copy");

    // The path must be set before Save, because the file dialog answer reads it.
    path = dir.filePath(QStringLiteral("offline.prs"));
    window->Find<MenuItem>(QStringLiteral("Save"))->Click();
    const LUnitImage saved = window->UnitControl().Image();
    {
        UpdatingGuard fill(window->FUpdatingControls);
        // Variant 2 replaces the saved image, so that Open has something visible to restore.
        imagecontrols::Craft(window->UnitControl(), 2);
    }
    window->ShowUnitImage();
    ASSERT_FALSE(window->UnitControl().Image() == saved);
    window->Find<MenuItem>(QStringLiteral("Open"))->Click();
    // The file's pause ends on its own timer.
    EXPECT_TRUE(waitUntil([&] { return std::equal(saved.Data() + 50, saved.Data() + img::kSize, Image() + 50); }))
        << "the file is loaded";
    ExpectNothingPending("preset file");

    // Nothing the user did offline reached the unit.
    EXPECT_TRUE(sim->Requests().empty()) << "the unit heard nothing";
}
