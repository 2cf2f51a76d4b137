/*
 * Renders the PEQ band editor and a row of level bars into PNG files for a person to inspect, and
 * asserts only that each widget became visible and that each image saved. Every editor picture
 * starts from the same five bands set by fillBands. It then optionally gets translated type and
 * bypass labels, a new size or title and spinner rows. shoot shows the widget, lets it paint and
 * grabs it into the shared screenshots folder.
 */
#include "controls/LProgressBar.h"
#include "controls/MyPEQAllpassBandPassStop.h"
#include "model/ValueGrids.h"

#include "PeqTestOwner.h"
#include "support/TestWait.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

// Pictures for a person to look at; run by hand under a real X server:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb tests_controls --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
namespace {

QString screenshotDir()
{
    // The folder is found from this source file's own path, two levels up, so the pictures land in
    // the same place whatever the working directory is. mkpath also succeeds when the folder
    // already exists.
    const QString dir = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../screenshots");
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

void fillBands(TMyPEQAllpassBandPassStop& peq)
{
    setUpAsMainWindowEditor(peq);
    // The freq and gain values are grid indices turned into Hz and dB by the grids helpers, while
    // q and type are passed through as they are. Only band 3 is bypassed (b == 3).
    const int freq[] = {40, 110, 170, 230, 300};
    const int q[] = {25, 10, 60, 35, 100};
    const int gain[] = {60, 149, 120, 0, 240};
    const int type[] = {1, 0, 7, 4, 2};
    for (int b = 0; b < 5; ++b)
        peq.SetEqParamValue(b, grids::IndexToFrequency(freq[b]), q[b], grids::IndexToGain(gain[b]), type[b], b == 3);
    peq.OnChange = [](QObject*) {}; // bypass colours follow only with a handler
    peq.Change();
    // Makes row 2 the current row, so the pictures show its selection.
    peq.SetNowIndex(2);
}

void shoot(QWidget& w, const QString& name)
{
    w.show();
    ASSERT_TRUE(testsupport::waitUntil([&] { return w.isVisible(); }));
    // The condition never holds, so this waits out the whole 300 timeout while events are
    // processed. Its false result is ignored on purpose.
    testsupport::waitUntil([] { return false; }, 300); // let the first paints land
    const QString path = screenshotDir() + u'/' + name;
    // save returns false on failure, and the message then names the path that could not be
    // written.
    ASSERT_TRUE(w.grab().save(path)) << path.toStdString();
}

} // namespace

TEST(PeqScreenshot, DISABLED_Screenshot)
{
    TMyPEQAllpassBandPassStop english;
    fillBands(english);
    shoot(english, QStringLiteral("peq_english.png"));

    TMyPEQAllpassBandPassStop chinese;
    fillBands(chinese);
    // These names are set in order for type ids 0 to 8. ChangeLanguage is what applies them and
    // the bypass text to the widget.
    const QStringList names = {"峰值", "低架", "高架", "低通", "高通", "全通1", "全通2", "带通", "带阻"};
    for (int i = 0; i < names.size(); ++i)
        chinese.SetEqTypeString(names[i], i);
    chinese.SetBypassString(QStringLiteral("旁通"));
    chinese.ChangeLanguage();
    shoot(chinese, QStringLiteral("peq_chinese.png"));

    // The Aux bus's narrower editor with the language table's names.
    const QStringList languageEnglish = {"Peak",     "Low Shelf", "High Shelf", "Low Pass", "High Pass",
                                 "Allpass1", "Allpass2",  "Band Pass",  "Band Stop"};
    // Runs twice with the same narrower size. The comparison with languageEnglish picks the
    // matching bypass label.
    for (const auto& [file, texts] : {std::pair{"peq_aux_english.png", languageEnglish}, std::pair{"peq_aux_chinese.png", names}}) {
        TMyPEQAllpassBandPassStop aux;
        fillBands(aux);
        for (int i = 0; i < texts.size(); ++i)
            aux.SetEqTypeString(texts[i], i);
        aux.SetBypassString(texts == languageEnglish ? QStringLiteral("Bypass") : QStringLiteral("旁通"));
        aux.ChangeLanguage();
        aux.resize(450, 260);
        shoot(aux, QLatin1String(file));
    }

    TMyPEQAllpassBandPassStop titled;
    fillBands(titled);
    titled.SetTitleVisable(true);
    titled.SetUpdownVisable(true);
    titled.resize(536, 273);
    shoot(titled, QStringLiteral("peq_title_spinners.png"));

    QWidget meters;
    meters.setStyleSheet(QStringLiteral("background: #404040"));
    // The layout and every bar are parented to meters, so they are destroyed with it.
    auto* row = new QHBoxLayout(&meters);
    // Ten bars with a maximum of 9 are set to positions 0 through 9, so every fill level appears
    // side by side.
    for (int v = 0; v <= 9; ++v) {
        auto* bar = new LProgressBar(&meters);
        bar->SetSecondNum(2);
        bar->SetThirdNum(6);
        bar->SetMax(9);
        bar->setFixedSize(14, 132);
        bar->SetPosition(v);
        row->addWidget(bar);
    }
    // Two short one-step bars are set to 0 and 1, showing both states.
    for (int v = 0; v <= 1; ++v) {
        auto* dot = new LProgressBar(&meters);
        dot->SetFirstNum(0);
        dot->SetThirdNum(0);
        dot->SetMax(1);
        dot->SetSecondColor(0x4E9B);
        dot->SetLSecondColor(0x46A3FF);
        dot->setFixedSize(14, 18);
        dot->SetPosition(v);
        row->addWidget(dot);
    }
    shoot(meters, QStringLiteral("level_bars.png"));
}
