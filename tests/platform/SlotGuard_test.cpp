#include "platform/SlotGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(SlotGuard, RunsTheHandlerAndKeepsEveryExceptionInside)
{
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
}
