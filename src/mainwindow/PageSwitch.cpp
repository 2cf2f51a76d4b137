/*
 * Switches the visible page and moves the strips and sliders that scroll within pages.
 * rzbMenuInAClick does the switch: it ends focus in the panels being left and refreshes the new
 * page's curves inside one PlotBatch. It then sets the hub's edit channel and current page, loads
 * the channel editor, hides the old panels and shows the new ones. m_shown remembers which panels
 * to hide at the next switch, and ShownAtStart seeds it. Matrix labels jump to a page by clicking
 * its menu button, and some then press a sub-page button. Holding an arrow button repeats its
 * click every 200 ms through tmSlider.
 */
#include "mainwindow/PageSwitch.h"

#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/curve/Plot.h"
#include "mainwindow/ChannelEditor.h"
#include "mainwindow/CurveViews.h"
#include "mainwindow/FMain.h"
#include "mainwindow/MainPages.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/Label.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {
QChar Letter(int index)
{
    return QChar(char16_t(u'A' + index));
}

constexpr int kPageAux = 48;
constexpr int kPageEff = 49;
constexpr int kPageGain = 42;

// Tag of a Label sender; any other sender gives -1.
int TagOf(const QObject* sender)
{
    if (const auto* label = dynamic_cast<const Label*>(sender))
        return label->Tag;
    return -1;
}
} // namespace

// The repeat timer is a child of the hub, so Qt deletes it along with the window. It starts
// stopped and runs only while an arrow button is held.
PageSwitch::PageSwitch(TfmMain& hub) : m_hub(hub)
{
    tmSlider = new QTimer(&hub);
    tmSlider->setObjectName(QStringLiteral("tmSlider"));
    tmSlider->setInterval(200);
    QObject::connect(tmSlider, &QTimer::timeout, &hub, GuardedSlot([this] { tmSliderTimer(); }));
}

