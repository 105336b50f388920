// Listener lists: removal lets go of a listener's captures, and a listener may remove itself.
#include "engine/anim/ListenerList.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zc {
namespace {

TEST(ListenerList, RemovedOrClearedListenersLetGoOfTheirCapturesAndAreNotCalled) {
    ListenerList<int> list;
    auto token = std::make_shared<int>(0);
    std::vector<int> heard;
    ListenerId removed = list.Add([token, &heard](int v) { heard.push_back(-v); });
    list.Add([token, &heard](int v) { heard.push_back(v); });
    EXPECT_EQ(token.use_count(), 3);
    list.Remove(removed);
    EXPECT_EQ(token.use_count(), 2) << "a removed listener's captures go at once";
    list.Notify(1);
    list.Clear();
    EXPECT_EQ(token.use_count(), 1);
    list.Add([&heard](int v) { heard.push_back(10 * v); }); // in a kept box now
    list.Notify(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 20}));
}

TEST(ListenerList, ReservedBoxesAreEmptySparesNotListeners) {
    ListenerList<int> list;
    list.Reserve(2);
    EXPECT_EQ(list.Count(), 0u);
    list.Notify(1); // no listener: the boxes made ahead are never called
    std::vector<int> heard;
    for (int i = 0; i < 3; ++i) // more than were reserved
        list.Add([&heard, i](int v) { heard.push_back(10 * i + v); });
    list.Notify(1);
    EXPECT_EQ(heard, (std::vector<int>{1, 11, 21}));
}

TEST(ListenerList, AListenerThatRemovesItselfFinishesItsCall) {
    ListenerList<> list;
    std::vector<std::string> heard;
    ListenerId self = 0;
    self = list.Add([&, name = std::make_shared<std::string>("first")] {
        list.Remove(self);
        list.Add([&heard] { heard.push_back("next"); }); // may not reuse the box still running
        heard.push_back(*name);                          // its own captures are still alive
    });
    list.Notify();
    list.Notify();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "next"}));
}

} // namespace
} // namespace zc
