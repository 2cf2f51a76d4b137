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
#include "model/Lunitcontrol.h"
#include "model/McsCommands.h"
#include "model/PresetTransfer.h"
#include "platform/HidController.h"
#include "platform/widgets/ModalSeam.h"
#include "resources/LanguageTable.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

TfmMain* fmMain = nullptr;

namespace {
const char* const kProgramTitle = "TOLVEN88 DSP Processor Editor";
const char* const kVersionText = "V1.3";

QTimer* MakeTimer(QObject* owner, const char* name, int interval, bool singleShot)
{
    auto* timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    timer->setSingleShot(singleShot);
    return timer;
}
} // namespace

TfmMain::TfmMain(QWidget* parent, TMainOptions options)
    : QMainWindow(parent)
    , FOptions(std::move(options))
{
    fmMain = this;
    setObjectName(QStringLiteral("fmMain"));
    SetProgramCaption();
    resize(1125, 728);

    CreateControls();

    // Every form is made once, the main window first, and lives until the end.
    new TfmInformation(this);
    new TfmProcess(this);
    new TfmAbout(this);
    new TfmHidData(this);
    new TfmMemo(this);
    new TfmNetwork(this);
    new TfmNetworkSetup(this);
    new TfmIdSelect(this);
    fmLockPassWord = new TfmLockPassWord(*this, this);
    CreatePresetDialogs();

    FUnitId = 0;
    SetUnitId(1);
    FUnitControl = std::make_unique<LUnitControl>(this);
    ShowUnitImage();

    tmStartConnect = MakeTimer(this, "tmStartConnect", 300, true);
    tmDisconnect = MakeTimer(this, "tmDisconnect", 300, true);
    tmComScan = MakeTimer(this, "tmComScan", 1, true);
    tmLockPrompt = MakeTimer(this, "tmLockPrompt", 100, true);
    tmInLevelDet = MakeTimer(this, "tmInLevelDet", 200, false);
    tmMipsFlash = MakeTimer(this, "tmMipsFlash", 300, false);
    CreateTransfer();
    connect(tmStartConnect, &QTimer::timeout, this, [this] {
        tmStartConnect->stop();
        rzbMenuLinkClick();
    });
    connect(tmDisconnect, &QTimer::timeout, this, &TfmMain::tmDisconnectTimer);
    connect(tmComScan, &QTimer::timeout, this, &TfmMain::tmComScanTimer);
    connect(tmLockPrompt, &QTimer::timeout, this, &TfmMain::tmLockPromptTimer);
    connect(tmInLevelDet, &QTimer::timeout, this, &TfmMain::tmInLevelDetTimer);
    if (FOptions.autoConnect)
        tmStartConnect->start();

    CreateUsb();
    CreateNetwork();
    NetworkSetup->setVisible(true);
}

TfmMain::~TfmMain()
{
    // The HID reader and the links first: their threads may still hand work
    // to this window.
    delete HidCtl;
    HidCtl = nullptr;
    for (auto* link : {&FCommLink, &FUsbLink, &FNetLink}) {
        if (*link) {
            (*link)->Close();
            link->reset();
        }
    }
    // The lists hand the name dialog back to this window as they go, so
    // they go before it.
    FPresetNames.reset();
    delete fmStorePreset;
    fmStorePreset = nullptr;
    delete fmRecallPreset;
    fmRecallPreset = nullptr;
    if (fmMain == this)
        fmMain = nullptr;
}

void TfmMain::SetProgramCaption()
{
    setWindowTitle(QStringLiteral("%1 %2").arg(QLatin1String(kProgramTitle), QLatin1String(kVersionText)));
}

QString TfmMain::GetLanguageText(const QString& key) const
{
    return language::Text(FLanguage, key);
}

