/*
 * Checks the main window as built and shown before any unit connects, through the shared fixture's
 * window, fake link log and record of modal dialog shows. Tests read private state, plot and
 * picture creation, page stacking, window placement and the seeded transfer curves, then drive the
 * quit protocol over the link. Most tests call Start first; the quit tests also show the window
 * and read the link log's sent frames and close count. Modal dialogs are answered through a hook
 * that records each show, so a test can tell a modal show from a non-modal one.
 */
#include "MainFixture.h"

#include "dialogs/FExit.h"
#include "dialogs/FRs232Cmd.h"
#include "dialogs/Unit1.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/MenuItem.h"
#include "platform/widgets/XYPlot.h"
#include "support/WindowClose.h"
#include "support/WindowRestore.h"

#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/curve/Plot.h"
#include "mainwindow/MainPages.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>

// The main window as it stands after start-up, before any connection.
class Startup : public MainFixture
{
};

using testsupport::waitUntil;

TEST_F(Startup, PrivateStateTakesItsFirstValues)
{
    Start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("TOLVEN88 DSP Processor Editor V1.3"));
    EXPECT_EQ(window->size(), QSize(1125, 728));
    EXPECT_EQ(window->GetUnitId(), 1);
    EXPECT_EQ(window->CurrentPage(), 42);
    EXPECT_EQ(window->CompChannel(), 26);
    EXPECT_EQ(window->DanteCompChannel(), 34);
    EXPECT_EQ(window->GateChannel(), 0);
    EXPECT_EQ(window->DragBlock(), -1);
    EXPECT_EQ(window->EditChannel(), 0);
    EXPECT_EQ(window->SelectedChannel(), 0);
    EXPECT_EQ(window->DanteEnabled(), 1);
    EXPECT_EQ(window->DantePlotPage(), 0);
    EXPECT_EQ(window->ExtraHeight(), 0);
    EXPECT_EQ(window->PresetNumber(), 0);
    EXPECT_EQ(window->FLanguage, QStringLiteral("English"));
    EXPECT_EQ(window->UnitIpDotted(), QStringLiteral("169.254.67.10"));
    EXPECT_FALSE(window->StartingUp());
    EXPECT_FALSE(window->QuitConfirmed());
    EXPECT_FALSE(window->IsUpdatingControls());
    EXPECT_FALSE(window->IsLinkUp());
    EXPECT_FALSE(window->IsIdentified());
    EXPECT_FALSE(window->HasAnyLink());
    // The first image marks every compare overlay of the channel pages; the
    // overview draws all its curves (every toggle starts on).
    for (int plot = 0; plot < 42; ++plot) {
        // Channel pages 0-15 expect 0xFFFF, plots 26-33 expect 0xFC000003 and every other plot 0;
        // for example plot 5 gives 0xFFFF, plot 30 gives 0xFC000003 and plot 20 gives 0.
        const std::uint32_t expected = plot < 16 ? 0xFFFFu : plot >= 26 && plot < 34 ? 0xFC000003u : 0u;
        EXPECT_EQ(window->CompareMask(plot), expected) << plot;
    }
    EXPECT_EQ(window->OverviewMaskIn(), 0u);
    EXPECT_EQ(window->OverviewMaskOut(), 0u);
    ASSERT_NE(window->Find<QLabel>(QStringLiteral("lbShowIdNumber")), nullptr);
    EXPECT_EQ(window->Find<QLabel>(QStringLiteral("lbShowIdNumber"))->text(), QStringLiteral("ID : 1"));
}

// Building the window makes no plot image; showing it makes them for the
// plots painted on the shown page and for no other.
TEST_F(Startup, PlotsHoldNoImageBeforeTheirFirstPaint)
{
    Start();
    QList<LMyFFTDrawHpLp6dB*> plots;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (auto* plot = dynamic_cast<LMyFFTDrawHpLp6dB*>(w))
            plots.append(plot);
    // Plots are found by their dynamic type rather than by name, so any plot added later is
    // checked too; at least 36 must exist.
    ASSERT_GE(plots.size(), 36);
    for (const LMyFFTDrawHpLp6dB* plot : plots)
        EXPECT_FALSE(plot->HoldsLayers()) << plot->objectName().toStdString();
    window->show();
    auto* gainIn = window->Find<LMyFFTDrawHpLp6dB>(QStringLiteral("fftDrawGainIn"));
    ASSERT_NE(gainIn, nullptr);
    // Waiting for the shown gain plot to paint makes sure painting has run before the hidden plots
    // are checked.
    ASSERT_TRUE(waitUntil([&] { return gainIn->HoldsLayers(); }));
    for (const LMyFFTDrawHpLp6dB* plot : plots) {
        // Only hidden plots are checked, because a visible plot may or may not have painted by
        // this point.
        if (!plot->isVisible()) {
            EXPECT_FALSE(plot->HoldsLayers()) << plot->objectName().toStdString();
        }
    }
}

