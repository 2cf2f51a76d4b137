/*
 * Starts the program: clears the upper vector state, then builds the main window while a splash
 * advances once per form created and closes when the window shows. It then runs the event loop
 * until the loop ends.
 */
#include "dialogs/SplashScreen.h"
#include "mainwindow/FMain.h"
#include "mainwindow/MainConstants.h"
#include "platform/VectorState.h"
#include "platform/widgets/AppException.h"
#include "platform/widgets/Application.h"

#include <exception>

int main(int argc, char* argv[])
{
    Application app(argc, argv);
    ClearUpperVectorState();
    try {
        QApplication::setApplicationName(QLatin1String(mainconst::kApplicationTitle));
        // The splash shows while the forms are made and closes by itself.
        TSplashScreen splash;
        splash.Start();
        TMainOptions options;
        options.formCreated = [&splash] { splash.Step(); };
        TfmMain mainWindow(nullptr, std::move(options));
        splash.CloseOnShowOf(&mainWindow);
        mainWindow.show();
        QApplication::exec();
    } catch (const std::exception& error) {
        // Shown, then the program ends.
        application::ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        // An exception of any other type is shown with an empty message.
        application::ShowException(QString());
    }
    // Returns 0 in every case, also after an exception was shown.
    return 0;
}
