// InlineFunction: calls forward their arguments, and captures end exactly once however the
// function is moved, replaced or emptied.
#include "engine/core/InlineFunction.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zc {
namespace {

// Drives InlineFunction through calls, moves, replacement and reset. Ownership is observed from
// outside: a lambda captures a shared_ptr, and a weak_ptr to the same object shows how many
// captures are alive. The test must drop its own shared_ptr first, or the count would include it.
TEST(InlineFunction, ForwardsArgumentsAndReturnsTheResult) {
    InlineFunction<int(std::string&, int)> append = [suffix = std::string("!")](std::string& s, int n) {
        s += suffix;
        return n * 2;
    };
    std::string text = "hi";
    EXPECT_EQ(append(text, 21), 42);
    EXPECT_EQ(text, "hi!");
    EXPECT_FALSE(InlineFunction<void()>());
    EXPECT_TRUE(append);
}

TEST(InlineFunction, CapturesEndOnceThroughMovesReplacementAndReset) {
    auto token = std::make_shared<int>(7);
    std::weak_ptr<int> watch = token;
    InlineFunction<int()> first = [token] { return *token; };
    token.reset();
    InlineFunction<int()> moved = std::move(first);
    EXPECT_FALSE(first);
    EXPECT_EQ(moved(), 7);
    InlineFunction<int()> assigned;
    assigned = std::move(moved);
    // Two moves have happened by now. A capture left behind in first or moved would raise this
    // count to 2 or 3.
    EXPECT_EQ(watch.use_count(), 1) << "one live copy of the capture, whatever moved";
    assigned = [] { return 0; }; // replacing ends the old callable
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(assigned(), 0);

    auto again = std::make_shared<int>(1);
    watch = again;
    assigned = [again] { return *again; };
    again.reset();
    assigned = nullptr;
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(assigned);
}

} // namespace
} // namespace zc
