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
        TfmMain mainWindow;
        mainWindow.show();
        QApplication::exec();
    } catch (const std::exception& error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowException(QString());
    }
    return 0;
}