// A click on the current page's button does nothing, and so does a Tag that names no page.
void PageSwitch::rzbMenuInAClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr || button->Tag == m_hub.FCurrentPage)
        return;
    const int p = button->Tag;
    if (MainPages::ButtonName(p).isEmpty())
        return;
    // A serial link, when one exists, is given one grace resend before the switch.
    if (m_hub.FCommLink)
        m_hub.FCommLink->SetGraceResends(1);

    // The old panels come from m_shown. An entry whose widget was deleted reads null through
    // QPointer and is skipped.
    const int old = m_hub.FCurrentPage;
    auto* oldButton = m_hub.Find<BmpButton>(MainPages::ButtonName(old));
    std::vector<QWidget*> oldPanels;
    for (const QPointer<QWidget>& panel : m_shown)
        if (panel != nullptr)
            oldPanels.push_back(panel.data());
    // The old button's caption goes back to white; the new one turns lime further down.
    if (oldButton != nullptr)
        oldButton->SetCaptionColor(colors::clWhite);
    // A box being left is finished here, for the channel it was typed for,
    // before the editors are loaded for the new page; and with no focus left
    // in the old page's panels, hiding them hands it to no other box.
    LeaveFocusOf(oldPanels);

    CurveViews& curves = m_hub.Curves();
    // The page's plots are drawn once, after all their curves changed.
    const bool channelPage = p < 16 || (p >= 26 && p < 34);
    // Entries that do not fit the page are null. A channel page batches its own plot and its
    // master's, Aux batches plot 24, Eff plot 25, and Gain its two FFT drawings.
    PlotBatch batch({channelPage ? curves.PlotControl(p) : nullptr, channelPage ? curves.PlotControl(m_hub.MasterOf(p)) : nullptr,
                     p == kPageAux ? curves.PlotControl(24) : nullptr, p == kPageEff ? curves.PlotControl(25) : nullptr,
                     p == kPageGain ? m_hub.Find<LMyFFTDrawHpLp6dB>(QStringLiteral("fftDrawGainIn")) : nullptr,
                     p == kPageGain ? m_hub.Find<LMyFFTDrawHpLp6dB>(QStringLiteral("fftDrawGainOut")) : nullptr});
    QWidget* newGraph = m_hub.Find<QWidget>(MainPages::GraphPanelName(p));
    auto* newParam = m_hub.Find<QWidget>(MainPages::ParamPanelName(p));
    const bool input = p < 16;
    const bool output = p >= 26 && p < 34;
    // A channel page edits its master channel and shows the master's graph panel instead of its
    // own. If MasterOf(5) is 4, for example, input page 5 shows rzgFftInE.
    if (input || output) {
        auto* own = curves.PlotControl(p);
        // The page's own plot refreshes its PEQ and low-cut curves; only an output also has its
        // high-cut curve refreshed.
        curves.RefreshPeqCurve(own);
        curves.RefreshLowCutCurve(own);
        if (output)
            curves.RefreshHighCutCurve(own);
        const int m = m_hub.MasterOf(p);
        m_hub.FEditChannel = m;
        newGraph = m_hub.Find<QWidget>(MainPages::GraphPanelName(m));
        if (auto* peq = m_hub.Find<QWidget>(input ? QStringLiteral("rzpPeqInA") : QStringLiteral("rzpPeqOutA")))
            peq->raise();
        if (curve::Plot* plot = m_hub.PlotOf(m)) {
            // The master's sum curve is redrawn in the colour of the page itself: ChannelPalette
            // by input index, OutputPalette by output index p - 26.
            plot->RemoveCurve(curve::slot::Sum);
            plot->DrawBandCurve(curve::slot::Sum, input ? ChannelPalette[std::size_t(p)] : OutputPalette[std::size_t(p - 26)]);
            if (auto* control = curves.PlotControl(m))
                control->UpdateCurvePage();
        }
        // Captions use numbers that start at 1: page 3 gives In4 and page 27 gives Out2 (27 - 25).
        // The channel label sits on the master's graph panel, with letter m for inputs and m - 26
        // for outputs.
        const QString caption = input ? QStringLiteral("In%1").arg(p + 1) : QStringLiteral("Out%1").arg(p - 25);
        const QString kind = input ? QStringLiteral("In") : QStringLiteral("Out");
        if (auto* label = m_hub.Find<Label>(QStringLiteral("lbFftChannel") + kind + Letter(m - (input ? 0 : 26))))
            label->SetCaption(caption);
        if (auto* label = m_hub.Find<Label>(QStringLiteral("lbGainName") + kind + QStringLiteral("A")))
            label->SetCaption(caption);
    } else if (p == kPageAux || p == kPageEff) {
        curves.RefreshPeqCurve(curves.PlotControl(p == kPageAux ? 24 : 25));
        m_hub.FEditChannel = p == kPageAux ? 24 : 25;
    }
    button->SetCaptionColor(colors::clLime);
    // The Gain page refreshes its overview, and channel pages (all below 42) refresh their compare
    // curves.
    if (p == kPageGain)
        curves.RefreshGainOverview();
    else if (p < kPageGain)
        curves.RefreshCompareCurves(p);
    // The new page becomes current before the editor loads, and the loading happens only after
    // focus was cleared above, so an unfinished box is not applied to the new channel.
    m_hub.FCurrentPage = p;
    m_hub.Editor().LoadChannelEditor(p);
    // An old panel that the new page also uses, such as a shared parameter panel, stays visible;
    // the others are hidden only after the editor has loaded.
    for (QWidget* panel : oldPanels)
        if (panel != newParam && panel != newGraph)
            panel->hide();
    m_shown.clear();
    // Panels missing from the registry are skipped and not recorded, so m_shown holds only the
    // panels actually shown.
    for (QWidget* panel : {newParam, newGraph}) {
        if (panel == nullptr)
            continue;
        panel->show();
        panel->raise();
        m_shown.emplace_back(panel);
    }
}

// Replaces the tracked set. If this is not called before the first switch, the start panels stay
// visible next to the new page's panels.
void PageSwitch::ShownAtStart(const std::vector<QWidget*>& panels)
{
    m_shown.assign(panels.begin(), panels.end());
}

// Focus is cleared only when the focused widget lies inside one of the given panels; focus
// anywhere else is left alone.
void PageSwitch::LeaveFocusOf(const std::vector<QWidget*>& panels)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return;
    for (QWidget* panel : panels)
        if (panel != nullptr && panel->isAncestorOf(focus)) {
            focus->clearFocus();
            return;
        }
}

// Fires the named button's Click, keeps the button shown as pressed, and releases the Matrix menu
// button.
void PageSwitch::Jump(const QString& name)
{
    auto* button = m_hub.Find<BmpButton>(name);
    if (button == nullptr)
        return;
    button->Click();
    button->SetDown(true);
    if (auto* matrix = m_hub.Find<BmpButton>(QStringLiteral("rzbMenuMatrix")))
        matrix->SetDown(false);
}

