/*
 * Builds and wires the main window, the hub that every page role holds a reference to. The
 * constructor creates the role objects first. It then makes the timers, builds the controls from
 * the layout tables with the roles' handlers bound, and creates the meters. FormCreate, the
 * transfer and USB parts, the other forms and the preset dialogs follow; later steps rely on what
 * earlier ones made. Most remaining methods forward to a role, or open a dialog held in FForms
 * after checking that the entry is not null. The destructor stops the HID reader and the links and
 * deletes the sockets before the members go.
 */
#include "mainwindow/FMain.h"

#include "dialogs/FAbout.h"
#include "dialogs/FHidData.h"
#include "dialogs/FIdSelect.h"
#include "dialogs/FInformation.h"
#include "dialogs/FLockPassWord.h"
#include "dialogs/FMemo.h"
#include "dialogs/FNetWorkScan.h"
#include "dialogs/FNetworkSetup.h"
#include "dialogs/FProcess.h"
#include "dialogs/FStorePreset.h"
#include "controls/curve/Plot.h"
#include "mainwindow/MainConstants.h"
#include "mainwindow/MainPages.h"
#include "mainwindow/ChannelEditor.h"
#include "mainwindow/CurveViews.h"
#include "mainwindow/GainStrips.h"
#include "mainwindow/LinkGroups.h"
#include "mainwindow/MicStrips.h"
#include "mainwindow/LinkMaster.h"
#include "mainwindow/PageSwitch.h"
#include "mainwindow/TransferCurves.h"
#include "mainwindow/CutFilterEdits.h"
#include "mainwindow/DynamicsEdits.h"
#include "mainwindow/DynamicsTyping.h"
#include "mainwindow/EqBandEditing.h"
#include "mainwindow/PlotEditing.h"
#include "mainwindow/UnitImageView.h"
#include "mainwindow/UnitDialogs.h"
#include "mainwindow/MainUsb.h"
#include "mainwindow/AuxBus.h"
#include "mainwindow/DantePage.h"
#include "mainwindow/EffectBus.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainForwarders.h"
#include "mainwindow/meters/MainMeters.h"
#include "mainwindow/meters/MetersHost.h"
#include "model/Lunitcontrol.h"
#include "model/McsCommands.h"
#include "model/PresetTransfer.h"
#include "platform/HidController.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/FormPosition.h"
#include "platform/widgets/ModalSeam.h"
#include "mainwindow/matrix/MatrixPage.h"
#include "mainwindow/LanguageCaptions.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/layout/LayoutBuilder.h"
#include "mainwindow/layout/PageDetails.h"
#include "mainwindow/layout/WindowLayout.h"
#include "mainwindow/DelayEditor.h"
#include "resources/LanguageTable.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

// Global pointer to the main window. It is set at the start of the constructor and cleared by the
// destructor only while it still points here.
TfmMain* fmMain = nullptr;

namespace {

// Returns a stopped timer with the given name, interval in milliseconds and shot mode, parented to
// owner so it is deleted with it.
QTimer* MakeTimer(QObject* owner, const char* name, int interval, bool singleShot)
{
    auto* timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    timer->setSingleShot(singleShot);
    return timer;
}
// Space kept under the bottom bar.
constexpr int kContentMargin = 6;
} // namespace

