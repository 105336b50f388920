// Programmer mistakes: a debug build stops at a failed ZC_ASSERT naming the cause; a checked engine
// call logs the mistake and returns without doing anything.
#include "engine/core/Assert.h"

#include <gtest/gtest.h>

#include "tests/badfiles/LogCapture.h"

namespace zc {
namespace {

int Halve(int even) {
    ZC_CHECK_OR_RETURN(even % 2 == 0, "Halve: an odd number has no whole half", -1);
    return even / 2;
}

TEST(Assert, CheckedCallLogsTheCauseAndReturnsItsValue) {
    badfiles::LogCapture log;
    EXPECT_EQ(Halve(8), 4);
    EXPECT_EQ(log.text, "");
    EXPECT_EQ(Halve(7), -1);
    EXPECT_NE(log.text.find("Halve: an odd number has no whole half (even % 2 == 0"), std::string::npos)
        << log.text;
}

#ifndef NDEBUG
TEST(AssertDeathTest, DebugBuildStopsNamingTheLikelyCause) {
    int* missing = nullptr;
    EXPECT_DEATH(ZC_ASSERT(missing, "the pool was read before Init"),
                 "assertion failed: missing\n  likely cause: the pool was read before Init");
}
#endif

} // namespace
} // namespace zc
