#include "platform/widgets/Application.h"

#include <gtest/gtest.h>

// Every test executable gets the program's application object, headless, so
// widget, timer and socket tests share one event loop on the main thread and
// a failing handler is shown as in the program.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    Application app(argc, argv);
    return RUN_ALL_TESTS();
}