TfmMain::TfmMain(QWidget* parent, TMainOptions options)
    : QMainWindow(parent)
    , FOptions(std::move(options))
{
    // Form creation stores the pointer before the form is built.
    fmMain = this;
    setObjectName(QStringLiteral("fmMain"));
    // The roles come first: each takes the hub by reference, CreateControls below calls their
    // Connect methods, and the timer slots call into them.
    FPages = std::make_unique<MainPages>(*this);
    FPageSwitch = std::make_unique<PageSwitch>(*this);
    FCurves = std::make_unique<CurveViews>(*this);
    FEditor = std::make_unique<ChannelEditor>(*this);
    FDelays = std::make_unique<DelayEditor>(*this);
    FUnitImage = std::make_unique<UnitImageView>(*this);
    FDynamics = std::make_unique<TransferCurves>(*this);
    FGroups = std::make_unique<LinkGroups>(*this);
    FGains = std::make_unique<GainStrips>(*this);
    FMics = std::make_unique<MicStrips>(*this);
    FCutFilters = std::make_unique<CutFilterEdits>(*this);
    FDynamicsEdits = std::make_unique<DynamicsEdits>(*this);
    FDynamicsTyping = std::make_unique<DynamicsTyping>(*this);
    FEqBands = std::make_unique<EqBandEditing>(*this);
    FPlotMouse = std::make_unique<PlotEditing>(*this);
    FUsb = std::make_unique<MainUsb>(*this);
    FLink = std::make_unique<MainLink>(*this);
    FFiles = std::make_unique<MainFiles>(*this);
    FNetwork = std::make_unique<MainNetwork>(*this);
    FScan = std::make_unique<MainScan>(*this);
    FSetup = std::make_unique<MainSetup>(*this);
    FTraffic = std::make_unique<MainTraffic>(*this);
    FUnitDialogs = std::make_unique<UnitDialogs>(*this);
    FCommands = std::make_unique<MainCommands>(*this);
    FForwarders = std::make_unique<MainForwarders>(*this);
    FAuxBus = std::make_unique<AuxBus>(*this);
    FEffectBus = std::make_unique<EffectBus>(*this);
    FDantePage = std::make_unique<DantePage>(*this);

    // The layout: timers (disabled) and controls.
    tmStartConnect = MakeTimer(this, "tmStartConnect", 300, true);
    // Single-shot timers fire once per start; tmInLevelDet and tmMipsFlash repeat. Of these
    // timers, only tmStartConnect, tmDisconnect, tmComScan, tmLockPrompt and tmInLevelDet get
    // their timeout bound here, while tmEqCurve is bound by the EQ role inside CreateControls.
    tmDisconnect = MakeTimer(this, "tmDisconnect", 300, true);
    tmComScan = MakeTimer(this, "tmComScan", 1, true);
    tmLockPrompt = MakeTimer(this, "tmLockPrompt", 100, true);
    tmInLevelDet = MakeTimer(this, "tmInLevelDet", 200, false);
    tmMipsFlash = MakeTimer(this, "tmMipsFlash", 300, false);
    tmEqCurve = MakeTimer(this, "tmEqCurve", 1, true);
    tmMouseEqCurve = MakeTimer(this, "tmMouseEqCurve", 1, true);
    connect(tmStartConnect, &QTimer::timeout, this, GuardedSlot([this] { tmStartConnectTimer(); }));
    connect(tmDisconnect, &QTimer::timeout, this, GuardedSlot([this] { FLink->tmDisconnectTimer(); }));
    connect(tmComScan, &QTimer::timeout, this, GuardedSlot([this] { FLink->tmComScanTimer(); }));
    connect(tmLockPrompt, &QTimer::timeout, this, GuardedSlot([this] { FLink->tmLockPromptTimer(); }));
    connect(tmInLevelDet, &QTimer::timeout, this, GuardedSlot([this] { tmInLevelDetTimer(); }));
    // Must follow the timers, because connecting the EQ role binds tmEqCurve.
    CreateControls();
    CreateMeters();

    FormCreate();

    CreateTransfer();
    FUsb->Create();

    // The other forms, each once, after the main window and in their order.
    FForms = CreateForms(*this, this, FOptions.formCreated);
    CreatePresetDialogs();

    // Relies on the NetworkSetup item that the menu built in CreateControls holds.
    Find<MenuItem>(QStringLiteral("NetworkSetup"))->setVisible(true);
}

TfmMain::~TfmMain()
{
    // The HID reader and the links first: their threads may still hand work
    // to this window.
    delete HidCtl;
    HidCtl = nullptr;
    CloseLinks();
    // The sockets' handlers belong to the network role, which goes with the
    // hub's members, before the QObject children would.
    delete ClientSocket;
    ClientSocket = nullptr;
    delete IdUDPServer;
    IdUDPServer = nullptr;
    FPresetNames.reset();
    // Cleared only when the global still names this window, so a pointer set by another main
    // window is kept.
    if (fmMain == this)
        fmMain = nullptr;
}

void TfmMain::tmStartConnectTimer()
{
    // Stopped before the link action runs, so it runs once per start.
    tmStartConnect->stop();
    rzbMenuLinkClick();
}

void TfmMain::SetProgramCaption()
{
    // The caption is the program title and the version text joined by a space.
    setWindowTitle(QStringLiteral("%1 %2").arg(QLatin1String(mainconst::kProgramTitle), QLatin1String(mainconst::kVersionText)));
}

QString TfmMain::GetLanguageText(const QString& key) const
{
    return language::Text(FLanguage, key);
}

