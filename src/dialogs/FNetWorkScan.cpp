/*
 * Runs the link scan, giving each candidate its own attempt: the USB or network unit if one is
 * present, then every serial port in sorted order. A run timer asks the host to connect.
 * ReportConnectResult, or the watchdog running out, arms tmConnect, and tmConnectTimer then either
 * accepts the dialog on a result of 1 or goes offline and moves to the next candidate. FAttempt
 * counts from 1 up to FTotal, and FExtraCandidates shifts it onto the combo-box row. StartScan
 * stops the timers of any earlier scan and resets the counters before ScanLinks counts again.
 */
#include "dialogs/FNetWorkScan.h"

#include "dialogs/FormParts.h"
#include "platform/SerialPortList.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/FormPosition.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

// Points at the first constructed scan dialog; the destructor clears it only if it is this one.
TfmNetwork* fmNetwork = nullptr;

TfmNetwork::TfmNetwork(ScanDialogHost& host, QWidget* parent)
    : TForm(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_host(host)
{
    setObjectName(QStringLiteral("fmNetwork"));
    setFixedSize(380, 128);
    SetFormPosition(this, TPosition::poScreenCenter);

    pbScan = new QProgressBar(this);
    pbScan->setObjectName(QStringLiteral("pbScan"));
    pbScan->setGeometry(16, 14, 348, 20);
    pbScan->setTextVisible(false);
    // A range of 0 to 1 at value 0 shows an empty bar until ScanLinks sets the real range.
    pbScan->setRange(0, 1);
    pbScan->setValue(0);

    lblScan = formparts::Label(this, QStringLiteral("lblScan"), QRect(16, 44, 280, 22));
    lblDeviceID = formparts::Label(this, QStringLiteral("lblDeviceID"), QRect(300, 44, 64, 22));
    lblDeviceID->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    cbCOM = new QComboBox(this);
    cbCOM->setObjectName(QStringLiteral("cbCOM"));
    cbCOM->setGeometry(16, 70, 120, 24);
    // Kept hidden: it only holds the sorted port names, with each port's path as item data, for
    // StartComAttempt to read.
    cbCOM->setVisible(false);

    btnOK = formparts::Button(this, QStringLiteral("btnOK"), QRect(16, 82, 108, 30));
    btnId = formparts::Button(this, QStringLiteral("btnId"), QRect(136, 82, 108, 30));
    btnExit = formparts::Button(this, QStringLiteral("btnExit"), QRect(256, 82, 108, 30));
    connect(btnOK, &QPushButton::clicked, this, GuardedSlot(this, &TfmNetwork::btnOKClick));
    connect(btnId, &QPushButton::clicked, this, GuardedSlot(this, &TfmNetwork::btnIdClick));
    connect(btnExit, &QPushButton::clicked, this, GuardedSlot(this, &TfmNetwork::btnExitClick));

    // Intervals come from FTimes at each start.
    tmRunUsbConnect = formparts::Timer(this, QStringLiteral("tmRunUsbConnect"), FTimes.run);
    tmRunNetConnect = formparts::Timer(this, QStringLiteral("tmRunNetConnect"), FTimes.run);
    tmRunComConnect = formparts::Timer(this, QStringLiteral("tmRunComConnect"), FTimes.run);
    tmWatchDog = formparts::Timer(this, QStringLiteral("tmWatchDog"), FTimes.comWatchdog);
    tmConnect = formparts::Timer(this, QStringLiteral("tmConnect"), FTimes.connect);
    tmLinkBroken = formparts::Timer(this, QStringLiteral("tmLinkBroken"), FTimes.linkBroken);
    // Each run timer's timeout only asks the host to try one kind of link; the dialog acts on the
    // outcome when tmConnect fires.
    connect(tmRunUsbConnect, &QTimer::timeout, this, GuardedSlot([this] { m_host.ConnectUsb(); }));
    connect(tmRunNetConnect, &QTimer::timeout, this, GuardedSlot([this] { m_host.ConnectNet(); }));
    connect(tmRunComConnect, &QTimer::timeout, this, GuardedSlot([this] { m_host.ConnectCom(); }));
    connect(tmWatchDog, &QTimer::timeout, this, GuardedSlot(this, &TfmNetwork::tmWatchDogTimer));
    connect(tmConnect, &QTimer::timeout, this, GuardedSlot(this, &TfmNetwork::tmConnectTimer));
    connect(tmLinkBroken, &QTimer::timeout, this, GuardedSlot(this, &TfmNetwork::tmLinkBrokenTimer));

    if (fmNetwork == nullptr)
        fmNetwork = this;
}

TfmNetwork::~TfmNetwork()
{
    if (fmNetwork == this)
        fmNetwork = nullptr;
}

QString TfmNetwork::Text(const char* key) const
{
    // Keys are passed to the host as Latin-1 text and looked up in its language table.
    return m_host.GetLanguageText(QLatin1String(key));
}

void TfmNetwork::FormShow()
{
    // Captions are set at each showing, so a language change appears the next time the dialog
    // opens.
    setWindowTitle(Text("SID_CONNECT"));
    btnOK->setText(Text("SID_START_SCAN"));
    btnExit->setText(Text("SID_DEMO"));
    btnId->setText(Text("SID_SET"));
}

void TfmNetwork::SetButtonsEnabled(bool enabled)
{
    btnOK->setEnabled(enabled);
    btnId->setEnabled(enabled);
    btnExit->setEnabled(enabled);
}

// Nothing of an earlier scan may act on the new one.
void TfmNetwork::StopAttemptTimers()
{
    // Stops all six timers, including a pending tmConnect, so nothing armed by an earlier attempt
    // can advance the new scan.
    for (QTimer* timer : {tmRunUsbConnect, tmRunNetConnect, tmRunComConnect, tmWatchDog, tmConnect, tmLinkBroken})
        timer->stop();
}

void TfmNetwork::StartScan()
{
    StopAttemptTimers();
    FExtraCandidates = 0;
    // The buttons stay disabled until the scan fails, the link breaks, or reject runs.
    SetButtonsEnabled(false);
    ScanLinks();
}

void TfmNetwork::ScanLinks()
{
    cbCOM->clear();
    for (const SerialPortEntry& port : SortSerialPorts(m_host.ListSerialPorts()))
        cbCOM->addItem(port.name, port.path);
    if (cbCOM->count() > 0)
        cbCOM->setCurrentIndex(0);

    // There is at most one extra candidate: a HID device takes precedence over a stored unit IP,
    // so having both still counts as one.
    enum class Extra { None, Usb, Net } extra = Extra::None;
    if (m_host.HasHidDevice())
        extra = Extra::Usb;
    else if (m_host.HasUnitIp())
        extra = Extra::Net;
    FExtraCandidates = extra == Extra::None ? 0 : 1;
    // Example: three serial ports plus a HID device give FTotal 4, with attempt 1 being USB and
    // attempts 2 to 4 the ports.
    FTotal = cbCOM->count() + FExtraCandidates;

    FAttempt = 1;
    // With no candidate the bar shows full and tmConnect still fires. If FConnectResult is not 1,
    // tmConnectTimer goes offline and, since FAttempt 1 is >= FTotal 0, re-enables the buttons.
    if (FTotal == 0) {
        pbScan->setRange(0, 1);
        pbScan->setValue(1);
        lblScan->setText(Text("SID_NO_DEVICE"));
        lblDeviceID->clear();
        tmConnect->start(FTimes.connect);
        return;
    }
    pbScan->setRange(0, FTotal);
    pbScan->setValue(1);
    // The attempt counter reads as attempt/total, for example 1/4.
    lblDeviceID->setText(QStringLiteral("1/") + QString::number(FTotal));
    switch (extra) {
    case Extra::Usb:
        lblScan->setText(Text("SID_SCAN_USB"));
        // Each link kind has its own watchdog interval. When it runs out, tmWatchDogTimer arms
        // tmConnect without changing FConnectResult.
        tmWatchDog->start(FTimes.usbWatchdog);
        tmRunUsbConnect->start(FTimes.run);
        break;
    case Extra::Net:
        m_host.ActivateClientSocket();
        lblScan->setText(Text("SID_SCAN_NET"));
        tmWatchDog->start(FTimes.netWatchdog);
        tmRunNetConnect->start(FTimes.run);
        break;
    case Extra::None:
        // With no extra candidate, the first attempt is serial port row 0.
        StartComAttempt(0);
        break;
    }
}

// Hands the host the port's display name and its path from the item data, then starts the watchdog
// and the run timer. The index must be a valid combo row.
void TfmNetwork::StartComAttempt(int index)
{
    const QString name = cbCOM->itemText(index);
    lblScan->setText(Text("SID_SCAN") + name + QStringLiteral(" ......"));
    m_host.SetComPortName(name, cbCOM->itemData(index).toString());
    tmWatchDog->start(FTimes.comWatchdog);
    tmRunComConnect->start(FTimes.run);
}

// Stores the result for tmConnectTimer, which treats only 1 as success, and acts on it after
// FTimes.connect.
void TfmNetwork::ReportConnectResult(std::uint8_t result)
{
    FConnectResult = result;
    tmConnect->start(FTimes.connect);
}

void TfmNetwork::ReportLinkBroken()
{
    // Zeroing the result keeps a later tmConnectTimer from accepting, and tmLinkBrokenTimer then
    // shows the broken-link text and re-enables the buttons.
    FConnectResult = 0;
    tmLinkBroken->start(FTimes.linkBroken);
    m_host.CloseProgress();
}

void TfmNetwork::tmConnectTimer()
{
    tmConnect->stop();
    if (FConnectResult == 1) {
        tmWatchDog->stop();
        // Connected: the dialog's work is done, nothing to abort.
        QDialog::accept();
        return;
    }
    // Any result other than 1 drops the candidate just tried before the next attempt or the final
    // failure.
    m_host.GoOffline();
    if (FAttempt >= FTotal) {
        SetButtonsEnabled(true);
        // qMax keeps the range non-empty when FTotal is 0, so the bar can still be shown full.
        pbScan->setRange(0, qMax(FTotal, 1));
        pbScan->setValue(pbScan->maximum());
        lblScan->setText(Text("SID_NO_DEVICE"));
        lblDeviceID->clear();
        return;
    }
    ++FAttempt;
    pbScan->setValue(FAttempt);
    lblDeviceID->setText(QString::number(FAttempt) + QLatin1Char('/') + QString::number(FTotal));
    // Maps the attempt number to a combo row. With one extra candidate, attempt 2 gives row 2-1-1
    // = 0; without one, attempt 2 gives row 1.
    StartComAttempt(FAttempt - 1 - FExtraCandidates);
}

// Ends an attempt that got no report in time by handing over to tmConnectTimer, which judges
// FConnectResult as it stands.
void TfmNetwork::tmWatchDogTimer()
{
    tmWatchDog->stop();
    tmConnect->start(FTimes.connect);
}

void TfmNetwork::tmLinkBrokenTimer()
{
    tmLinkBroken->stop();
    lblScan->setText(Text("SID_LINK_BROKEN"));
    SetButtonsEnabled(true);
}

void TfmNetwork::btnOKClick()
{
    // The host is asked to refresh its candidates before ScanLinks counts them.
    m_host.RefreshCandidates();
    StartScan();
}

void TfmNetwork::btnIdClick()
{
    // Only opens network setup through the host; the scan timers are not stopped here.
    m_host.NetworkSetupClick();
}

void TfmNetwork::btnExitClick()
{
    reject();
}

void TfmNetwork::reject()
{
    // The identity reply has come and the loading chain runs: the dialog
    // only had not closed itself yet.
    const bool connected = FConnectResult == 1 && m_host.IsIdentified();
    // When not connected, every timer stops and the editor's link controls come back; a connected
    // dialog just closes.
    if (!connected) {
        StopAttemptTimers();
        // Drops the candidate still being tried; a scan that found nothing has none.
        if (m_host.HasAnyLink() && !m_host.IsIdentified())
            m_host.GoOffline();
        SetButtonsEnabled(true);
        m_host.EnableLinkControls();
    }
    // Closes with the rejected result in both cases.
    QDialog::reject();
}
