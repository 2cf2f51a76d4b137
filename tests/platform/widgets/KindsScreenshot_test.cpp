/*
 * Lays out one instance of each custom widget kind on a Panel and saves a grab of it as a PNG,
 * once with English captions and once with Chinese ones, so a person can compare them. build
 * places every widget at fixed coordinates and takes only its caption strings from a Texts. shoot
 * shows the panel, waits for painting and writes the file. The test is disabled and runs only when
 * disabled tests are asked for.
 */
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/DemoButton.h"
#include "platform/widgets/Knob.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Led.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PowerButton.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/UpDown.h"
#include "platform/widgets/ValueBox.h"
#include "platform/widgets/XYPlot.h"

#include "support/TestWait.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

// Every kind on one dark panel, for a person to look at; run by hand:
//   xvfb-run -a tests_platform_widgets --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
namespace {

// Both builds share one layout and differ only in these captions, filled from the brace lists in
// the test in member order.
struct Texts {
    QString strip, gain, mute, phase, on, off, mag, phase2, auto_, plot;
};

void build(Panel& form, const Texts& t)
{
    form.resize(760, 330);
    form.SetCaption(t.strip);

    // Four strips 70 pixels apart; strip i's fader starts at -280 + i*110, so the positions are
    // -280, -170, -60 and 50 within the -280..120 range.
    for (int i = 0; i < 4; ++i) {
        const int x = 12 + i * 70;
        auto* name = new Label(&form);
        name->SetCaption(QStringLiteral("In %1").arg(i + 1));
        name->SetBold(true);
        name->setAlignment(Qt::AlignCenter);
        name->setGeometry(x, 26, 60, 16);
        auto* fader = new TrackBar(&form);
        fader->SetMin(-280);
        fader->SetMax(120);
        fader->SetPosition(-280 + i * 110);
        fader->setGeometry(x + 15, 46, 30, 160);
        auto* box = new ValueBox(&form);
        // The value box shows the fader position in tenths: -170 becomes "-17.0dB".
        box->SetText(QStringLiteral("%1dB").arg((fader->Position()) / 10.0, 0, 'f', 1));
        box->setGeometry(x + 2, 210, 56, 18);
        auto* mute = new BmpButton(&form);
        // Distinct group indexes 10+i and 20+i keep every strip's mute and phase buttons out of
        // one another's groups and out of group 1, which the page buttons use.
        mute->SetGroupIndex(10 + i);
        mute->SetAllowAllUp(true);
        mute->SetCaption(t.mute);
        mute->SetDown(i == 1);
        mute->setGeometry(x + 2, 234, 56, 24);
        auto* phase = new BmpButton(&form);
        phase->SetGroupIndex(20 + i);
        phase->SetAllowAllUp(true);
        phase->SetCaption(t.phase);
        phase->SetCaptionColor(colors::clLime);
        phase->setGeometry(x + 2, 262, 56, 24);
        auto* led = new Led(&form);
        // Odd strips get rectangular lamps and even strips round ones; only strip 2's lamp is off,
        // and only strips 0 and 2 have their power button active and reading the on caption.
        led->SetShape(i % 2 ? Led::LedShape::Rectangle : Led::LedShape::Round);
        led->SetActive(i != 2);
        led->setGeometry(x + 2, 292, 14, 14);
        auto* power = new PowerButton(&form);
        power->SetActive(i % 2 == 0);
        power->SetCaption(power->Active() ? t.on : t.off);
        power->setGeometry(x + 20, 290, 40, 20);
    }

    // Five page buttons share group index 1, and only the third (i == 2) starts down.
    for (int i = 0; i < 5; ++i) {
        auto* page = new BmpButton(&form);
        page->SetGroupIndex(1);
        page->SetCaption(QStringLiteral("In %1").arg(i + 1));
        page->SetDown(i == 2);
        page->setGeometry(300 + i * 57, 26, 54, 30);
    }
    auto* plot = new XYPlot(&form);
    plot->setGeometry(300, 64, 288, 200);
    // Channel 0 gets a three-point curve and channel 1 a single point at (-30, -30), which lies on
    // that curve.
    plot->Channel(0).AddXY(20, 5);
    plot->Channel(0).AddXY(-30, -30);
    plot->Channel(0).AddXY(-100, -100);
    plot->Channel(1).AddXY(-30, -30);

    // The compare toggles: narrow captioned lamps.
    for (int i = 0; i < 7; ++i) {
        auto* toggle = new PowerButton(&form);
        toggle->SetCaption(QString::number(10 + i));
        // With i % 3 == 0, the toggles captioned 10, 13 and 16 are active.
        toggle->SetActive(i % 3 == 0);
        QFont small = toggle->font();
        small.setPointSize(7);
        toggle->setFont(small);
        toggle->setGeometry(300 + i * 26, 270, 24, 16);
    }
    auto* offCombo = new ComboBox(&form);
    offCombo->SetItems({"0 dB", "+20 dB"});
    offCombo->SetItemIndex(0);
    // The combo and the up-down beside it are disabled, so the shot also shows these kinds in
    // their disabled state.
    offCombo->setEnabled(false);
    offCombo->setGeometry(300, 294, 80, 22);
    auto* offUp = new UpDown(&form);
    offUp->setEnabled(false);
    offUp->setGeometry(382, 294, 17, 22);

    auto* gain = new RadioButton(&form);
    gain->SetCaption(t.mag);
    gain->SetChecked(true);
    gain->setGeometry(600, 64, 140, 20);
    auto* ph = new RadioButton(&form);
    ph->SetCaption(t.phase2);
    ph->setGeometry(600, 86, 140, 20);
    auto* combo = new ComboBox(&form);
    combo->SetItems({"BW -12", "BL -12", "LK -12"});
    combo->SetItemIndex(2);
    combo->setGeometry(600, 114, 100, 22);
    auto* up = new UpDown(&form);
    up->setGeometry(704, 114, 17, 22);
    auto* knob = new Knob(&form);
    knob->SetPositionMin(-280);
    knob->SetPositionMax(120);
    knob->SetPosition(40);
    knob->setGeometry(600, 146, 48, 48);
    auto* sw = new Led(&form);
    sw->SetSwitch(true);
    sw->SetShape(Led::LedShape::Rectangle);
    sw->SetCaption(t.auto_);
    sw->SetActive(true);
    sw->setGeometry(656, 160, 90, 18);
    // The frame has a clear brush and a yellow pen and sits 2 pixels outside the label on every
    // side (598 vs 600, 124 vs 120), so it outlines the yellow caption drawn over it.
    auto* frame = new Shape(&form);
    frame->SetBrushClear(true);
    frame->SetPenColor(colors::clYellow);
    frame->setGeometry(598, 204, 124, 26);
    auto* label = new Label(&form);
    label->SetCaption(t.plot);
    label->SetFontColor(colors::clYellow);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(600, 206, 120, 22);
    auto* demo = new DemoButton(&form);
    demo->SetCaption(t.gain);
    demo->setGeometry(600, 240, 120, 28);
    // A second BmpButton, disabled, shows that kind in its disabled state.
    auto* disabled = new BmpButton(&form);
    disabled->SetCaption(t.mute);
    disabled->setEnabled(false);
    disabled->setGeometry(600, 276, 120, 24);
}

void shoot(QWidget& w, const QString& name)
{
    w.show();
    ASSERT_TRUE(testsupport::waitUntil([&] { return w.isVisible(); }));
    // waitUntil with a predicate that never holds acts as a plain 300 ms wait that keeps
    // processing events.
    testsupport::waitUntil([] { return false; }, 300); // let the first paints land
    // Files go three directory levels above the test binary, with the directory created if
    // missing; a failed save reports the full path.
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../../../screenshots");
    QDir().mkpath(dir);
    const QString path = QDir(dir).absoluteFilePath(name);
    ASSERT_TRUE(w.grab().save(path)) << path.toStdString();
}

} // namespace

TEST(KindsScreenshot, DISABLED_Screenshot)
{
    Panel english;
    // Each list fills Texts in order: strip, gain, mute, phase, on, off, mag, phase2, auto_, plot.
    build(english, {"Input strips", "Gain", "Mute", "Phase", "ON", "OFF", "Magnitude", "Phase", "Auto", "Matrix"});
    shoot(english, QStringLiteral("kinds_english.png"));
    Panel chinese;
    build(chinese, {"输入通道", "增益", "静音", "相位", "开", "关", "幅度", "相位", "自动", "矩阵"});
    shoot(chinese, QStringLiteral("kinds_chinese.png"));
}