void TfmMain::CreateControls()
{
    auto* fileMenu = menuBar()->addMenu(QStringLiteral("File"));
    fileMenu->setObjectName(QStringLiteral("File"));
    CreateFileMenu(fileMenu);
    QAction* exitAction = fileMenu->addAction(QStringLiteral("Exit"));
    exitAction->setObjectName(QStringLiteral("Exit"));
    connect(exitAction, &QAction::triggered, this, &QWidget::close);

    // The connect menu stays hidden; its Connected item clicks the link button.
    auto* connectMenu = menuBar()->addMenu(GetLanguageText(QStringLiteral("SID_CONNECT")));
    Connect = connectMenu->menuAction();
    Connect->setObjectName(QStringLiteral("Connect"));
    Connect->setVisible(false);
    Connected = connectMenu->addAction(GetLanguageText(QStringLiteral("SID_CONNECT")));
    Connected->setObjectName(QStringLiteral("Connected"));
    connect(Connected, &QAction::triggered, this, [this] { rzbMenuLink->click(); });

    auto* settingMenu = menuBar()->addMenu(QStringLiteral("Setting"));
    settingMenu->setObjectName(QStringLiteral("Setting"));
    NetworkSetup = settingMenu->addAction(GetLanguageText(QStringLiteral("SID_SET_NETWORK")));
    NetworkSetup->setObjectName(QStringLiteral("NetworkSetup"));
    NetworkSetup->setVisible(false);
    connect(NetworkSetup, &QAction::triggered, this, &TfmMain::NetworkSetupClick);
    SettingID = settingMenu->addAction(GetLanguageText(QStringLiteral("SID_SET_ID")));
    SettingID->setObjectName(QStringLiteral("SettingID"));
    SettingID->setVisible(false);
    connect(SettingID, &QAction::triggered, this, &TfmMain::SettingIDClick);

    auto* helpMenu = menuBar()->addMenu(GetLanguageText(QStringLiteral("SID_HELP")));
    helpMenu->setObjectName(QStringLiteral("Help"));
    HidData = helpMenu->addAction(QStringLiteral("HidData"));
    HidData->setObjectName(QStringLiteral("HidData"));
    HidData->setVisible(false);
    connect(HidData, &QAction::triggered, this, &TfmMain::HidDataClick);
    MemoShow = helpMenu->addAction(QStringLiteral("Memo Show"));
    MemoShow->setObjectName(QStringLiteral("MemoShow"));
    MemoShow->setVisible(false);
    connect(MemoShow, &QAction::triggered, this, &TfmMain::MemoShowClick);
    About = menuBar()->addAction(GetLanguageText(QStringLiteral("SID_ABOUT")));
    About->setObjectName(QStringLiteral("About"));
    connect(About, &QAction::triggered, this, &TfmMain::AboutClick);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("plMain"));
    setCentralWidget(central);

    // The top bar: link button, status, link name, unit ID, address list.
    auto* topBar = new QWidget(central);
    topBar->setObjectName(QStringLiteral("plTopBar"));
    topBar->setGeometry(0, 0, 1125, 40);

    rzbMenuLink = new QPushButton(GetLanguageText(QStringLiteral("SID_OFFLINE")), topBar);
    rzbMenuLink->setObjectName(QStringLiteral("rzbMenuLink"));
    rzbMenuLink->setCheckable(true);
    rzbMenuLink->setGeometry(8, 6, 90, 28);
    // A click toggles nothing by itself; the handler decides the pressed state.
    connect(rzbMenuLink, &QPushButton::clicked, this, [this] {
        rzbMenuLink->setChecked(!rzbMenuLink->isChecked());
        rzbMenuLinkClick();
    });

    lbStatus = new QLabel(topBar);
    lbStatus->setObjectName(QStringLiteral("lbStatus"));
    lbStatus->setGeometry(108, 10, 90, 20);

    lbShowIp = new QLabel(QStringLiteral("Disconnected"), topBar);
    lbShowIp->setObjectName(QStringLiteral("lbShowIp"));
    lbShowIp->setGeometry(200, 10, 160, 20);

    lbShowIdNumber = new QLabel(topBar);
    lbShowIdNumber->setObjectName(QStringLiteral("lbShowIdNumber"));
    lbShowIdNumber->setGeometry(365, 10, 70, 20);

    rzgIpSelect = new QWidget(topBar);
    rzgIpSelect->setObjectName(QStringLiteral("rzgIpSelect"));
    rzgIpSelect->setGeometry(440, 4, 300, 32);
    lbIp = new QLabel(QStringLiteral("IP :"), rzgIpSelect);
    lbIp->setObjectName(QStringLiteral("lbIp"));
    lbIp->setGeometry(0, 6, 30, 20);
    rzcIpAddress = new QComboBox(rzgIpSelect);
    rzcIpAddress->setObjectName(QStringLiteral("rzcIpAddress"));
    rzcIpAddress->setGeometry(32, 3, 160, 26);
    rzcIpAddress->installEventFilter(this);
    connect(rzcIpAddress, &QComboBox::activated, this, [this](int) { rzcIpAddressChange(); });
    sbIpScan = new QToolButton(rzgIpSelect);
    sbIpScan->setObjectName(QStringLiteral("sbIpScan"));
    sbIpScan->setText(QStringLiteral("Scan"));
    sbIpScan->setGeometry(198, 3, 60, 26);
    connect(sbIpScan, &QToolButton::clicked, this, &TfmMain::sbIpScanClick);
    // The list and its label appear with the first unit that answers.
    lbIp->setVisible(false);
    rzcIpAddress->setVisible(false);

    lbDspMips = new QLabel(topBar);
    lbDspMips->setObjectName(QStringLiteral("lbDspMips"));
    lbDspMips->setGeometry(760, 10, 120, 20);

    lbPstNum = new QLabel(topBar);
    lbPstNum->setObjectName(QStringLiteral("lbPstNum"));
    lbPstNum->setGeometry(890, 10, 40, 20);
    lbPstName = new QLabel(topBar);
    lbPstName->setObjectName(QStringLiteral("lbPstName"));
    lbPstName->setGeometry(935, 10, 140, 20);
}

// Turning the wheel over the address list changes nothing.
bool TfmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == rzcIpAddress && event->type() == QEvent::Wheel) {
        event->accept();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfmMain::ShowUnitImage()
{
    // The controls of the parameter image come with the main window's pages.
}

// The level-meter poll: output levels, then input levels, in turn.
void TfmMain::tmInLevelDetTimer()
{
    FPollOutputLevels = !FPollOutputLevels;
    SendCmd(CM_MCS_CMD(GetUnitId(), FPollOutputLevels ? mcs::MCS_GET_OUT_LEVELS : mcs::MCS_GET_IN_LEVELS), false);
}

void TfmMain::MarkOverviewCurveDirty(int channel)
{
    if (channel >= 0 && channel < 16)
        FInputCurveDirty |= std::uint16_t(1u << channel);
    else if (channel >= 26 && channel < 34)
        FOutputCurveDirty |= std::uint8_t(1u << (channel - 26));
}

void TfmMain::ResetMeters()
{
    // The level displays come with the main window's pages.
}

void TfmMain::HidDataClick()
{
    if (fmHidData == nullptr)
        return;
    fmHidData->show();
    fmHidData->move(geometry().center() - fmHidData->rect().center());
    fmHidData->raise();
}

void TfmMain::MemoShowClick()
{
    if (fmMemo != nullptr)
        fmMemo->show();
}

void TfmMain::AboutClick()
{
    modal::ShowModal(fmAbout);
}
