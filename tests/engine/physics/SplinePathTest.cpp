// A level path answers in world space through its object's transform.
#include "engine/physics/SplinePath.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace zc {
namespace {

TEST(SplinePath, FollowsItsTransform) {
    Scene scene;
    GameObject& level = scene.CreateGameObject("Level");
    GameObject& pathObject = scene.CreateGameObject("Path", &level.GetTransform());
    SplinePath& path = pathObject.AddComponent<SplinePath>();
    path.points = {{0, 0, 0}, {4, 0, 0}};
    EXPECT_NEAR(path.Length(), 4, 1e-4f);

    // Moved, turned a quarter to the left and doubled: the world path runs up from (1, 2).
    level.GetTransform().SetLocalPosition({1, 2, 0});
    pathObject.GetTransform().SetLocalEulerAngles({0, 0, 90});
    pathObject.GetTransform().SetLocalScale({2, 2, 2});
    EXPECT_NEAR(path.Length(), 8, 1e-4f);
    glm::vec3 middle = path.Position(0.5f);
    EXPECT_NEAR(middle.x, 1, 1e-4f);
    EXPECT_NEAR(middle.y, 6, 1e-4f);
    glm::vec3 tangent = path.Tangent(0.5f);
    EXPECT_NEAR(tangent.x, 0, 1e-5f);
    EXPECT_NEAR(tangent.y, 1, 1e-5f);

    path.points = {{0, 0, 0}, {0, -1, 0}};
    EXPECT_NEAR(path.Length(), 2, 1e-4f);
    EXPECT_NEAR(path.Position(1).x, 3, 1e-4f);
}

} // namespace
} // namespace zc
