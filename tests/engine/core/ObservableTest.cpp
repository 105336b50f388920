// Observable values: compare rules per type, silent set, registration and its handles.
#include "engine/core/Observable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace zc {
namespace {

// Exercises Observable by registering listeners that count or log their calls, then setting values
// and comparing the record. The cases cover which sets count as a change, the order and nesting of
// calls, and how a registration ends, whether by its handle or with a scene object. Listeners
// capture test locals by reference, so those locals are declared before the listeners that use
// them.
enum class Kind { A, B };

// Sets the value twice; answers how often a listener ran for each set.
template <class T> std::vector<int> CountNotifications(T initial, T same, T other) {
    Observable<T> value(initial);
    int calls = 0;
    value.Register([&](const T&) { ++calls; });
    std::vector<int> counts;
    value.Set(same);
    // The counts are cumulative because calls is not cleared between sets: {0, 1} means the equal
    // value notified nobody and the different one notified once.
    counts.push_back(calls);
    value.Set(other);
    counts.push_back(calls);
    return counts;
}

TEST(Observable, EqualValuesAreIgnoredPerType) {
    std::vector<int> expected{0, 1};
    EXPECT_EQ(CountNotifications<int>(3, 3, 4), expected);
    // Floats near 0.1 lie about 7.5e-9 apart, so adding 1e-7 gives a different value; a comparison
    // with a tolerance could swallow it.
    EXPECT_EQ(CountNotifications<float>(0.1f, 0.1f, 0.1f + 1e-7f), expected) << "floats compare exactly";
    EXPECT_EQ(CountNotifications<bool>(false, false, true), expected);
    EXPECT_EQ(CountNotifications<Kind>(Kind::A, Kind::A, Kind::B), expected);
    EXPECT_EQ(CountNotifications<std::string>("", "", "x"), expected) << "empty text is none";
    EXPECT_EQ(CountNotifications<std::string>("x", "x", ""), expected) << "back to none notifies";
}

TEST(Observable, SceneObjectsCompareByIdentity) {
    Scene scene;
    GameObject& a = scene.CreateGameObject("Same");
    GameObject& b = scene.CreateGameObject("Same");
    std::vector<int> expected{0, 1};
    // Both objects share a name, so only identity separates them. The equal reference is built
    // from a pointer instead of Ref(), so both ways of making one must compare equal.
    EXPECT_EQ(CountNotifications<GameObjectRef>(a.Ref(), GameObjectRef(&a), b.Ref()), expected);
    EXPECT_EQ(CountNotifications<GameObjectRef>(nullptr, nullptr, a.Ref()), expected);
    EXPECT_EQ(CountNotifications<GameObjectRef>(a.Ref(), a.Ref(), nullptr), expected);
}

TEST(Observable, ListenersRunInOrderAfterTheValueIsStored) {
    Observable<int> value;
    std::vector<std::string> log;
    value.Register([&](const int& v) {
        // Reading value inside its own listener gives "5/5" only if the new value is stored before
        // listeners run.
        log.push_back("first " + std::to_string(v) + "/" + std::to_string(value.Value()));
    });
    value.Register([&](const int& v) { log.push_back("second " + std::to_string(v)); });
    value = 5;
    EXPECT_EQ(log, (std::vector<std::string>{"first 5/5", "second 5"}));
}

TEST(Observable, SilentSetStoresWithoutNotifying) {
    Observable<int> value(1);
    int calls = 0;
    value.Register([&](const int&) { ++calls; });
    value.SetValueWithoutEvent(7);
    EXPECT_EQ(value.Value(), 7);
    EXPECT_EQ(calls, 0);
    value.Set(7);
    EXPECT_EQ(calls, 0) << "the silently stored value is the one compared against";
}

TEST(Observable, RegisterWithInitValueCallsAtOnceWithTheStartingValue) {
    Observable<int> number;
    Observable<bool> flag;
    Observable<std::string> text;
    Observable<GameObjectRef> object;
    std::vector<std::string> seen;
    number.RegisterWithInitValue([&](const int& v) { seen.push_back(std::to_string(v)); });
    flag.RegisterWithInitValue([&](const bool& v) { seen.push_back(v ? "true" : "false"); });
    text.RegisterWithInitValue([&](const std::string& v) { seen.push_back("'" + v + "'"); });
    object.RegisterWithInitValue(
        [&](const GameObjectRef& v) { seen.push_back(v.Id().IsNull() ? "none" : "object"); });
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "false", "''", "none"}));
    number = 2;
    EXPECT_EQ(seen.back(), "2") << "and stays registered";
}