TEST_F(Startup, PicturesOfFormsAndPagesNotShownAreNotMadeYet)
{
    Start();
    window->show();
    int deferred = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* image = qobject_cast<Image*>(w); image && !image->isVisible()) {
            EXPECT_FALSE(image->PictureMade()) << image->objectName().toStdString();
            deferred += image->PictureMade() ? 0 : 1;
        }
    // The minimum of 18 is two calculator backdrops plus sixteen delay-row speakers.
    EXPECT_GE(deferred, 2 + 16) << "the calculators' backdrops and the delay rows' speakers";

    TfmRs232Cmd* calculator = window->Dialogs().fmRs232Cmd;
    auto* backdrop = calculator->findChild<Image*>(QStringLiteral("imLinkSelIn"));
    ASSERT_NE(backdrop, nullptr);
    // Showing the dialog is what makes the picture, so the wait proves the making is deferred
    // until the first show.
    calculator->show();
    EXPECT_TRUE(waitUntil([&] { return backdrop->PictureMade(); }));
    EXPECT_FALSE(backdrop->Picture().isNull());
    calculator->hide();
}

TEST_F(Startup, FormOneIsMadeHiddenWithItsSixteenOutputBoxes)
{
    Start();
    window->show();
    TForm1* form = window->Dialogs().Form1;
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Form1"));
    EXPECT_FALSE(form->isVisible());
    auto* group = form->Controls().Find<QGroupBox>(QStringLiteral("gbMatrixOut"));
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isHidden());
    for (int i = 0; i < 16; ++i) {
        const QString name = QStringLiteral("ckb2Out%1").arg(i + 1);
        auto* box = form->Controls().Find<QCheckBox>(name);
        ASSERT_NE(box, nullptr) << name.toStdString();
        EXPECT_EQ(box->parentWidget(), group);
        EXPECT_EQ(box->property("Tag").toInt(), i);
        EXPECT_EQ(box->text(), i < 8 ? QStringLiteral("In%1").arg(i + 1) : QStringLiteral("Dan%1").arg(i - 7));
    }
}

TEST_F(Startup, PlotSlotsSixteenToTwentyThreeStayEmptyTheOthersShowMagnitude)
{
    Start();
    for (int slot = 0; slot < kPlotSlots; ++slot) {
        curve::Plot* plot = window->PlotOf(slot);
        // Slots 16 to 23 have no plot at all; every other slot has one and starts in the magnitude
        // view.
        if (slot >= 16 && slot <= 23) {
            EXPECT_EQ(plot, nullptr) << slot;
            continue;
        }
        ASSERT_NE(plot, nullptr) << slot;
        EXPECT_FALSE(plot->IsPhaseView()) << slot;
    }
    // Indexes outside 0 to kPlotSlots-1 give null rather than failing.
    EXPECT_EQ(window->PlotOf(-1), nullptr);
    EXPECT_EQ(window->PlotOf(kPlotSlots), nullptr);
}

TEST_F(Startup, OverviewMarksFollowTheChannelsBitLayout)
{
    Start();
    window->MarkOverviewCurveDirty(3);
    window->MarkOverviewCurveDirty(33); // bit 33 AND 31 = 1
    window->MarkOverviewCurveDirty(24); // the Aux: nothing
    // Channel 3 sets bit 3 of the input mask; channel 33 lands in the output mask at bit 1;
    // channel 24 leaves both masks unchanged.
    EXPECT_EQ(window->OverviewMaskIn(), 1u << 3);
    EXPECT_EQ(window->OverviewMaskOut(), 1u << 1);
    // The mark also reaches the compare masks: plots 0 and 15 get bit 3, plot 26 gets bit 1, and
    // plot 20 stays 0.
    EXPECT_TRUE(window->CompareMask(0) & 1u << 3);
    EXPECT_TRUE(window->CompareMask(15) & 1u << 3);
    EXPECT_TRUE(window->CompareMask(26) & 1u << 1);
    EXPECT_EQ(window->CompareMask(20), 0u);
}

TEST_F(Startup, ScanDialogOpensThroughTheModalSeamThreeHundredMsAfterStart)
{
    TMainOptions options = Options();
    options.autoConnect = true;
    Start(std::move(options));
    // Nothing is shown at the moment Start returns; the scan dialog opens later, from a timer.
    EXPECT_TRUE(shows.empty());
    ASSERT_TRUE(waitUntil([&] { return !shows.empty(); }));
    EXPECT_EQ(shows.front().dialog, fmNetwork->objectName());
    // 290 rather than 300 leaves room for timer slack.
    EXPECT_GE(shows.front().atMs, 290);
}

