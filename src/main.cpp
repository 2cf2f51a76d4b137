#include "dialogs/SplashScreen.h"
#include "mainwindow/FMain.h"
#include "mainwindow/MainConstants.h"
#include "platform/VectorState.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace {
// What escapes start-up or the message loop is shown, then the program ends.
void ShowException(const QString& text)
{
    QMessageBox::critical(nullptr, QApplication::applicationName(), text);
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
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
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowException(QString());
    }
    return 0;
}
