// The battle background covers the camera's view on every screen shape, uniformly scaled.
#include "game/tools/BackgroundCover.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/BattleFixture.h"

namespace zc {
namespace {

// Checks that a level's background is rescaled when the screen changes shape, by comparing the
// sprite's world bounds with the camera's half extents plus the overscan margin. The camera is
// added in SetUp, before the level starts. Each resize needs a frame before the new scale can be
// read.
class BackgroundCoverTest : public test::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        camera = &AddMainCamera();
    }
    // The screen size is global state, so the portrait default is put back for the tests that
    // follow.
    void TearDown() override {
        Screen::SetSize(1080, 1920);
        BattleFixture::TearDown();
    }

    Camera* camera = nullptr;
};

TEST_F(BackgroundCoverTest, TheLevelBackgroundCoversTheViewWithRoomToShake) {
    StartLevel(0);
    GameObject* background = scene->Find("Level0/Background");
    ASSERT_NE(background, nullptr);
    SpriteRenderer* sprite = background->GetComponent<SpriteRenderer>();
    float margin = background->GetComponent<BackgroundCover>()->overscan;
    ASSERT_GT(margin, 0);
    // The portrait size comes again after the wide one to show that the scale also shrinks back
    // instead of only growing.
    const glm::ivec2 screens[] = {{412, 915}, {1080, 1920}, {1600, 900}, {1080, 1920}};
    for (glm::ivec2 size : screens) {
        Screen::SetSize(size.x, size.y);
        Frames(1);
        glm::vec3 scale = background->GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(scale.x, scale.y) << size.x << "x" << size.y;
        // The bounds are compared with plus and minus reach, so the view is taken as centred on
        // the origin.
        glm::vec2 min, max, reach = camera->HalfExtents() + margin;
        ASSERT_TRUE(sprite->Bounds(sprite->LocalToWorld2D(), min, max));
        EXPECT_LE(min.x, -reach.x + 1e-3f);
        EXPECT_LE(min.y, -reach.y + 1e-3f);
        EXPECT_GE(max.x, reach.x - 1e-3f);
        EXPECT_GE(max.y, reach.y - 1e-3f);
        // The least scale that covers: one pair of edges is exactly at the margin.
        bool tight = std::abs(max.x - reach.x) < 1e-2f || std::abs(max.y - reach.y) < 1e-2f;
        EXPECT_TRUE(tight) << size.x << "x" << size.y;
    }
}

} // namespace
} // namespace zc
