// The language switch: one text look-up, and re-captioning the whole window
// the layout tables build (a few hundred look-ups and caption writes), which
// the user waits for after choosing a language from the menu.
#include "mainwindow/FixedLanguageHost.h"
#include "mainwindow/LanguageCaptions.h"
#include "mainwindow/LanguageHost.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/layout/LayoutBuilder.h"
#include "platform/widgets/ControlRegistry.h"
#include "resources/LanguageTable.h"

#include <QMainWindow>
#include <QMenuBar>
#include <benchmark/benchmark.h>

namespace {

struct Window {
    Window()
    {
        auto* central = new QWidget(&window);
        window.setCentralWidget(central);
        BuildMainWindowControls(central, registry);
        mainmenu::Build(*window.menuBar(), registry, host.language);
    }

    QMainWindow window;
    ControlRegistry registry;
    FixedLanguageHost host;
};

// Never freed: its widgets must not be destroyed after the application.
Window& window()
{
    static auto* w = new Window;
    return *w;
}

void BM_LanguageText(benchmark::State& state)
{
    // The last key of the table: a line-by-line scan would pay the most here.
    const QString key = language::English().Keys().last();
    for (auto _ : state)
        benchmark::DoNotOptimize(language::Text(QStringLiteral("ChineseGB"), key));
}
BENCHMARK(BM_LanguageText);

void BM_ApplyLanguage(benchmark::State& state)
{
    Window& w = window();
    LanguageCaptions captions(w.host, w.registry);
    bool chinese = false;
    for (auto _ : state) {
        chinese = !chinese;
        w.host.language = chinese ? QStringLiteral("ChineseGB") : QStringLiteral("English");
        benchmark::DoNotOptimize(captions.ApplyLanguage());
    }
}
BENCHMARK(BM_ApplyLanguage)->Unit(benchmark::kMicrosecond);

} // namespace
