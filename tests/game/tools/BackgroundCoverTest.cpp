// The battle background covers the camera's view on every screen shape, uniformly scaled.
#include "game/tools/BackgroundCover.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/BattleFixture.h"

namespace zc {
namespace {

// Checks that a level's background fills the camera's view as the screen changes shape. The
// fixture adds a tagged main camera to the battle scene; the test starts a level, resizes the
// screen, runs a frame so the background can adapt, and compares the sprite's bounds with the
// view. TearDown restores the screen size, which is global and would leak into other tests.
class BackgroundCoverTest : public test::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        GameObject& eye = scene->CreateGameObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetLocalPosition(glm::vec3(0, 0, -10));
        camera = &eye.AddComponent<Camera>();
    }
    void TearDown() override {
        Screen::SetSize(1080, 1920);
        BattleFixture::TearDown();
    }

    Camera* camera = nullptr;
};

TEST_F(BackgroundCoverTest, TheLevelBackgroundCoversTheView) {
    StartLevel(0);
    GameObject* background = scene->Find("Level0/Background");
    ASSERT_NE(background, nullptr);
    SpriteRenderer* sprite = background->GetComponent<SpriteRenderer>();
    struct Case {
        int width, height;
        bool grows; // taller than the art: scaled up; else it keeps its size
    };
    // 915 / 412 is about 2.22, taller than 1920 / 1080 at 1.78, so the art must grow. The next
    // case shows that the growth is undone.
    const Case cases[] = {{412, 915, true}, {1080, 1920, false}, {1600, 900, false}, {1080, 1920, false}};
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        Frames(1);
        glm::vec3 scale = background->GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(scale.x, scale.y) << c.width << "x" << c.height;
        EXPECT_EQ(scale.x > 1.01f, c.grows) << c.width << "x" << c.height;
        // The camera sits at x = y = 0, so its view runs from -half to +half and the bounds
        // compare directly.
        glm::vec2 min, max, half = camera->HalfExtents();
        ASSERT_TRUE(sprite->Bounds(sprite->LocalToWorld2D(), min, max));
        EXPECT_LE(min.x, -half.x + 1e-3f);
        EXPECT_LE(min.y, -half.y + 1e-3f);
        EXPECT_GE(max.x, half.x - 1e-3f);
        EXPECT_GE(max.y, half.y - 1e-3f);
    }
}

} // namespace
} // namespace zc