void TfmMain::CreateControls()
{
    SetFormPosition(this, TPosition::poScreenCenter);
    // Menu items the builder refuses are only logged, and building goes on.
    for (const QString& refused : mainmenu::Build(*menuBar(), FControls, FLanguage))
        qWarning("menu: %s refused", qPrintable(refused));

    // Below the design size the content keeps its size and the window scrolls.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("sbMain"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(false);
    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("plMain"));
    scroller->setWidget(central);
    setCentralWidget(scroller);
    // Every control of the window comes from the layout tables.
    for (const QString& fault : BuildMainWindowControls(central, FControls))
        qWarning("layout: %s", qPrintable(fault));
    layout::ApplyPageDetails(FControls);
    // The plots set up below draw once, when their page is first painted.
    PlotBatch quiet(FCurves->AllPlotControls());
    // The client area the design size leaves under the menu holds everything
    // down to the bottom bar; below it the window scrolls.
    if (auto* bottom = Find<QWidget>(QStringLiteral("rzgPreset")))
        FContentMinimum = QSize(mainconst::kDesignWidth, bottom->geometry().bottom() + 1 + kContentMargin);
    central->resize(FContentMinimum);

    // The layout and the matrix below both get FExtraHeight and FDanteEnabled.
    FLayout = std::make_unique<WindowLayout>(FControls, FExtraHeight, FDanteEnabled);
    FLayout->AttachScrollArea(scroller, FContentMinimum);
    FCaptions = std::make_unique<LanguageCaptions>(*this, FControls);
    FCaptions->ConnectMenu();
    FDelays->Connect();
    // Shows the delay lines of outputs 26-33, but only once CreateForms has set fmLinkSel; a call
    // before then does nothing.
    FLayout->showDelayLines = [this] {
        if (FForms.fmLinkSel != nullptr)
            for (int c = 26; c < 34; ++c)
                FEditor->ShowDelayLine(c);
    };

    // Every name used here is in the layout tables (the census checks them).
    Find<BmpButton>(QStringLiteral("rzbMenuLink"))->OnClick = [this](QObject*) {
        Guarded([this] { FLink->rzbMenuLinkClick(); });
    };
    Find<BmpButton>(QStringLiteral("sbIpScan"))->OnClick = [this](QObject*) {
        Guarded([this] { FNetwork->sbIpScanClick(); });
    };
    auto* addresses = Find<QComboBox>(QStringLiteral("rzcIpAddress"));
    // Lets eventFilter swallow wheel turns over the list.
    addresses->installEventFilter(this);
    // Qt emits activated only for a choice made by the user, not when the list is changed from
    // code.
    connect(addresses, &QComboBox::activated, this, GuardedSlot([this] { FNetwork->rzcIpAddressChange(); }));
    FPages->ConnectPageButtons();
    FPageSwitch->ConnectControls();
    FCurves->ConnectControls();
    FGroups->Connect();
    FGains->Connect();
    FMics->Connect();
    FCutFilters->ConnectControls();
    FDynamicsEdits->ConnectControls();
    FDynamicsTyping->ConnectControls();
    FEqBands->ConnectControls();
    FPlotMouse->ConnectControls();
    // The matrix reaches the unit control, the clear dialog and the texts through lambdas that
    // read FUnitControl and FForms when called, not when this line runs.
    FMatrix = std::make_unique<MatrixPage>(MatrixPageHost{
        FControls, FUpdatingControls, FDanteEnabled, FExtraHeight, [this]() -> LUnitControl& { return *FUnitControl; },
        [this] { modal::ShowModal(FForms.fmMatrixClear); }, [this](const QString& text) { ShowMessageBox(text, false); },
        [this](const QString& key) { return GetLanguageText(key); }});
    FMatrix->Connect();
    FAuxBus->Connect();
    FEffectBus->Connect();
    FDantePage->Connect();
    ConnectMenuCommands();
    FUnitDialogs->Connect();
}

