// The menu and the preset buttons end to end against the simulated unit over
// loopback TCP: store into U05, recall F00, a preset file saved and opened
// through the File menu, a unit file uploaded, the factory default and the
// reconnection, with the unit's state checked after each step.
#include "BusFixture.h"

#include "dialogs/FFactory.h"
#include "dialogs/FProcess.h"
#include "dialogs/FStoreName.h"
#include "dialogs/FStorePreset.h"
#include "model/PresetFiles.h"
#include "model/PresetTransfer.h"
#include "platform/widgets/FileDialogSeam.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

using testsupport::SimUnit;
using testsupport::waitUntil;

namespace {
constexpr int kNameAt = 50;
constexpr int kDumpAt = 48;
constexpr int kAfterName = 64;

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class MenuEndToEndTest : public BusFixture
{
protected:
    void SetUp() override
    {
        BusFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        sim.AnswerAsTolven88();
        sim.SetState(SimUnit::SampleState(1));
        sim.SetFactoryImage(SimUnit::SampleState(9).image);
        filedialog::SetAnswer([this](filedialog::Kind, const QString&) { return nextPath; });
        modal::SetDialogAnswer([this](QDialog* dialog) {
            shows.push_back({dialog->objectName(), QString(), 0, 0});
            if (dialog == window->Dialogs().fmFactory) {
                window->Dialogs().fmFactory->btnOKClick();
                return modal::kLeaveOpen;
            }
            // The lists stay open for the row to be chosen; scan and progress close themselves.
            return modal::kLeaveOpen;
        });
    }
    void TearDown() override
    {
        BusFixture::TearDown();
        filedialog::ClearAnswer();
    }

    void Connect()
    {
        window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        ASSERT_TRUE(waitUntil([&] { return Online() && window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled(); }));
    }

    const std::uint8_t* Image() { return window->UnitControl().Image().Data(); }
    // The editor's image holds the unit's from the preset name on.
    bool ImageIsTheUnits()
    {
        const auto unitImage = sim.GetState().image;
        return std::equal(unitImage.begin() + kNameAt, unitImage.end(), Image() + kNameAt);
    }
    QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    SimUnit sim;
    QTemporaryDir dir;
    QString nextPath;
};

TEST_F(MenuEndToEndTest, StoreRecallFilesFactoryDefaultAndReconnectOverTcp)
{
    ASSERT_TRUE(sim.ListenTcp(0));
    TMainOptions options = Options();
    options.linkFactory = nullptr;
    options.loadPauseMs = 1;
    options.uploadSaveMs = 1;
    options.net.tcpPort = sim.TcpPort();
    Start(std::move(options));
    window->SetUnitIp({127, 0, 0, 1});
    Connect();
    ASSERT_TRUE(ImageIsTheUnits());
    const auto sample = sim.GetState().image;
    const QString folder = QDir::currentPath();

    // A preset file of the unit's settings, through File / Save.
    nextPath = Path("sample.prs");
    window->Find<MenuItem>(QStringLiteral("Save"))->Click();
    const QByteArray file = ReadAll(Path("sample.prs"));
    ASSERT_EQ(file.size(), presetfile::kPresetFileSize);
    EXPECT_TRUE(file.startsWith(presetfile::kHeader));
    EXPECT_EQ(QDir::currentPath(), folder);

    // Store into U05 with the Store button.
    Button(QStringLiteral("bStore"))->Click();
    TfmStorePreset* store = window->Dialogs().fmStorePreset;
    ASSERT_TRUE(store->isVisible());
    store->SelectRow(4);
    window->Dialogs().fmStoreName->edName->setText(QStringLiteral("Choir"));
    window->Dialogs().fmStoreName->btnOK->click();
    ASSERT_TRUE(waitUntil([&] {
        return sim.GetState().presets[4].stored && window->Transfer().AckState() == PresetTransfer::kAckNone;
    }));
    store->reject();
    {
        const SimUnit::State unit = sim.GetState();
        const auto& slot = unit.presets[4].dump;
        EXPECT_TRUE(std::equal(slot.begin() + (kAfterName - kDumpAt), slot.end(), sample.begin() + kAfterName))
            << "U05 holds the live settings";
        EXPECT_EQ(std::string(unit.image.begin() + kNameAt, unit.image.begin() + kNameAt + 5), "Choir");
        EXPECT_EQ(window->Find<QLabel>(QStringLiteral("lbPstNum"))->text(), QStringLiteral("U05"));
    }

    // Recall F00 with the Recall button: the unit and the editor hold the factory preset.
    Button(QStringLiteral("bRecall"))->Click();
    window->Dialogs().fmRecallPreset->SelectRow(0);
    window->Dialogs().fmStoreName->btnOK->click();
    ASSERT_TRUE(waitUntil([&] { return sim.RequestCount(0x20) == 1 && window->Transfer().AckState() == PresetTransfer::kAckNone
                                       && !fmProcess->isVisible(); }));
    window->Dialogs().fmRecallPreset->reject();
    {
        const SimUnit::State unit = sim.GetState();
        const auto factory = SimUnit::SampleState(9).image;
        EXPECT_EQ(unit.presetNumber, 0);
        EXPECT_TRUE(std::equal(factory.begin() + kNameAt, factory.end(), unit.image.begin() + kNameAt));
        EXPECT_TRUE(ImageIsTheUnits());
        EXPECT_EQ(window->Find<QLabel>(QStringLiteral("lbPstNum"))->text(), QStringLiteral("F00"));
    }

    // File / Open sends the saved settings back: the unit's matrix follows.
    sim.ClearRequests();
    nextPath = Path("sample.prs");
    window->Find<MenuItem>(QStringLiteral("Open"))->Click();
    ASSERT_TRUE(waitUntil([&] { return sim.RequestCount(0x0F) == 1 && window->Transfer().FileLoadState() == 0; }));
    EXPECT_TRUE(std::equal(sample.begin() + kAfterName, sample.begin() + 3062, Image() + kAfterName))
        << "the editor shows the file";
    for (int channel = 26; channel < 42; ++channel)
        EXPECT_EQ(sim.MatrixMask(channel), window->UnitControl().GetMatrix(channel)) << channel;
    EXPECT_FALSE(window->FUpdatingControls.IsSet());

    // File / Upload writes the unit file from a timer; the working folder stays.
    nextPath = Path("unit.unt");
    window->Find<MenuItem>(QStringLiteral("Upload"))->Click();
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(Path("unit.unt")); }));
    EXPECT_EQ(sim.RequestCount(0x24), 3) << "U02, U05 and U07";
    EXPECT_EQ(QDir::currentPath(), folder);
    ASSERT_TRUE(waitUntil([&] { return window->tmInLevelDet->isActive(); })) << "the meters start again";

    // File / Factory Default, confirmed: the unit resets, restarts, and the editor goes offline.
    shows.clear();
    sim.ClearRequests();
    window->Find<MenuItem>(QStringLiteral("FactoryDefault"))->Click();
    ASSERT_FALSE(shows.empty());
    EXPECT_EQ(shows[0].dialog, QStringLiteral("fmFactory"));
    ASSERT_TRUE(waitUntil([&] { return sim.GetState().restarts == 1; }));
    ASSERT_TRUE(waitUntil([&] { return !window->HasAnyLink() && !Online(); }));
    {
        const SimUnit::State unit = sim.GetState();
        EXPECT_EQ(unit.factoryResets, 1);
        EXPECT_FALSE(unit.presets[4].stored);
        EXPECT_EQ(sim.RequestCount(0x23), 1);
    }

    // Reconnect once the scan dialog has reported the broken link: the editor
    // reads the factory state.
    ASSERT_TRUE(waitUntil([&] { return fmNetwork->btnOK->isEnabled(); }));
    Connect();
    EXPECT_TRUE(ImageIsTheUnits());
    const auto factory = SimUnit::SampleState(9).image;
    EXPECT_TRUE(std::equal(factory.begin() + kAfterName, factory.end(), Image() + kAfterName));
    EXPECT_FALSE(window->Dialogs().fmRecallPreset->PresetName(5).startsWith("Choir")) << "the unit forgot U05";
}
