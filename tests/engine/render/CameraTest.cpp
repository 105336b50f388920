// Screen/world conversion on reference, taller and wider screens.
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/scene/Scene.h"

namespace zc {
namespace {

// Checks how the camera maps pixels to world units and back, with a view of at least 27 x 48 units
// on each tested screen shape. A taller screen shows more height, while a wider one keeps the
// playfield as a centred column and draws scenery beside it. The tests set the global Screen size
// before asking the camera, so the results show that it follows the current size.
TEST(Camera, ConvertsScreenToWorldOnEveryShape) {
    struct Case {
        int w, h;
        glm::vec2 screen, world;
    };
    // On 1440 x 1920 the height sets the scale, 1920 / 48 = 40 px per unit. The column is then 27
    // x 40 = 1080 px wide, which leaves (1440 - 1080) / 2 = 180 px on each side, so x = 180 is the
    // column's left edge.
    const Case cases[] = {
        {1080, 1920, {540, 960}, {0, 0}},    // centre
        {1080, 1920, {0, 0}, {-13.5f, -24}}, // 40 px per unit, 27 x 48 units
        {1080, 1920, {1080, 1920}, {13.5f, 24}},
        {540, 960, {540, 960}, {13.5f, 24}},   // same view at half the pixels
        {1080, 2400, {0, 2400}, {-13.5f, 30}}, // taller: the width stays, the view grows vertically
        {1440, 1920, {180, 0}, {-13.5f, -24}}, // wider: the playfield is the centred column
        {1440, 1920, {720, 960}, {0, 0}},
    };
    Scene scene;
    Camera& camera = scene.CreateGameObject("Camera").AddComponent<Camera>();
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        glm::vec3 world = camera.ScreenToWorldPoint({c.screen, 0});
        EXPECT_NEAR(world.x, c.world.x, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(world.y, c.world.y, 1e-3f) << c.w << "x" << c.h;
        glm::vec3 back = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    }
    // The screen size is shared by all tests in the process and outlives this one, so the
    // reference size is put back.
    Screen::SetSize(1080, 1920);
}

TEST(Camera, DrawsToTheScreensEdgesAndPlaysInTheColumn) {
    struct Case {
        int w, h;
        glm::vec2 play, drawn; // half extents in world units
    };
    // For 1600 x 900 the scale is 900 / 48 = 18.75 px per unit, so half the drawn width is 1600 /
    // 18.75 / 2 = 42.667 units.
    const Case cases[] = {
        {1080, 1920, {13.5f, 24}, {13.5f, 24}},
        {1080, 2400, {13.5f, 30}, {13.5f, 30}},  // taller: both grow vertically
        {1600, 900, {13.5f, 24}, {42.667f, 24}}, // wider: scenery beyond the column
    };
    Scene scene;
    Camera& camera = scene.CreateGameObject("Camera").AddComponent<Camera>();
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        EXPECT_NEAR(camera.HalfExtents().x, c.play.x, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(camera.HalfExtents().y, c.play.y, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(camera.DrawnHalfExtents().x, c.drawn.x, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(camera.DrawnHalfExtents().y, c.drawn.y, 1e-3f) << c.w << "x" << c.h;
    }
    Screen::SetSize(1080, 1920);
}

TEST(Camera, FollowsItsTransformAndIsMain) {
    Screen::SetSize(1080, 1920);
    Scene scene;
    EXPECT_EQ(Camera::Main(), nullptr);
    GameObject& other = scene.CreateGameObject("Other");
    other.AddComponent<Camera>();
    GameObject& main = scene.CreateGameObject("Main");
    main.SetTag("MainCamera");
    Camera& camera = main.AddComponent<Camera>();
    // The tagged camera wins although the other was added first.
    EXPECT_EQ(Camera::Main(), &camera);
    main.GetTransform().SetPosition({2, 3, -10});
    // The z given is the distance in front of the camera: from z = -10, ten units on is the plane
    // z = 0. The screen's centre lands on the camera's own x and y.
    glm::vec3 p = camera.ScreenToWorldPoint({540, 960, 10});
    EXPECT_NEAR(p.x, 2, 1e-4f);
    EXPECT_NEAR(p.y, 3, 1e-4f);
    EXPECT_NEAR(p.z, 0, 1e-4f);
    // An inactive camera no longer counts, even with the tag, so the untagged one takes over.
    main.SetActive(false);
    EXPECT_EQ(Camera::Main(), other.GetComponent<Camera>());
}

} // namespace
} // namespace zc