void TfmMain::ConnectMenuCommands()
{
    // Binds a menu item by name to a handler run inside Guarded; a name that is not found is
    // skipped.
    auto on = [this](const char* name, std::function<void()> handler) {
        if (auto* item = Find<MenuItem>(QLatin1String(name)))
            item->OnClick = [handler](QObject*) { Guarded(handler); };
    };
    on("Open", [this] { FFiles->OpenClick(); });
    on("Save", [this] { FFiles->SaveClick(); });
    on("Upload", [this] { FFiles->UploadClick(); });
    on("Download", [this] { FFiles->DownloadClick(); });
    on("LockSetup", [this] { FFiles->LockSetupClick(); });
    on("Exit", [this] { ExitClick(); });
    on("Connected", [this] { ConnectedClick(); });
    on("NetworkSetup", [this] { FSetup->NetworkSetupClick(); });
    on("SettingID", [this] { FSetup->SettingIDClick(); });
    on("HidData", [this] { HidDataClick(); });
    on("MemoShow", [this] { MemoShowClick(); });
    on("About", [this] { AboutClick(); });
    FCommands->Connect();
    // Does the same for bitmap buttons.
    auto button = [this](const char* name, std::function<void()> handler) {
        if (auto* b = Find<BmpButton>(QLatin1String(name)))
            b->OnClick = [handler](QObject*) { Guarded(handler); };
    };
    button("bStore", [this] { FFiles->StorePresetClick(); });
    button("bRecall", [this] { FFiles->RecallPresetClick(); });
}

void TfmMain::ExitClick()
{
    TfmExit* quit = FForms.fmExit;
    if (quit == nullptr)
        return;
    // The close box may have left it up without waiting: it comes back to
    // the front as a modal dialog, which a show over the visible one would
    // not make it.
    if (quit->isVisible() && !quit->isModal())
        quit->hide();
    modal::ShowModal(quit);
}

void TfmMain::ConnectedClick()
{
    // Clicks the link button from code, so the menu item and the button lead to the same action.
    Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
}

// Turning the wheel over the address list changes nothing.
bool TfmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Only wheel events on the address list are accepted and stopped; every other event goes on to
    // the base filter.
    if (event->type() == QEvent::Wheel && watched == Find<QComboBox>(QStringLiteral("rzcIpAddress"))) {
        event->accept();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfmMain::RefreshMatrixButtons(int column)
{
    FMatrix->RefreshMatrixButtons(column);
}

void TfmMain::ShowUnitImage()
{
    FUnitImage->ShowUnitImage();
}

int TfmMain::MasterOf(int channel) const
{
    // Without a unit control, each channel is its own master.
    return FUnitControl ? LinkMaster(*FUnitControl, channel) : channel;
}

void TfmMain::MarkOverviewCurveDirty(int channel)
{
    // Bit (channel AND 31): outputs 26-33 use bits 26-31, 0 and 1.
    const std::uint32_t bit = 1u << (unsigned(channel) & 31u);
    // Inputs 0-15 mark their bit in the compare masks of all 16 input pages and in
    // FOverviewMaskIn; outputs 26-33 do the same for the eight output pages and FOverviewMaskOut.
    // Example: channel 33 gives bit 1 (33 & 31). Buses and any other channel mark nothing.
    if (channel >= 0 && channel < 16) {
        for (int page = 0; page < 16; ++page)
            FCompareMask[std::size_t(page)] |= bit;
        FOverviewMaskIn |= bit;
    } else if (channel >= 26 && channel < 34) {
        for (int page = 26; page < 34; ++page)
            FCompareMask[std::size_t(page)] |= bit;
        FOverviewMaskOut |= bit;
    }
}

void TfmMain::HidDataClick()
{
    TfmHidData* traffic = FForms.fmHidData;
    if (traffic == nullptr)
        return;
    // Shown without blocking, and raised so it comes to the front if it is already open.
    traffic->show();
    traffic->raise();
}

void TfmMain::MemoShowClick()
{
    // Shown without blocking, unlike the About dialog below, which is modal.
    if (FForms.fmMemo != nullptr)
        FForms.fmMemo->show();
}

void TfmMain::AboutClick()
{
    if (FForms.fmAbout != nullptr)
        modal::ShowModal(FForms.fmAbout);
}

void TfmMain::SetMenuCaption(int master, int member)
{
    // The link-group methods from here down only forward to the LinkGroups role.
    FGroups->SetMenuCaption(master, member);
}

void TfmMain::ApplyChannelName(int channel, const QByteArray& name8)
{
    FGroups->ApplyChannelName(channel, name8);
}

void TfmMain::ShowLinkGroups(int channel, bool visible)
{
    FGroups->ShowLinkGroups(channel, visible);
}

void TfmMain::CopyChannelSettings(int source, int destination, bool refresh)
{
    FGroups->CopyChannelSettings(source, destination, refresh);
}

void TfmMain::ReloadAfterLinkChange()
{
    FGroups->ReloadAfterLinkChange();
}
