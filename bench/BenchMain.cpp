#include "platform/VectorState.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// One headless application for every benchmark, so timers, sockets and
// widgets work the same as in the editor.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ClearUpperVectorState();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
