// Start-up of the main window, its message dispatch and its close.
#include "mainwindow/FMain.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/CurveViews.h"
#include "mainwindow/matrix/MatrixPage.h"

#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/curve/Plot.h"
#include "mainwindow/MainConstants.h"
#include "mainwindow/LanguageCaptions.h"
#include "mainwindow/MainPages.h"
#include "mainwindow/layout/WindowLayout.h"
#include "model/PresetTransfer.h"
#include "model/Lunitcontrol.h"
#include "model/McsCommands.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/ModalSeam.h"
#include "platform/widgets/XYPlot.h"

#include <QAction>
#include <QComboBox>
#include <QCloseEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>

namespace {
QChar Letter(int index)
{
    return QChar(char16_t(u'A' + index));
}

// The response plot each curve slot draws on; empty for slots 16-23.
QString PlotControlName(int slot)
{
    if (slot >= 0 && slot < 16)
        return QStringLiteral("fftDrawIn") + Letter(slot);
    if (slot == 24)
        return QStringLiteral("fftDrawAux");
    if (slot == 25)
        return QStringLiteral("fftDrawEff");
    if (slot >= 26 && slot < 42)
        return QStringLiteral("fftDrawOut") + Letter(slot - 26);
    if (slot == 42)
        return QStringLiteral("fftDrawGainIn");
    if (slot == 43)
        return QStringLiteral("fftDrawGainOut");
    return {};
}
} // namespace

void TfmMain::RegisterControl(QObject* control)
{
    FControls.Add(control);
}

curve::Plot* TfmMain::PlotOf(int slot) const
{
    return slot >= 0 && slot < kPlotSlots ? FPlots[std::size_t(slot)].get() : nullptr;
}

void TfmMain::FormCreate()
{
    // The plots set up here draw once, when their page is first painted.
    PlotBatch quiet(FCurves->AllPlotControls());
    SetProgramCaption();

    FUnitId = 0;
    SetUnitId(1);

    FDragBlock = -1;
    FCurrentPage = mainconst::kPageGain;
    FCompChannel = 26;
    FDanteCompChannel = 34;
    FGateChannel = 0;

    FPages->ShowStartPanels();

    resize(mainconst::kDesignWidth, mainconst::kDesignHeight);
    if (auto* preset = Find<QWidget>(QStringLiteral("rzgPreset")))
        preset->move(preset->x(), mainconst::kPresetBarTop);
    FExtraHeight = 0;

    for (int slot = 0; slot < kPlotSlots; ++slot) {
        const QString name = PlotControlName(slot);
        if (name.isEmpty())
            continue;
        FPlots[std::size_t(slot)] = std::make_unique<curve::Plot>(Find<LMyFFTDrawHpLp6dB>(name));
        FPlots[std::size_t(slot)]->SetPhaseMode(false);
    }

    FLanguage = QStringLiteral("English");
    for (const char* name : {"ChineseSimplified", "ChineseTraditional", "English"})
        if (auto* item = Find<MenuItem>(QLatin1String(name)))
            item->SetChecked(QLatin1String(name) == QLatin1String("English"));
    ApplyLanguage();

    FUnitControl = std::make_unique<LUnitControl>(this);

    FStartingUp = true;
    ShowUnitImage();
    FStartingUp = false;

    for (const char* name : {"rzpGainIn", "rzgFftGain", "rzgParamGain"})
        if (auto* panel = Find<QWidget>(QLatin1String(name)))
            panel->raise();

    if (FOptions.autoConnect)
        tmStartConnect->start();

    RefreshGainOverview();
    FPlots[42]->DrawBandCurve(0, 0x000080);
    FPlots[43]->DrawBandCurve(26, 0x008080);

    SeedTransferPlots();

    FDanteEnabled = 1;
    ArrangePanels();

    CopyTemplatePictures();

    // Network defaults: sockets on their ports, the unit's default address,
    // then discovery (which aims both at the unit).
    FNetwork->Create();
}

// The compressor and gate transfer plots start with a placeholder curve and
// threshold marker until the first fill draws the real ones.
void TfmMain::SeedTransferPlots()
{
    for (const char* name : {"ipDanteComp", "ipComp"}) {
        if (auto* plot = Find<XYPlot>(QLatin1String(name))) {
            plot->Channel(0).AddXY(20, 20);
            plot->Channel(0).AddXY(-10, -10);
            plot->Channel(0).AddXY(-100, -100);
            plot->Channel(1).AddXY(19.8, 20.4);
        }
    }
    if (auto* plot = Find<XYPlot>(QStringLiteral("ipGate"))) {
        plot->Channel(0).AddXY(20, 20);
        plot->Channel(0).AddXY(-90, -90);
        plot->Channel(0).AddXY(-90, -100);
        plot->Channel(1).AddXY(-89.8, -90.4);
    }
}