TEST(Observable, UnregisterEndsTheListenerAlsoDuringANotification) {
    Observable<int> value;
    std::vector<std::string> log;
    // Declared ahead of the first listener, which captures it by reference, and filled in once the
    // second listener is registered.
    Unregister second;
    value.Register([&](const int&) {
        log.push_back("first");
        second.UnRegister(); // removed before its turn in this same notification
    });
    second = value.Register([&](const int&) { log.push_back("second"); });
    Unregister third = value.Register([&](const int&) { log.push_back("third"); });
    value = 1;
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
    third.UnRegister();
    third.UnRegister(); // idempotent
    log.clear();
    // The first listener calls second.UnRegister() again here, so a repeated removal from within a
    // notification must also do no harm.
    value = 2;
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(value.ListenerCount(), 1u);
}

TEST(Observable, UnregisterAfterTheObservableIsGoneIsSafe) {
    Unregister handle;
    {
        Observable<int> value;
        handle = value.Register([](const int&) {});
    }
    handle.UnRegister();
    EXPECT_FALSE(handle.IsValid());
}

TEST(Observable, TiedListenerEndsWhenTheObjectIsDestroyed) {
    Scene scene;
    Observable<int> value;
    GameObject& owner = scene.CreateGameObject("Owner");
    int calls = 0;
    UnRegisterWhenGameObjectDestroyed(value.Register([&](const int&) { ++calls; }), owner);
    value = 1;
    // Destroy only marks the object. The listener therefore still hears the 2, and its tie ends
    // when FlushDestroyed runs, before the 3.
    scene.Destroy(&owner);
    value = 2;
    EXPECT_EQ(calls, 2) << "still listening until the end of the frame";
    scene.FlushDestroyed();
    value = 3;
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(value.ListenerCount(), 0u);
}

TEST(Observable, ListenersSettingOtherValuesRunNestedAndSynchronously) {
    Observable<int> hp;
    Observable<bool> dead;
    std::vector<std::string> log;
    hp.Register([&](const int& v) {
        log.push_back("hp " + std::to_string(v));
        dead = v <= 0;
        log.push_back("hp listener done");
    });
    dead.Register([&](const bool& v) { log.push_back(v ? "dead" : "alive"); });
    hp.Register([&](const int&) { log.push_back("hp second, dead=" + std::to_string(dead.Value())); });
    // Setting -1 logs "hp -1", then dead changes from false to true and its listener runs inside
    // that assignment, before "hp listener done". The second hp listener runs last and already
    // reads dead as 1.
    hp = -1;
    EXPECT_EQ(log, (std::vector<std::string>{"hp -1", "dead", "hp listener done", "hp second, dead=1"}));
}

TEST(Observable, ListenerRegisteredDuringANotificationWaitsForTheNext) {
    Observable<int> value;
    int late = 0;
    bool registered = false;
    value.Register([&](const int&) {
        // The flag limits this to one extra registration; without it, setting 2 would add another
        // listener.
        if (!registered) value.Register([&](const int&) { ++late; });
        registered = true;
    });
    value = 1;
    EXPECT_EQ(late, 0);
    value = 2;
    EXPECT_EQ(late, 1);
}

} // namespace
} // namespace zc
