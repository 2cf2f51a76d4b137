// Starts the editor as its own program does (application, title, splash, every
// form), shows the main window, handles its first events and ends. The start-up
// benchmark times this whole process. It stays on loopback and connects nowhere,
// but still sends discovery there: run it in a private network namespace.
#include "dialogs/SplashScreen.h"
#include "mainwindow/FMain.h"
#include "mainwindow/MainConstants.h"
#include "platform/VectorState.h"
#include "platform/widgets/Application.h"
#include "support/LoopbackOptions.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    Application app(argc, argv);
    ClearUpperVectorState();
    QApplication::setApplicationName(QLatin1String(mainconst::kApplicationTitle));
    TSplashScreen splash;
    splash.Start();
    TMainOptions options = testsupport::LoopbackOptions();
    options.formCreated = [&splash] { splash.Step(); };
    TfmMain mainWindow(nullptr, std::move(options));
    splash.CloseOnShowOf(&mainWindow);
    mainWindow.show();
    QApplication::processEvents();
    // The timer stops here; tearing down is not start-up.
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    return 0;
}