void TfmMain::CopyTemplatePictures()
{
    // Every button and fader of one family is drawn from the same pictures
    // by its kind, so there is nothing to copy.
}

void TfmMain::ArrangePanels()
{
    FLayout->ArrangePanels();
}

void TfmMain::RefreshGainOverview()
{
    FCurves->RefreshGainOverview();
}

void TfmMain::ApplyLanguage()
{
    FCaptions->ApplyLanguage();
}

// As the language menu does it: choosing the checked language does nothing.
void TfmMain::ChangeLanguage(const QString& language)
{
    const bool chinese = language == QLatin1String("ChineseGB");
    if (auto* item = Find<MenuItem>(chinese ? QStringLiteral("ChineseSimplified") : QStringLiteral("English")))
        item->Click();
}

void TfmMain::SetEffectDialogCaption(const QString& caption)
{
    if (FForms.fmRvb != nullptr)
        FForms.fmRvb->setWindowTitle(caption);
}

void TfmMain::StartFactoryDefault()
{
    FCommands->StartFactoryDefault();
}

void TfmMain::ClearOutputMatrix()
{
    FMatrix->ClearOutputMatrix();
}

void TfmMain::ShowChannelPeq(int channel)
{
    FCurves->ShowChannelPeq(channel);
}

bool TfmMain::Dispatch(const TLinkMessage& message)
{
    switch (message.msg) {
    case WM_LINK_FRAME:
        if (message.frame != nullptr)
            WMLinkFrame(*message.frame, message.roundTripMs);
        return true;
    case WM_LINK_ERROR:
        WMLinkError(message.errorCode, message.unitId);
        return true;
    default:
        return false;
    }
}

void TfmMain::closeEvent(QCloseEvent* event)
{
    bool hide = false;
    Guarded([&] { hide = FormClose(); });
    if (hide)
        event->accept();
    else
        event->ignore();
}

bool TfmMain::FormClose()
{
    // The quit dialog asks only while the quit is not yet confirmed.
    if (!FQuitConfirmed) {
        ShowQuitDialog();
        return false;
    }
    if (FForms.fmExit != nullptr)
        FForms.fmExit->hide();
    CloseLinks();
    return true;
}

void TfmMain::CloseLinks()
{
    for (auto* link : {&FCommLink, &FUsbLink, &FNetLink}) {
        if (*link) {
            (*link)->Close();
            link->reset();
        }
    }
}

void TfmMain::ShowQuitDialog()
{
    if (FForms.fmExit != nullptr)
        FForms.fmExit->ShowWithoutWaiting();
}

void TfmMain::CloseMainWindow()
{
    // After the dialog's own click has returned.
    QTimer::singleShot(0, this, GuardedSlot([this] { close(); }));
}

void TfmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Guarded([&] {
        // The rules read the window's own size, as the form's Width and Height;
        // they also size the scrolled content.
        if (FLayout)
            FLayout->FormResize(size());
    });
}

void TfmMain::RefreshCandidates()
{
    // Discovery again only while no unit has answered it.
    if (auto* list = Find<QComboBox>(QStringLiteral("rzcIpAddress")); list && list->currentIndex() < 0)
        SendDiscovery();
    FUsb->HidEnumerate();
    FUsb->ReopenHidDevice();
}

void TfmMain::EnableLinkControls()
{
    if (auto* button = Find<BmpButton>(QStringLiteral("rzbMenuLink")))
        button->setEnabled(true);
    for (const char* name : {"Connect", "Connected"})
        if (auto* item = Find<MenuItem>(QLatin1String(name)))
            item->setEnabled(true);
}

void TfmMain::CloseProgress()
{
    if (FForms.fmProcess != nullptr)
        FForms.fmProcess->close();
}

void TfmMain::ShowInformation(const QString& text)
{
    if (FForms.fmInformation == nullptr)
        return;
    FForms.fmInformation->lbMessage->setText(text);
    modal::ShowModal(FForms.fmInformation);
}