TEST_F(Startup, DispatchRoutesTheTwoLinkMessagesOnly)
{
    // A silent unit never answers the handshake, so the net link stays a candidate until the error
    // below is dispatched.
    unit->silent = true;
    Start();
    window->ConnectNet();
    ASSERT_TRUE(window->HasNetLink());
    // The byte and serial-frame messages reach no handler.
    EXPECT_FALSE(window->Dispatch({WM_LINK_BYTE}));
    EXPECT_FALSE(window->Dispatch({WM_LINK_RS232_FRAME}));
    EXPECT_TRUE(window->HasNetLink());
    // No reply to the handshake: the candidate link goes.
    TLinkMessage error;
    error.msg = WM_LINK_ERROR;
    error.errorCode = kLinkErrorNoReply;
    error.unitId = 1;
    // A no-reply error for unit 1 is handled, and it drops the candidate link.
    EXPECT_TRUE(window->Dispatch(error));
    EXPECT_FALSE(window->HasNetLink());
}

namespace {
// Qt keeps a parent's children in stacking order and raise moves a widget to the end, so the last
// index means the front.
int StackIndex(const QWidget* widget)
{
    return static_cast<int>(widget->parentWidget()->children().indexOf(const_cast<QWidget*>(widget)));
}
} // namespace

TEST_F(Startup, APageButtonBringsItsParameterThenItsGraphPanelToTheFront)
{
    Start();
    auto* gainParam = window->Find<QWidget>(QStringLiteral("rzgParamGain"));
    ASSERT_NE(gainParam, nullptr);
    for (int page : {3, 30, 43, 46, 49}) {
        auto* button = window->Find<BmpButton>(MainPages::ButtonName(page));
        auto* param = window->Find<QWidget>(MainPages::ParamPanelName(page));
        auto* graph = window->Find<QWidget>(MainPages::GraphPanelName(page));
        ASSERT_TRUE(button && param && graph) << page;
        button->Click();
        EXPECT_EQ(window->Find<BmpButton>(MainPages::ButtonName(page))->Tag, page);
        // The graph panel must end up last among its siblings, that is, in front.
        EXPECT_EQ(StackIndex(graph), graph->parentWidget()->children().size() - 1) << page;
        // The parameter panel is compared with the gain panel only when both share a parent, since
        // stack indexes mean nothing across parents.
        if (param->parentWidget() == gainParam->parentWidget()) {
            EXPECT_GT(StackIndex(param), StackIndex(gainParam)) << page;
        }
        EXPECT_TRUE(param->isVisibleTo(window.get()) && graph->isVisibleTo(window.get())) << page;
    }
    // Anything but a page button changes nothing.
    window->Pages().rzbMenuInAClick(nullptr);
}

// Brought back from the task bar, the window stays where the user moved it;
// hidden and shown again, it is centred again.
TEST_F(Startup, TheWindowBroughtBackFromTheTaskBarStaysWhereItWasMoved)
{
    Start();
    window->show();
    const QPoint centred = window->pos();
    const QPoint moved = centred + QPoint(57, 43);
    window->move(moved);
    QCoreApplication::processEvents();
    ASSERT_EQ(window->pos(), moved);

    // The helper's result must be positive before the position after restoring is trusted.
    ASSERT_GT(testsupport::MinimiseAndRestore(window.get()), 0);
    EXPECT_EQ(window->pos(), moved);
    EXPECT_FALSE(window->isMinimized());

    // Hiding and showing again drops the moved position and re-centres the window.
    window->hide();
    window->show();
    EXPECT_EQ(window->pos(), centred);
}

TEST_F(Startup, TransferPlotsHoldTheirSeededPoints)
{
    Start();
    using Points = std::vector<QPointF>;
    // A missing plot yields an empty list, so the comparison fails without dereferencing null.
    auto points = [&](const char* plot, int channel) {
        auto* xy = window->Find<XYPlot>(QLatin1String(plot));
        EXPECT_NE(xy, nullptr) << plot;
        if (xy == nullptr)
            return Points{};
        const auto& p = xy->Channel(channel).Points();
        return Points(p.begin(), p.end());
    };
    const Points compCurve{{20, 20}, {-10, -10}, {-100, -100}};
    for (const char* plot : {"ipComp", "ipDanteComp"}) {
        EXPECT_EQ(points(plot, 0), compCurve) << plot;
        EXPECT_EQ(points(plot, 1), (Points{{19.8, 20.4}})) << plot;
    }
    EXPECT_EQ(points("ipGate", 0), (Points{{20, 20}, {-90, -90}, {-90, -100}}));
    EXPECT_EQ(points("ipGate", 1), (Points{{-89.8, -90.4}}));
}

