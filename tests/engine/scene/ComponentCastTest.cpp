// The remembered cast answers what dynamic_cast answers, also where a base sits at a
// different offset in different concrete classes.
#include "engine/scene/ComponentCast.h"

#include "tests/engine/scene/SceneFixture.h"

namespace zc {
namespace {

// Checks ComponentCast against dynamic_cast for components with different base layouts, then the
// lookups by base type on their object. Listener precedes Component in one class and follows
// Component and Padding in another, so a remembered result is right only for the concrete class it
// came from.
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};
struct Padding {
    virtual ~Padding() = default;
    double filler[3] = {};
};
class Plain : public Component {};
class Derived : public Plain {};
class ListensFirst : public Listener, public Component {};
class ListensLast : public Component, public Padding, public Listener {};

using ComponentCastTest = test::SceneFixture;

template <class T> void ExpectSameAsDynamicCast(Component* c, const char* what) {
    for (int pass = 0; pass < 2; ++pass) // the first pass works it out, the second remembers
        EXPECT_EQ(ComponentCast<T>(c), dynamic_cast<T*>(c)) << what << ", pass " << pass;
}

TEST_F(ComponentCastTest, AnswersAsDynamicCastForEveryClass) {
    GameObject& object = scene.CreateGameObject("Object");
    // ListensLast is added twice: the second object meets an answer remembered from the first, and
    // must still get a pointer into itself.
    Component* components[] = {&object.AddComponent<Plain>(), &object.AddComponent<Derived>(),
                               &object.AddComponent<ListensFirst>(), &object.AddComponent<ListensLast>(),
                               &object.AddComponent<ListensLast>()};
    for (Component* c : components) {
        ExpectSameAsDynamicCast<Plain>(c, typeid(*c).name());
        ExpectSameAsDynamicCast<Derived>(c, typeid(*c).name());
        ExpectSameAsDynamicCast<Listener>(c, typeid(*c).name());
        ExpectSameAsDynamicCast<ListensLast>(c, typeid(*c).name());
    }
    EXPECT_EQ(ComponentCast<Listener>(static_cast<Component*>(nullptr)), nullptr);
    // Element 2 is the ListensFirst object, the earliest added component that has a Listener base.
    EXPECT_EQ(object.GetComponent<Listener>(), dynamic_cast<Listener*>(components[2]));
    // One ListensFirst and two ListensLast.
    EXPECT_EQ(object.GetComponents<Listener>().size(), 3u);
}

} // namespace
} // namespace zc
