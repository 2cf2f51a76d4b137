#include "mainwindow/FMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TOLVEN88 DSP Processor Editor V1.1"));
    TfmMain mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