// The label's Tag is a page, 0-15 for an input or 26-33 for an output; any other Tag does nothing.
void PageSwitch::lbMatrixHpLpInAClick(QObject* sender)
{
    const int t = TagOf(sender);
    if (t >= 0 && t < 16)
        Jump(MainPages::ButtonName(t));
    else if (t >= 26 && t < 34)
        Jump(MainPages::ButtonName(t));
}

void PageSwitch::lbMatrixGateInAClick(QObject*)
{
    Jump(QStringLiteral("rzbMenuGate"));
}

void PageSwitch::lbMatrixCompOutAClick(QObject*)
{
    Jump(QStringLiteral("rzbMenuComp"));
}

// Always goes to the Delay page first. Tags 0-23 then also jump to the Eff page, and any other Tag
// raises the output delay panel.
void PageSwitch::lbMatrixDelayInAClick(QObject* sender)
{
    const int t = TagOf(sender);
    Jump(QStringLiteral("rzbMenuDelay"));
    if (t >= 0 && t < 24)
        Jump(QStringLiteral("rzbMenuEff"));
    else if (auto* panel = m_hub.Find<QWidget>(QStringLiteral("rzpDelayOut")))
        panel->raise();
}

void PageSwitch::lbMatrixCompAuxClick(QObject*)
{
    Jump(QStringLiteral("rzbMenuAux"));
}

void PageSwitch::lbMatrixGainEffClick(QObject*)
{
    Jump(QStringLiteral("rzbMenuEff"));
}

namespace {
// Like Jump, but for a sub-page button, and the Matrix button is left as it is.
void PressSubPage(TfmMain& hub, const QString& name)
{
    if (auto* button = hub.Find<BmpButton>(name)) {
        button->Click();
        button->SetDown(true);
    }
}
} // namespace

// A Tag below 34, which includes the -1 of a non-label sender, selects the Dante input-gain
// sub-page; any other Tag selects the output-gain one.
void PageSwitch::lbMatrixGainInQClick(QObject* sender)
{
    const int t = TagOf(sender);
    Jump(QStringLiteral("rzbMenuDante"));
    PressSubPage(m_hub, t < 34 ? QStringLiteral("rzbDanteSelInGain") : QStringLiteral("rzbDanteSelOutGain"));
}

void PageSwitch::lbMatrixXoverOutIClick(QObject*)
{
    Jump(QStringLiteral("rzbMenuDante"));
    PressSubPage(m_hub, QStringLiteral("rzbDanteSelXover"));
}

void PageSwitch::lbMatrixCompOutIClick(QObject*)
{
    Jump(QStringLiteral("rzbMenuDante"));
    PressSubPage(m_hub, QStringLiteral("rzbDanteSelComp"));
}

void PageSwitch::lbMatrixDelayOutIClick(QObject*)
{
    Jump(QStringLiteral("rzbMenuDante"));
    PressSubPage(m_hub, QStringLiteral("rzbDanteSelDelay"));
}

// m_menuStripStop is one of three stops: 0, d + 10 and d + 18. Tag 1 steps right (0, then d + 10,
// then d + 18) and Tag 0 steps back the same way; a click beyond the last stop does nothing.
void PageSwitch::rzbMenuLeftClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr)
        return;
    // d is FDanteEnabled read as an int, and it shifts the two stops that are not zero. If it
    // changes from 0 to 1, for example, stop 10 becomes 11 and stop 18 becomes 19, because a stop
    // below 15 maps to d + 10.
    const int d = m_hub.FDanteEnabled;
    // A stop left from before the Dante card changed counts as the nearest
    // stop of the new arrangement, so the arrows keep working.
    if (m_menuStripStop != 0 && m_menuStripStop != d + 10 && m_menuStripStop != d + 18)
        m_menuStripStop = m_menuStripStop < 15 ? d + 10 : d + 18;
    if (button->Tag == 1 && m_menuStripStop < 23) {
        if (m_menuStripStop == 0)
            m_menuStripStop = d + 10;
        else if (m_menuStripStop == d + 10)
            m_menuStripStop = d + 18;
    } else if (button->Tag == 0 && m_menuStripStop >= 1) {
        if (m_menuStripStop == d + 18)
            m_menuStripStop = d + 10;
        else if (m_menuStripStop == d + 10)
            m_menuStripStop = 0;
    }
    // Each stop is 56.99 px wide, and the strip's x is 3 - stop * 56.99, truncated. Stop 18 gives
    // int(3 - 1025.82) = -1022.
    if (auto* strip = m_hub.Find<QWidget>(QStringLiteral("plMenuSel")))
        strip->move(int(3.0 - m_menuStripStop * 56.99), strip->y());
}

