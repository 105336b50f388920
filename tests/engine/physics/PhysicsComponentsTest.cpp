// The physics components bind from template JSON under their registered names.
#include "engine/physics/PhysicsComponents.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SplinePath.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace zc {
namespace {

// Adds three physics components to one object through the registry, fills them from JSON and reads
// the values back from the typed components. RegisterPhysicsComponents has to run first, since the
// lookups by name depend on it.
TEST(PhysicsComponents, BindTheirFieldsByName) {
    RegisterPhysicsComponents();
    Scene scene;
    GameObject& object = scene.CreateGameObject("Gate");
    FieldContext ctx;
    // A failed ASSERT returns from this lambda only, not from the test, so the later binds and
    // checks still run.
    auto bind = [&](const char* type, const char* json) {
        const ComponentType* entry = ComponentRegistry::Find(type);
        ASSERT_NE(entry, nullptr) << type;
        Component& component = entry->add(object);
        ASSERT_TRUE(entry->ApplyFields(component, nlohmann::json::parse(json), ctx)) << ctx.Error();
    };
    bind("BoxCollider2D", R"({"size": [6, 2], "offset": [0, 1], "isTrigger": true})");
    bind("Rigidbody2D", R"({"bodyType": "Kinematic", "velocity": [0, -3]})");
    bind("SplinePath", R"({"points": [[0, 20], [5, 10], [-5, 0]]})");
    EXPECT_EQ(object.GetComponent<BoxCollider2D>()->size, glm::vec2(6, 2));
    EXPECT_EQ(object.GetComponent<Rigidbody2D>()->velocity, glm::vec2(0, -3));
    ASSERT_EQ(object.GetComponent<SplinePath>()->points.size(), 3u);
    // The JSON points have two numbers each; the missing z becomes 0.
    EXPECT_EQ(object.GetComponent<SplinePath>()->points[2], glm::vec3(-5, 0, 0));
}

} // namespace
} // namespace zc
