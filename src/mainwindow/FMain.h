#pragma once

#include "dialogs/Forms.h"
#include "dialogs/PresetDialogHost.h"
#include "mainwindow/LanguageHost.h"
#include "mainwindow/MainFiles.h"
#include "mainwindow/MainLink.h"
#include "mainwindow/MainLinkAuxDialogs.h"
#include "mainwindow/MainNetwork.h"
#include "mainwindow/MainPages.h"
#include "mainwindow/MainScan.h"
#include "mainwindow/MainSetup.h"
#include "mainwindow/MainTraffic.h"
#include "mainwindow/MainUsb.h"
#include "mainwindow/PendingCurveEdit.h"
#include "link/Lcmd.h"
#include "link/LinkOwner.h"
#include "link/NetFrames.h"
#include "mainwindow/LinkPort.h"
#include "model/UnitControlHost.h"
#include "platform/SerialPortList.h"
#include "platform/UpdatingControls.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/MenuItem.h"

#include <QHostAddress>
#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class BmpButton;
class QMenu;
class QComboBox;
class QLabel;
class QPushButton;
class QTcpSocket;
class QTimer;
class QToolButton;
class QUdpSocket;
class QWidget;
class Clock;
class HidBackend;
class HidDevice;
class THidController;
class TfmLockPassWord;
class TfmLockSetup;
class TfmRecallPreset;
class TfmStoreName;
class TfmStorePreset;
class PresetListNames;
class PresetNameSink;
class LUnitControl;
class PresetTransfer;
class PresetTransferHost;
class MainPages;
class PageSwitch;
class CurveViews;
class ChannelEditor;
class DelayEditor;
class UnitImageView;
class TransferCurves;
class LinkGroups;
class GainStrips;
class MicStrips;
class CutFilterEdits;
class DynamicsEdits;
class DynamicsTyping;
class EqBandEditing;
class PlotEditing;
class UnitDialogs;
class MainUsb;
class MainMeters;
class MetersHost;
class MatrixPage;
class LanguageCaptions;
class WindowLayout;
class MainCommands;
class MainForwarders;
class AuxBus;
class EffectBus;
class DantePage;
namespace curve {
class Plot;
}

// The two window messages of the links as the dispatcher sees them.
struct TLinkMessage {
    int msg = 0;                       // WM_LINK_FRAME, WM_LINK_ERROR, ...
    const ByteVector* frame = nullptr; // WM_LINK_FRAME: the reply
    std::uint32_t roundTripMs = 0;     // WM_LINK_FRAME
    int errorCode = 0;                 // WM_LINK_ERROR
    std::uint8_t unitId = 0;           // WM_LINK_ERROR
};

constexpr int kPlotSlots = 44;
struct HidDeviceInfo;

// Ports and targets of the network side; tests aim them at loopback.
struct TNetConfig {
    quint16 tcpPort = 9761;
    quint16 udpPort = 39030;          // bound by the UDP endpoint and used as frame target port
    quint16 udpTargetPort = 39030;    // port of the unit's UDP endpoint
    QHostAddress multicastGroup = QHostAddress(QStringLiteral("239.254.50.123"));
    quint16 discoveryPort = 39030;
    quint16 discoveryTextPort = 30303;
    QString broadcastOverride;        // when set, the discovery text goes here
};

// What a test may replace before the main window starts.
struct TMainOptions {
    TNetConfig net;
    LinkFactory linkFactory;          // empty: the real links
    SerialPortProvider serialPorts;   // empty: the system's ports
    std::shared_ptr<HidBackend> hid;  // empty: hidapi
    bool autoConnect = true;          // tmStartConnect at start
    Clock* linkClock = nullptr;       // the links' clock; empty: the steady clock
    int keepAliveMs = 0;              // 0: the links' own 2000 ms
    int hidPollMs = 0;                // 0: the controller's own re-enumeration interval
    int loadPauseMs = -1;             // pause after the preset-file begin command; <0: 1000 ms
    int uploadSaveMs = -1;            // tmUpload and the pause after it; <0: 300 ms
    std::function<void()> formCreated; // after each form is made (the splash's progress)
};

