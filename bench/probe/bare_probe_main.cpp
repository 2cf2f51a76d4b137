// The yardstick for the editor's start-up: a bare main window of the editor's
// size, started, shown and its first events handled the same way.
#include <QApplication>

#include <cstdio>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QWidget(&window));
    window.resize(1125, 728);
    window.show();
    QApplication::processEvents();
    // The timer stops here; tearing down is not start-up.
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    return 0;
}
