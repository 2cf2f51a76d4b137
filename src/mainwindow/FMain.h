#pragma once

#include "dialogs/PresetDialogHost.h"
#include "link/Lcmd.h"
#include "link/LinkOwner.h"
#include "link/NetFrames.h"
#include "mainwindow/LinkPort.h"
#include "model/UnitControlHost.h"
#include "platform/SerialPortList.h"

#include <QHostAddress>
#include <QMainWindow>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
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
};

// The editor's hub: the block-diagram window that owns the parameter model,
// the response plots and the open link.
class TfmMain : public QMainWindow,
                public LinkOwner,
                public LockDialogHost,
                public PresetDialogHost,
                public UnitControlHost
{
    Q_OBJECT

public:
    explicit TfmMain(QWidget* parent = nullptr, TMainOptions options = {});
    ~TfmMain() override;

    // Language
    QString GetLanguageText(const QString& key) const override;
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
    void SetUnitId(int id);
    bool IsLinkUp() const { return FLinkUp; }
    bool IsIdentified() const { return FIdentified; }
    bool IsHandshaking() const { return FHandshaking; }
    bool HasAnyLink() const { return FCommLink || FUsbLink || FNetLink; }
    bool HasUsbLink() const { return FUsbLink != nullptr; }
    bool HasCommLink() const { return FCommLink != nullptr; }
    bool HasNetLink() const { return FNetLink != nullptr; }
    // A reply, synchronously on the GUI thread; roundTripMs is the exchange's time.
    void WMLinkFrame(const ByteVector& frame, std::uint32_t roundTripMs = 0) override;
    void WMLinkReply(const ByteVector& frame, std::uint32_t roundTripMs, int answeredCommand) override;
    // A link failure (code 0 no reply, 1 and 6 serial port, 5 worker not stopped).
    void WMLinkError(int code, std::uint8_t unitId = 0) override;
    void GoOffline();

    // Scan attempts (the scan dialog starts them)
    void ConnectUsb();
    void ConnectNet();
    void ConnectCom();
    bool HasHidDevice() const;
    bool HasUnitIp() const;
    void SetComPortName(const QString& name, const QString& path = QString());
    QString ComPortName() const { return FComPortName; }
    QList<SerialPortEntry> ListSerialPorts() const;

    // USB
    void HidEnumerate();
    void HidCtlDeviceData(std::uint8_t reportId, const std::vector<std::uint8_t>& data);
    void HidCtlDeviceDataError(const QString& text);
    // Lets the HID controller's devices go (before the unit restarts). An open
    // USB link keeps its device until it is closed, so a frame it still has
    // queued is written first.
    void ReleaseHidDevices();
    void ReopenHidDevice();
    THidController* HidCtl = nullptr;

    // Network
    void GetLocalHostAddress();
    void SendDiscovery();
    void SetUnitIp(const std::array<std::uint8_t, 4>& address);
    std::array<std::uint8_t, 4> GetUnitIp() const { return FUnitIp; }
    QString UnitIpDotted() const;
    // Writes one frame of the network link; GUI thread, in the order written.
    void NetWrite(const ByteVector& frame);
    void ActivateClientSocket();
    void SetClientAddress(const QString& dotted);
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
    bool IsUpdatingControls() const override { return FUpdatingControls != 0; }
    void MarkOverviewCurveDirty(int channel) override;
    std::uint16_t FInputCurveDirty = 0;  // bit = input 0-15
    std::uint8_t FOutputCurveDirty = 0;  // bit = output 26-33

    // Services of other parts that these handlers reach
    void ShowUnitImage();
    void ResetMeters();

    // Handlers
    void rzbMenuLinkClick();
    void NetworkSetupClick();
    void SettingIDClick();
    void sbIpScanClick();
    void rzcIpAddressChange();
    void HidDataClick();
    void MemoShowClick();
    void AboutClick();

    // Fields read and written by the link and the dialogs
    std::uint8_t FUpdatingControls = 0;
    bool FDanteRefreshPending = false;
    int FMipsFlashCount = 0;

    // Controls
    QLabel* lbStatus = nullptr;
    QPushButton* rzbMenuLink = nullptr;
    QAction* Connect = nullptr;
    QAction* Connected = nullptr;
    QAction* NetworkSetup = nullptr;
    QAction* SettingID = nullptr;
    QAction* HidData = nullptr;
    QAction* MemoShow = nullptr;
    QAction* About = nullptr;
    QLabel* lbShowIp = nullptr;
    QLabel* lbShowIdNumber = nullptr;
    QWidget* rzgIpSelect = nullptr;
    QComboBox* rzcIpAddress = nullptr;
    QLabel* lbIp = nullptr;
    QToolButton* sbIpScan = nullptr;
    QLabel* lbDspMips = nullptr;
    QLabel* lbPstNum = nullptr;
    QLabel* lbPstName = nullptr;

    // Timers
    QTimer* tmStartConnect = nullptr;
    QTimer* tmDisconnect = nullptr;
    QTimer* tmComScan = nullptr;
    QTimer* tmLockPrompt = nullptr;
    QTimer* tmInLevelDet = nullptr;
    QTimer* tmMipsFlash = nullptr;
    QTimer* tmProcessShow = nullptr;

    // The unlock prompt of a locked unit.
    TfmLockPassWord* fmLockPassWord = nullptr;
    TfmLockSetup* fmLockSetup = nullptr;

    // Preset lists and the name dialog over them, made once.
    TfmStorePreset* fmStorePreset = nullptr;
    TfmRecallPreset* fmRecallPreset = nullptr;
    TfmStoreName* fmStoreName = nullptr;
    // What the preset dialogs ask of this window.
    void StorePreset(int slotIndex, const QByteArray& name14) override;
    void RecallPreset(int presetNumber) override;

    // File menu
    QAction* Open = nullptr;
    QAction* Save = nullptr;
    QAction* Upload = nullptr;
    QAction* Download = nullptr;
    QAction* StorePresetItem = nullptr;
    QAction* RecallPresetItem = nullptr;
    QAction* LockSetup = nullptr;
    QTimer* tmUpload = nullptr;
    void OpenClick();
    void SaveClick();
    void UploadClick();
    void DownloadClick();
    void StorePresetClick();
    void RecallPresetClick();
    void LockSetupClick();
    // Names the unit reported for the preset lists.
    PresetNameSink& PresetNames();
    const TMainOptions& MainOptions() const { return FOptions; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateNetwork();
    void CreateUsb();
    void CreateTransfer();
    void CreatePresetDialogs();
    void CreateFileMenu(QMenu* fileMenu);
    void tmUploadTimer();
    bool RouteTransferReply(std::uint8_t code, std::uint8_t sender, const ByteVector& payload,
                            int answeredCommand = kAnsweredUnknown);
    void SetProgramCaption();

    // Replies
    void OnHandshakeReply();
    void OnIdentityReply(const ByteVector& payload);
    void OnLockStatusReply(const ByteVector& payload);

    // Links
    TLinkPort* OpenLink() const;
    std::unique_ptr<TLinkPort> MakeLink(TLinkPort::Kind kind, const QString& portPath);
    std::unique_ptr<TLinkPort> MakeSystemLink(TLinkPort::Kind kind, const QString& portPath);
    void DropLink(std::unique_ptr<TLinkPort>& link);
    bool OpenAttemptLink(std::unique_ptr<TLinkPort>& link, TLinkPort::Kind kind, const QString& portPath);
    void SendHandshake(int timeoutMs);
    void tmDisconnectTimer();
    void tmComScanTimer();
    void tmLockPromptTimer();
    void tmInLevelDetTimer();
    bool FPollOutputLevels = false; // the last level poll asked for the output levels

    // USB
    bool HidCtlEnumerate(const HidDeviceInfo& device, int index);
    void HidCtlDeviceUnplug(const HidDeviceInfo& device);
    std::shared_ptr<HidDevice> FHidDevice;
    int FHidDeviceIndex = -1;
    bool FReadErrorShown = false;

    // Network
    void ReAim();
    void AddressArrived(const QString& dotted);
    void IdUDPServerUDPRead();
    void ClientSocketRead();
    void ShowUnitIpInDialog();

public:
    // A traffic line; the traffic window lists it while it is visible and a
    // link of the line's kind exists ("UDP R" lines always).
    void AddTrafficLine(const QString& line) override;

private:

    TMainOptions FOptions;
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