// Remembers which arrow is pressed and starts the 200 ms repeat; mouse up stops the timer but
// keeps the remembered button.
void PageSwitch::rzbMenuLeftMouseDown(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr)
        return;
    FRepeatButton = button;
    tmSlider->start();
}

void PageSwitch::rzbMenuLeftMouseUp()
{
    tmSlider->stop();
}

// Each tick repeats the remembered arrow's Click, so an arrow that is held down keeps stepping.
void PageSwitch::tmSliderTimer()
{
    if (FRepeatButton != nullptr)
        FRepeatButton->Click();
}

// Tag 0 picks the input side: it raises the input gain and FFT panels and enables the gain arrows.
// Any other Tag raises the output panels and disables the arrows.
void PageSwitch::rzbGainSelInClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr)
        return;
    const bool in = button->Tag == 0;
    for (const char* name : {in ? "rzpGainIn" : "rzpGainOut", in ? "rzgFftGainIn" : "rzgFftGainOut"})
        if (auto* panel = m_hub.Find<QWidget>(QLatin1String(name)))
            panel->raise();
    for (const char* name : {"rzbGainLeft", "rzbGainRight"})
        if (auto* arrow = m_hub.Find<QWidget>(QLatin1String(name)))
            arrow->setEnabled(in);
}

// Works only while rzbGainSelIn is down. The position is 0 or 8: Tag 1 moves from 0 to 8 and Tag 0
// from 8 back to 0. The strip sits at -121 px per position, so 8 gives x = -968.
void PageSwitch::rzbGainLeftClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    auto* in = m_hub.Find<BmpButton>(QStringLiteral("rzbGainSelIn"));
    if (button == nullptr || in == nullptr || !in->Down())
        return;
    if (button->Tag == 1 && m_gainInStripPos < 8)
        m_gainInStripPos += 8;
    else if (button->Tag == 0 && m_gainInStripPos >= 1)
        m_gainInStripPos -= 8;
    if (auto* strip = m_hub.Find<QWidget>(QStringLiteral("plGainSliderInput")))
        strip->move(m_gainInStripPos * -121, strip->y());
}

// Tag 1 sets position 8, which gives x = int(8 * -124.125) = -993; any other Tag sets position 0,
// which gives x = 0.
void PageSwitch::rzbGateSelAHClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr)
        return;
    m_gateStripPos = button->Tag == 1 ? 8 : 0;
    if (auto* strip = m_hub.Find<QWidget>(QStringLiteral("plGateSliderInput")))
        strip->move(int(m_gateStripPos * -124.125), strip->y());
}

// The matrix slider has two vertical positions: y = 0 here and y = -120 for the down button.
void PageSwitch::rzbMatrixUpClick()
{
    if (auto* slider = m_hub.Find<QWidget>(QStringLiteral("rzgFftMatrixSlider")))
        slider->move(slider->x(), 0);
}

void PageSwitch::rzbMatrixDownClick()
{
    if (auto* slider = m_hub.Find<QWidget>(QStringLiteral("rzgFftMatrixSlider")))
        slider->move(slider->x(), -120);
}

