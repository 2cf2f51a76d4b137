#include "platform/SlotGuard.h"
#include "platform/widgets/ModalSeam.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <stdexcept>

TEST(SlotGuard, RunsTheHandlerAndKeepsEveryExceptionInside)
{
    // The failures are shown to the user from the event loop; answered here.
    modal::SetMessageAnswer([](const QString&, const QString&) {});
    int ran = 0;
    Guarded([&] { ++ran; });
    EXPECT_NO_THROW(Guarded([&] {
        ++ran;
        throw std::out_of_range("index");
    }));
    EXPECT_NO_THROW(Guarded([&] {
        ++ran;
        throw 42;
    }));
    EXPECT_EQ(ran, 3);
    QCoreApplication::processEvents();
    modal::ClearAnswers();
}