// The editor's hub: the block-diagram window that owns the parameter model,
// the response plots and the open link.
class TfmMain : public QMainWindow,
                public LinkOwner,
                public FormsHost,
                public LanguageHost,
                public UnitControlHost
{
    Q_OBJECT

    // The roles keep no state of their own beyond their bookkeeping: they
    // work on the hub's.
    friend class MainUsb;
    friend class MainPages;
    friend class MainLink;
    friend class MainFiles;
    friend class MainNetwork;
    friend class MainScan;
    friend class TMainMetersHost;

public:
    explicit TfmMain(QWidget* parent = nullptr, TMainOptions options = {});
    ~TfmMain() override;

    // The form's named controls (FindComponent): null when the name is not
    // there or the control is of another kind.
    template <class T>
    T* Find(const QString& name) const
    {
        return FControls.Find<T>(name);
    }
    const ControlRegistry& Controls() const { return FControls; }

    // The link messages: WM_LINK_FRAME and WM_LINK_ERROR go to their
    // handlers; any other number is ignored (false).
    bool Dispatch(const TLinkMessage& message);

    // What the quit, factory, matrix-clear and EQ-reset dialogs ask.
    void SetQuitConfirmed(bool confirmed) override { FQuitConfirmed = confirmed; }
    void SendLastWord(const LCmd& command) override;
    void CloseMainWindow() override;
    void StartFactoryDefault() override;
    void ClearOutputMatrix() override;
    void ShowChannelPeq(int channel) override;

    // What re-captioning asks.
    QString Language() const override { return FLanguage; }
    void SetLanguage(const QString& language) override { FLanguage = language; }
    bool Identified() const override { return FIdentified; }
    void SetEffectDialogCaption(const QString& caption) override;

    // The other forms, made once after this one.
    const Forms& Dialogs() const { return FForms; }
    // What the link, group, sub-control and Aux bus dialogs ask of this window.
    LinkAndAuxDialogHost& LinkAndAuxDialogs() override { return LinkAuxDialogs(); }
    MainLinkAuxDialogs& LinkAuxDialogs();

    // Roles
    MainPages& Pages() { return *FPages; }
    MainUsb& Usb() { return *FUsb; }
    MatrixPage& Matrix() { return *FMatrix; }
    MainLink& Link() { return *FLink; }
    MainFiles& Files() { return *FFiles; }
    MainNetwork& Network() { return *FNetwork; }
    MainScan& Scan() { return *FScan; }
    MainSetup& Setup() { return *FSetup; }
    MainMeters& Meters() { return *FMeters; }
    WindowLayout& Layout() { return *FLayout; }
    LanguageCaptions& Captions() { return *FCaptions; }
    PageSwitch& PageNav() { return *FPageSwitch; }
    CurveViews& Curves() { return *FCurves; }
    ChannelEditor& Editor() { return *FEditor; }
    DelayEditor& Delays() { return *FDelays; }
    TransferCurves& Dynamics() { return *FDynamics; }
    LinkGroups& Groups() { return *FGroups; }
    GainStrips& Gains() { return *FGains; }
    MicStrips& Mics() { return *FMics; }
    // Link groups and channel names, as the link, copy and name dialogs use them.
    void SetMenuCaption(int master, int member);
    void ApplyChannelName(int channel, const QByteArray& name8);
    void ShowLinkGroups(int channel, bool visible);
    void CopyChannelSettings(int source, int destination, bool refresh);
    void ReloadAfterLinkChange();
    CutFilterEdits& CutFilters() { return *FCutFilters; }
    DynamicsEdits& DynamicsEditing() { return *FDynamicsEdits; }
    // Compressor (24, 26-41) and gate (0-15) fields by kind: 0 threshold,
    // 1 attack, 2 release, 3 ratio or hold; the value is the fader position.
    void ChangeCompParam(int channel, int kind, int value);
    void ChangeGateParam(int channel, int kind, int value);
    EqBandEditing& EqBands() { return *FEqBands; }
    PlotEditing& PlotMouse() { return *FPlotMouse; }
    const TPendingCurveEdit& PendingCurveEdit() const { return FPendingCurveEdit; }
    MainCommands& Commands() { return *FCommands; }
    MainForwarders& Forwarders() { return *FForwarders; }
    AuxBus& Aux() { return *FAuxBus; }
    EffectBus& Effect() { return *FEffectBus; }
    DantePage& Dante() { return *FDantePage; }
    // The master of a channel's link group (the channel itself outside one).
    int MasterOf(int channel) const;

    // Private state, read by tests and by the roles.
    bool StartingUp() const { return FStartingUp; }
    bool QuitConfirmed() const { return FQuitConfirmed; }
    curve::Plot* PlotOf(int slot) const;
    int DragBlock() const { return FDragBlock; }
    int SelectedChannel() const { return FSelectedChannel; }
    int CurrentPage() const { return FCurrentPage; }
    int PresetNumber() const { return FPresetNumber; }
    int DanteCompChannel() const override { return FDanteCompChannel; }
    int CompChannel() const override { return FCompChannel; }
    int GateChannel() const override { return FGateChannel; }
    int ExtraHeight() const { return FExtraHeight; }
    int EditChannel() const { return FEditChannel; }
    int DanteEnabled() const { return FDanteEnabled; }
    std::uint8_t DantePlotPage() const { return FDantePlotPage; }
    std::uint32_t CompareMask(int plot) const { return plot >= 0 && plot < 42 ? FCompareMask[std::size_t(plot)] : 0; }
    std::uint32_t OverviewMaskIn() const { return FOverviewMaskIn; }
    std::uint32_t OverviewMaskOut() const { return FOverviewMaskOut; }

    // Language
    QString GetLanguageText(const QString& key) const override;
    // "English" or "ChineseGB": every caption follows.
    void ChangeLanguage(const QString& language);
    QString FLanguage = QStringLiteral("English");

    // Connection
    void SendCmd(const LCmd& command, bool append, std::uint8_t mode);
    void SendCmd(const LCmd& command, bool append) override { SendCmd(command, append, LCmd::kFramed); }
    void StartDisconnect() override;
    void ShowMessageBox(const QString& text, bool information) override;
    void SetLinkTimeout(int ms);
    void SetLinkRetryLimit(int count);
    void SuspendLinkKeepAlive(bool suspend);
    std::uint8_t GetUnitId() const override { return static_cast<std::uint8_t>(FUnitId); }
    void SetUnitId(int id) override;
    bool IsLinkUp() const { return FLinkUp; }
    bool IsIdentified() const override { return FIdentified; }
    bool IsHandshaking() const { return FHandshaking; }
    bool HasAnyLink() const override { return FCommLink || FUsbLink || FNetLink; }
    bool HasUsbLink() const { return FUsbLink != nullptr; }
    bool HasCommLink() const { return FCommLink != nullptr; }
    bool HasNetLink() const { return FNetLink != nullptr; }
    // A reply, synchronously on the GUI thread; roundTripMs is the exchange's time.
    void WMLinkFrame(const ByteVector& frame, std::uint32_t roundTripMs = 0) override;
    void WMLinkReply(const ByteVector& frame, std::uint32_t roundTripMs, int answeredCommand) override;
    // A link failure (code 0 no reply, 1 and 6 serial port, 5 worker not stopped).
    void WMLinkError(int code, std::uint8_t unitId = 0) override;
    void GoOffline() override { FLink->GoOffline(); }

    // Scan attempts (the scan dialog starts them)
    void ConnectUsb() override { FScan->ConnectUsb(); }
    void ConnectNet() override { FScan->ConnectNet(); }
    void ConnectCom() override { FScan->ConnectCom(); }
    bool HasUnitIp() const override { return FScan->HasUnitIp(); }
    bool HasHidDevice() const override { return FUsb->HasHidDevice(); }
    void RefreshCandidates() override;
    void EnableLinkControls() override;
    void CloseProgress() override;
    void ShowInformation(const QString& text) override;
    void SetComPortName(const QString& name, const QString& path) override { FScan->SetComPortName(name, path); }
    QString ComPortName() const { return FComPortName; }
    QList<SerialPortEntry> ListSerialPorts() const override { return FScan->ListSerialPorts(); }

    // USB: the HID controller (a component of the form)
    THidController* HidCtl = nullptr;

    // Network
    void GetLocalHostAddress();
    void SendDiscovery();
    void SetUnitIp(const std::array<std::uint8_t, 4>& address) override;
    std::array<std::uint8_t, 4> GetUnitIp() const override { return FUnitIp; }
    QString UnitIpDotted() const override;
    // Writes one frame of the network link; GUI thread, in the order written.
    void NetWrite(const ByteVector& frame);
    // Hands the network link what its sockets hold now (the window was busy).
    void NetTakeArrived();
    void ActivateClientSocket() override;
    void SetClientAddress(const QString& dotted) override;
    QString LocalAddress() const { return FLocalAddress; }
    QString BroadcastAddress() const { return FBroadcastAddress; }
    QTcpSocket* ClientSocket = nullptr;
    QUdpSocket* IdUDPServer = nullptr;
    quint16 BoundUdpPort() const;

    // The parameter model and what it asks of this window
    LUnitControl& UnitControl() { return *FUnitControl; }
    // The loading chain, presets and files; it holds the acknowledgement step.
    PresetTransfer& Transfer() { return *FTransfer; }
    // The unit's own address, taken without telling the unit.
    void TakeUnitIp(const std::array<std::uint8_t, 4>& address);
    void StopMipsFlash();
    bool IsUpdatingControls() const override { return FUpdatingControls.IsSet(); }
    // true raises the fill count, false lowers it (never below 0).
    void SetUpdatingControls(bool on) { FUpdatingControls.Set(on); }
    void MarkOverviewCurveDirty(int channel) override;

    // Services of other parts that these handlers reach
    void ShowUnitImage();
    // One matrix column's buttons and cells from the image (column 0-15).
    void RefreshMatrixButtons(int column);
    void ResetMeters();

    // Handlers
    void rzbMenuLinkClick() { FLink->rzbMenuLinkClick(); }
    void NetworkSetupClick() override { FSetup->NetworkSetupClick(); }
    void SettingIDClick() { FSetup->SettingIDClick(); }
    void HidDataClick();
    void MemoShowClick();
    void AboutClick();
    void ExitClick();
    void ConnectedClick();

    // Fields read and written by the link and the dialogs
    UpdatingControls FUpdatingControls;


    // Timers
    QTimer* tmStartConnect = nullptr;
    QTimer* tmDisconnect = nullptr;
    QTimer* tmComScan = nullptr;
    QTimer* tmLockPrompt = nullptr;
    QTimer* tmInLevelDet = nullptr;
    QTimer* tmMipsFlash = nullptr;
    QTimer* tmProcessShow = nullptr;
    QTimer* tmHpLpCurve = nullptr;
    QTimer* tmDanteHpLpCurve = nullptr;
    // One-shot curve timers (1 ms) that apply FPendingCurveEdit.
    QTimer* tmEqCurve = nullptr;
    QTimer* tmMouseEqCurve = nullptr;

    // What the preset dialogs ask of this window.
    void StorePreset(int slotIndex, const QByteArray& name14) override;
    void RecallPreset(int presetNumber) override;

    // What the channel-name, copy, effect and echo-cancellation dialogs ask
    // (FMainDialogHostsTwo.cpp).
    QByteArray StoredChannelName(int channel) const override;
    void RenameChannel(int channel, const QByteArray& name8) override;
    void CopyChannel(int source, int target) override;
    void SetEffectVolume(int volume) override;
    void StoreEchoBlock(std::uint32_t word0, std::uint32_t word1) override;
    void StoreReverbBlock(std::uint32_t word0, std::uint32_t word1) override;
    void EffectDialogClosed() override;
    void SetAecParam(int index, int value) override;
    UnitDialogs& UnitDialogRole() { return *FUnitDialogs; }

    // File menu
    QTimer* tmUpload = nullptr;
    // Names the unit reported for the preset lists.
    PresetNameSink& PresetNames();
    const TMainOptions& MainOptions() const { return FOptions; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    // Close action: true hides (ends the program), false keeps the window.
    bool FormClose();
    void CloseLinks();
    void SeedTransferPlots();
    void CopyTemplatePictures();
    void ArrangePanels();
    void RefreshGainOverview();
    void ApplyLanguage();
    void ShowQuitDialog();
    void RegisterControl(QObject* control);
    void CreateControls();
    void CreateTransfer();
    void CreatePresetDialogs();
    void ConnectMenuCommands();
    bool RouteTransferReply(std::uint8_t code, std::uint8_t sender, const ByteVector& payload,
                            int answeredCommand = kAnsweredUnknown);
    void SetProgramCaption();


    // Links
    TLinkPort* OpenLink() const;
    std::unique_ptr<TLinkPort> MakeSystemLink(TLinkPort::Kind kind, const QString& portPath);
    void DropLink(std::unique_ptr<TLinkPort>& link);
    void tmStartConnectTimer();
    void tmInLevelDetTimer();
    void CreateMeters();

    // USB: the unit's device in use and its index
    std::shared_ptr<HidDevice> FHidDevice;
    int FHidDeviceIndex = -1;

    // Network
    void ReAim();

public:
    // A traffic line; the traffic window lists it while it is visible and a
    // link of the line's kind exists ("UDP R" lines always).
    void AddTrafficLine(const QString& line) override { FTraffic->AddTrafficLine(line); }

private:

    TMainOptions FOptions;
    ControlRegistry FControls;
    Forms FForms;
    QSize FContentMinimum{1125, 728};
    std::unique_ptr<MainPages> FPages;
    std::unique_ptr<MainUsb> FUsb;
    std::unique_ptr<MatrixPage> FMatrix;
    std::unique_ptr<MainLink> FLink;
    std::unique_ptr<MainFiles> FFiles;
    std::unique_ptr<MainNetwork> FNetwork;
    std::unique_ptr<MainScan> FScan;
    std::unique_ptr<MainSetup> FSetup;
    std::unique_ptr<MainTraffic> FTraffic;
    std::unique_ptr<MetersHost> FMetersHost;
    std::unique_ptr<MainMeters> FMeters;
    std::unique_ptr<WindowLayout> FLayout;
    std::unique_ptr<LanguageCaptions> FCaptions;
    std::unique_ptr<PageSwitch> FPageSwitch;
    std::unique_ptr<CurveViews> FCurves;
    std::unique_ptr<ChannelEditor> FEditor;
    std::unique_ptr<DelayEditor> FDelays;
    std::unique_ptr<UnitImageView> FUnitImage;
    std::unique_ptr<TransferCurves> FDynamics;
    std::unique_ptr<LinkGroups> FGroups;
    std::unique_ptr<GainStrips> FGains;
    std::unique_ptr<MicStrips> FMics;
    std::unique_ptr<CutFilterEdits> FCutFilters;
    std::unique_ptr<DynamicsEdits> FDynamicsEdits;
    std::unique_ptr<DynamicsTyping> FDynamicsTyping;
    std::unique_ptr<EqBandEditing> FEqBands;
    std::unique_ptr<PlotEditing> FPlotMouse;
    std::unique_ptr<UnitDialogs> FUnitDialogs;
    std::unique_ptr<MainCommands> FCommands;
    std::unique_ptr<MainForwarders> FForwarders;
    std::unique_ptr<AuxBus> FAuxBus;
    std::unique_ptr<EffectBus> FEffectBus;
    std::unique_ptr<DantePage> FDantePage;
    friend class DantePage;
    std::unique_ptr<MainLinkAuxDialogs> FLinkAuxDialogs;
    // The page, curve, editor and image roles work on the window's state.
    friend class PageSwitch;
    friend class CurveViews;
    friend class ChannelEditor;
    friend class UnitImageView;
    friend class TransferCurves;
    friend class LinkGroups;
    friend class CutFilterEdits;
    friend class DynamicsEdits;
    friend class EqBandEditing;
    friend class PlotEditing;

    // Private state; first values as the window starts.
    bool FStartingUp = false;
    bool FQuitConfirmed = false;
    std::array<std::unique_ptr<curve::Plot>, kPlotSlots> FPlots;
    int FDragBlock = -1;
    TPendingCurveEdit FPendingCurveEdit;
    int FSelectedChannel = 0;
    int FCurrentPage = 42;
    int FPresetNumber = 0;
    int FDanteCompChannel = 34;
    int FCompChannel = 26;
    int FGateChannel = 0;
    int FExtraHeight = 0;
    std::array<std::uint32_t, 42> FCompareMask{};
    std::uint32_t FOverviewMaskIn = 0;
    std::uint32_t FOverviewMaskOut = 0;
    int FEditChannel = 0;
    int FDanteEnabled = 1;
    std::uint8_t FDantePlotPage = 0;
    std::unique_ptr<LUnitControl> FUnitControl;
    std::unique_ptr<PresetTransferHost> FTransferHost;
    std::unique_ptr<PresetTransfer> FTransfer;
    std::unique_ptr<PresetListNames> FPresetNames;

    std::unique_ptr<TLinkPort> FUsbLink;
    std::unique_ptr<TLinkPort> FCommLink;
    std::unique_ptr<TLinkPort> FNetLink;
    std::vector<std::unique_ptr<TLinkPort>> FRetiredLinks;
    QString FComPortName;
    QString FComPortPath;
    int FUnitId = 1;
    bool FIdentified = false;
    bool FHandshaking = false;
    bool FLinkUp = false;

    std::array<std::uint8_t, 4> FUnitIp{169, 254, 67, 10};
    QString FLocalAddress;
    QString FBroadcastAddress;
    QString FClientAddress;
    NetFrameReader FNetFrames; // TCP reads joined into frames
    std::vector<ByteVector> FPendingTcp;
};

// The one main window; every other form reaches the hub through it.
extern TfmMain* fmMain;
