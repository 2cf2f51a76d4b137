/*
 * Lays the main window out for its size and its Dante card. FormResize turns the amounts by which
 * the window exceeds the design size into offsets for the height and width rule tables, and stores
 * them so ContentSize keeps the scrolled content large enough to hold every control. A ResizeWatch
 * on the scroll area's viewport refits the content each time the viewport settles its size.
 * PlaceDelayRows positions each output's speaker, dashes and time label from its fader.
 * ArrangePanels applies the Dante-dependent menu strip and Matrix rules, then shows the Gain page
 * through the hook or the fallback.
 */
#include "mainwindow/layout/WindowLayout.h"

#include "mainwindow/layout/ResizeTables.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ControlRegistry.h"

#include <QAbstractSlider>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QWidget>

namespace {

// Calls back each time the watched widget changes size.
class ResizeWatch : public QObject
{
public:
    ResizeWatch(QWidget* watched, std::function<void()> onResize) : onResize_(std::move(onResize))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            onResize_();
        // Returning false lets the resize still reach the viewport; the watch only observes it.
        return false;
    }

private:
    std::function<void()> onResize_;
};

constexpr const char* kOutputs16 = "ABCDEFGHIJKLMNOP";
// The speaker picture stops this far short of its line's right end.
constexpr int kSpeakerReserve = 90;
constexpr int kPixelsPerDash = 6;

} // namespace

WindowLayout::WindowLayout(const ControlRegistry& registry, int& extraHeight, const int& danteEnabled)
    : registry_(registry), extraHeight_(extraHeight), danteEnabled_(danteEnabled)
{
}

WindowLayout::~WindowLayout() = default;

void WindowLayout::AttachScrollArea(QScrollArea* area, QSize designContent)
{
    scrollArea_ = area;
    designContent_ = designContent;
    // Assigning a new watch destroys the old one, so a replaced or cleared area stops calling
    // FitContent; a null area leaves only the early return in FitContent.
    viewportWatch_ = area ? std::make_unique<ResizeWatch>(area->viewport(), [this] { FitContent(); }) : nullptr;
    FitContent();
}

void WindowLayout::FitContent()
{
    if (scrollArea_ == nullptr)
        return;
    if (QWidget* content = scrollArea_->widget())
        content->resize(ContentSize(scrollArea_->viewport()->size()));
}

QSize WindowLayout::ContentSize(QSize viewport) const
{
    // The size is taken per dimension. Example: last DX 200 and X 100 give 1325 x 828; in a 900 x
    // 600 viewport the content stays 1325 x 828 and scrolls, while in a 1400 x 700 viewport it
    // becomes 1400 x 828.
    return viewport.expandedTo(designContent_ + QSize(appliedWidth_, extraHeight_));
}

void WindowLayout::FormResize(QSize size)
{
    // Either dimension below the design size is enough to scroll.
    autoScroll_ = size.width() < kDesignWidth || size.height() < kDesignHeight;
    const int d = danteEnabled_ ? 1 : 0;
    // Each axis is handled alone. At 1300 x 700 only the width rules run, with DX 175, and
    // extraHeight_ keeps its last value so the content keeps its height.
    if (size.height() >= kDesignHeight) {
        extraHeight_ = size.height() - kDesignHeight;
        layout::ApplyRules(layout::HeightRules(), registry_, extraHeight_, 0, d);
    }
    if (size.width() >= kDesignWidth) {
        appliedWidth_ = size.width() - kDesignWidth;
        layout::ApplyRules(layout::WidthRules(), registry_, 0, appliedWidth_, d);
    }
    if (scrollArea_) {
        const Qt::ScrollBarPolicy policy = autoScroll_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
        scrollArea_->setHorizontalScrollBarPolicy(policy);
        scrollArea_->setVerticalScrollBarPolicy(policy);
        FitContent();
    }
    PlaceDelayRows();
    if (auto* body = registry_.Find<QWidget>(QStringLiteral("rzgMain")))
        body->update();
    if (showDelayLines)
        showDelayLines();
}

void WindowLayout::PlaceDelayRows()
{
    for (const char* c = kOutputs16; *c; ++c) {
        const QString letter = QString(QLatin1Char(*c));
        auto* picture = registry_.Find<QWidget>(QStringLiteral("imDelayOut") + letter);
        auto* line = registry_.Find<QLabel>(QStringLiteral("lbDelayLineOut") + letter);
        auto* time = registry_.Find<QWidget>(QStringLiteral("lbFftDelayTimeOut") + letter);
        auto* fader = registry_.Find<QAbstractSlider>(QStringLiteral("isDelayOut") + letter);
        // A missing control skips that output, and a zero maximum would divide by zero below.
        if (!picture || !line || !time || !fader || fader->maximum() <= 0)
            continue;
        // The speaker travels over the line minus the reserve, in proportion to the fader.
        // Example: value 50, maximum 100, line x 10 and width 490 give 50 * 400 / 100 + 10 = 210,
        // a gap of 200 and 33 dashes.
        const int left = fader->value() * (line->width() - kSpeakerReserve) / fader->maximum() + line->x();
        picture->move(left, picture->y());
        const int gap = left - line->x();
        line->setText(gap > 0 ? QString(gap / kPixelsPerDash, QLatin1Char('-')) : QString());
        // The time label follows the speaker's right edge, a quarter of its height down.
        time->move(left + picture->width(), picture->y() + picture->height() / 4);
    }
}

void WindowLayout::ArrangePanels()
{
    const int d = danteEnabled_ ? 1 : 0;
    // The diagram slides back and the grid shows its first columns.
    if (auto* slider = registry_.Find<QWidget>(QStringLiteral("rzgFftMatrixSlider")))
        slider->move(slider->x(), 0);
    if (auto* columns = registry_.Find<QWidget>(QStringLiteral("plMatrixSliderOutput")))
        columns->move(0, columns->y());

    layout::ApplyRules(layout::MenuStripRules(), registry_, 0, 0, d);
    // Only the Matrix rules read X; both tables get a DX of 0.
    layout::ApplyRules(layout::MatrixArrangeRules(), registry_, extraHeight_, 0, d);
    for (const layout::DanteOnly& only : layout::DanteOnlyControls()) {
        // A rule is built only so ForEachMember expands the same base, letters and columns into
        // control names.
        const layout::ResizeRule names{.base = only.base, .letters = only.letters, .columns = only.columns};
        layout::ForEachMember(names, [&](const QString& name, int) {
            if (auto* control = registry_.Find<QWidget>(name))
                control->setVisible(d == 1);
        });
    }
    ClickDown("rzbMatrixSelAD");

    // A hook set by the window takes precedence over the panel fallback.
    if (showGainPage)
        showGainPage();
    else
        ShowGainPageByPanels();
}

void WindowLayout::ClickDown(const char* buttonName)
{
    if (auto* button = registry_.Find<BmpButton>(QString::fromLatin1(buttonName))) {
        // The button is set down before its click so the click sees it already pressed.
        button->SetDown(true);
        button->Click();
    }
}

void WindowLayout::ShowGainPageByPanels()
{
    ClickDown("rzbMenuGain");
    // Until the page switch answers the click, the Gain page's panels come
    // to the front here.
    for (const char* name : {"rzgParamGain", "rzgFftGain"}) {
        if (auto* panel = registry_.Find<QWidget>(QString::fromLatin1(name))) {
            panel->show();
            panel->raise();
        }
    }
}
