#include <QApplication>
#include <gtest/gtest.h>

// Every test executable gets a headless QApplication, so widget, timer and
// socket tests share one event loop on the main thread.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