// The quit protocol: the first close only asks.
TEST_F(Startup, CloseAsksFirstThenOkReleasesTheUnitAndClosesLinksInOrder)
{
    Start();
    window->show();
    window->Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
    // The scripted unit leaves 0x14 unanswered: the chain ends once it went.
    ASSERT_TRUE(waitUntil([&] { return Online() && !fmNetwork->isVisible() && !log->sent.empty() && log->sent.back().code() == 0x14; }));
    // These counts are taken before closing, so later checks can see what the quit itself sent and
    // closed.
    const std::size_t sentBefore = log->sent.size();
    const int closedBefore = log->closed;

    // close returns false because the first request only opens the quit dialog.
    EXPECT_FALSE(window->close()) << "the first close request never closes the window";
    TfmExit* quit = window->Dialogs().fmExit;
    ASSERT_TRUE(quit->isVisible());
    EXPECT_TRUE(window->isVisible());
    // Asking sends nothing over the link.
    EXPECT_EQ(log->sent.size(), sentBefore);

    // Cancel: nothing changes; a second close asks again.
    quit->btnCancel->click();
    EXPECT_FALSE(quit->isVisible());
    EXPECT_FALSE(window->QuitConfirmed());
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(quit->isVisible());
    EXPECT_TRUE(window->HasNetLink());

    shows.clear();
    quit->btnOK->click();
    ASSERT_TRUE(waitUntil([&] { return !window->isVisible(); }));
    ASSERT_GT(log->sent.size(), sentBefore);
    // Quitting ends with 0x11 marked as the last word, and the link is closed exactly once.
    EXPECT_EQ(log->sent.back().code(), 0x11);
    EXPECT_TRUE(log->sent.back().lastWord);
    EXPECT_EQ(log->closed, closedBefore + 1);
    EXPECT_FALSE(window->HasAnyLink());
    EXPECT_FALSE(quit->isVisible()) << "no second dialog";
    // Shows are cleared before OK, so an empty list proves no modal dialog appeared during the
    // quit.
    EXPECT_TRUE(shows.empty());
}

TEST_F(Startup, ClosingWithNoLinkSendsNothing)
{
    Start();
    window->show();
    window->close();
    window->Dialogs().fmExit->btnOK->click();
    ASSERT_TRUE(waitUntil([&] { return !window->isVisible(); }));
    // With no link open, confirming the quit sends no frame at all.
    EXPECT_TRUE(log->sent.empty());
}

// File > Exit asks modally; the close box's dialog, already up without
// waiting, comes back as that modal dialog rather than a second one.
TEST_F(Startup, FileExitAsksModallyAlsoOverTheCloseBoxsDialog)
{
    Start();
    window->show();
    TfmExit* quit = window->Dialogs().fmExit;
    auto* exitItem = window->Find<MenuItem>(QStringLiteral("Exit"));
    ASSERT_NE(exitItem, nullptr);
    // The hook records each modal show, checks that the dialog is the quit dialog and is visible,
    // then clicks the given button.
    const auto answerBy = [&](QPushButton* TfmExit::*button) {
        modal::SetDialogAnswer([&, button](QDialog* dialog) {
            shows.push_back({dialog->objectName(), QString(), log->sent.size(), clock.elapsed()});
            EXPECT_EQ(dialog, quit);
            EXPECT_TRUE(quit->isVisible());
            (quit->*button)->click();
            return modal::kLeaveOpen; // the dialog's own buttons close it
        });
    };

    answerBy(&TfmExit::btnCancel);
    exitItem->trigger();
    ASSERT_EQ(shows.size(), 1u) << "from the menu the quit dialog is modal";
    EXPECT_EQ(shows[0].dialog, QStringLiteral("fmExit"));
    EXPECT_FALSE(quit->isVisible());
    EXPECT_FALSE(window->QuitConfirmed());
    EXPECT_TRUE(window->isVisible());

    // The close box keeps its own way: shown without waiting.
    shows.clear();
    // The close box is refused and shows the dialog without going through the modal hook, so
    // nothing is recorded.
    EXPECT_FALSE(testsupport::PressCloseBox(window.get()));
    EXPECT_TRUE(quit->isVisible());
    EXPECT_TRUE(shows.empty());

    answerBy(&TfmExit::btnOK);
    // With the dialog already open, the menu shows it modally once, and the OK answer then closes
    // the window.
    exitItem->trigger();
    ASSERT_EQ(shows.size(), 1u) << "File > Exit over the open dialog shows it modally";
    ASSERT_TRUE(waitUntil([&] { return !window->isVisible(); }));
    EXPECT_FALSE(quit->isVisible());
}