// Names not in the registry are skipped, and every handler runs inside Guarded.
void PageSwitch::ConnectControls()
{
    using Handler = void (PageSwitch::*)(QObject*);
    auto button = [this](const QString& name, Handler handler) {
        if (auto* b = m_hub.Find<BmpButton>(name))
            b->OnClick = [this, handler](QObject* s) { Guarded([&] { (this->*handler)(s); }); };
    };
    auto label = [this](const QString& name, Handler handler) {
        if (auto* l = m_hub.Find<Label>(name))
            l->OnClick = [this, handler](QObject* s) { Guarded([&] { (this->*handler)(s); }); };
    };
    // Setting OnClick replaces any handler assigned to the same page button before.
    for (int p = 0; p < 50; ++p)
        if (!MainPages::ButtonName(p).isEmpty())
            button(MainPages::ButtonName(p), &PageSwitch::rzbMenuInAClick);
    for (const char* name : {"rzbMenuLeft", "rzbMenuRight"})
        button(QLatin1String(name), &PageSwitch::rzbMenuLeftClick);
    for (const char* name : {"rzbGainLeft", "rzbGainRight"})
        button(QLatin1String(name), &PageSwitch::rzbGainLeftClick);
    for (const char* name : {"rzbGainSelIn", "rzbGainSelOut"})
        button(QLatin1String(name), &PageSwitch::rzbGainSelInClick);
    for (const char* name : {"rzbGateSelAH", "rzbGateSelIP"})
        button(QLatin1String(name), &PageSwitch::rzbGateSelAHClick);
    if (auto* b = m_hub.Find<BmpButton>(QStringLiteral("rzbMatrixUp")))
        b->OnClick = [this](QObject*) { Guarded([this] { rzbMatrixUpClick(); }); };
    if (auto* b = m_hub.Find<BmpButton>(QStringLiteral("rzbMatrixDown")))
        b->OnClick = [this](QObject*) { Guarded([this] { rzbMatrixDownClick(); }); };
    // All four arrows repeat while held: mouse down starts tmSlider and mouse up stops it.
    for (const char* name : {"rzbMenuLeft", "rzbMenuRight", "rzbGainLeft", "rzbGainRight"}) {
        if (auto* b = m_hub.Find<BmpButton>(QLatin1String(name))) {
            b->OnMouseDown = [this](QObject* s, TMouseButton, TShiftState, int, int) {
                Guarded([&] { rzbMenuLeftMouseDown(s); });
            };
            b->OnMouseUp = [this](QObject*, TMouseButton, TShiftState, int, int) { Guarded([&] { rzbMenuLeftMouseUp(); }); };
        }
    }
    // Matrix rows A to P. Input labels jump to the input page named by their Tag, and the gate and
    // delay labels jump to their function pages.
    for (int n = 0; n < 16; ++n) {
        const QChar x = Letter(n);
        for (const char* base : {"lbMatrixGainIn", "lbMatrixHpLpIn", "lbMatrixPeqIn", "lbMatrixPhaseIn"})
            label(QLatin1String(base) + x, &PageSwitch::lbMatrixHpLpInAClick);
        label(QStringLiteral("lbMatrixGateIn") + x, &PageSwitch::lbMatrixGateInAClick);
        label(QStringLiteral("lbMatrixDelayIn") + x, &PageSwitch::lbMatrixDelayInAClick);
        // Output rows A-H are the outputs, I-P the Dante outputs.
        if (n < 8) {
            for (const char* base : {"lbMatrixGainOut", "lbMatrixMuteOut", "lbMatrixPeqOut", "lbMatrixPhaseOut", "lbMatrixXoverOut"})
                label(QLatin1String(base) + x, &PageSwitch::lbMatrixHpLpInAClick);
            label(QStringLiteral("lbMatrixCompOut") + x, &PageSwitch::lbMatrixCompOutAClick);
            label(QStringLiteral("lbMatrixDelayOut") + x, &PageSwitch::lbMatrixDelayInAClick);
        } else {
            for (const char* base : {"lbMatrixGainOut", "lbMatrixMuteOut", "lbMatrixPhaseOut"})
                label(QLatin1String(base) + x, &PageSwitch::lbMatrixGainInQClick);
            for (const char* base : {"lbMatrixXoverOut", "lbMatrixPeqOut"})
                label(QLatin1String(base) + x, &PageSwitch::lbMatrixXoverOutIClick);
            label(QStringLiteral("lbMatrixCompOut") + x, &PageSwitch::lbMatrixCompOutIClick);
            label(QStringLiteral("lbMatrixDelayOut") + x, &PageSwitch::lbMatrixDelayOutIClick);
        }
    }
    // Rows Q to X (16-23) have only gain, phase and Dante labels, and all of them lead to the
    // Dante page's gain sub-pages.
    for (int n = 16; n < 24; ++n)
        for (const char* base : {"lbMatrixGainIn", "lbMatrixPhaseIn", "lbMatrixDanteIn"})
            label(QLatin1String(base) + Letter(n), &PageSwitch::lbMatrixGainInQClick);
    for (const char* name : {"lbMatrixGainAux", "lbMatrixPeqAux", "lbMatrixAutoMixAux", "lbMatrixCameraAux", "lbMatrixCompAux"})
        label(QLatin1String(name), &PageSwitch::lbMatrixCompAuxClick);
    for (const char* name : {"lbMatrixGainEff", "lbMatrixPeqEff", "lbMatrixEfxEff"})
        label(QLatin1String(name), &PageSwitch::lbMatrixGainEffClick);
}
