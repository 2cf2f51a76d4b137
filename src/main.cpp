#include "mainwindow/FMain.h"
#include "platform/VectorState.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ClearUpperVectorState();
    QApplication::setApplicationName(QStringLiteral("TOLVEN88 DSP Processor Editor V1.1"));
    TfmMain mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
