// A level's look on the real templates: its field art, and the scenery beside the field that
// reaches the edges of windows wider than the portrait column.
#include "game/battle/BattleScenery.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "tests/game/battle/BattleFixture.h"

namespace zc::test {
namespace {

// Instantiates level templates and measures their Background sprite and its flanks against what
// the camera draws. Background() keeps the new level in the fixture and hands back its field
// object, and Box() turns a sprite into bounds. The screen size outlives the scene, so the
// wide-window test resizes, runs a frame and only then measures, and TearDown() puts the size
// back.
class BattleSceneryTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        camera = &AddMainCamera();
    }
    void TearDown() override {
        // The wide-window test ends at 1440x1920; without this reset the next test would start at
        // that size.
        Screen::SetSize(1080, 1920);
        BattleFixture::TearDown();
    }
    GameObject& Background(int levelIndex) {
        level = Instantiate("Prefab/Word/Level" + std::to_string(levelIndex));
        EXPECT_NE(level, nullptr);
        return level->GetTransform().Find("Background")->GetGameObject();
    }
    // Returns false when the object has no sprite renderer or Bounds() fails, so callers assert
    // the result before reading min and max.
    static bool Box(const GameObject& object, glm::vec2& min, glm::vec2& max) {
        const SpriteRenderer* art = object.GetComponent<SpriteRenderer>();
        return art && art->Bounds(art->LocalToWorld2D(), min, max);
    }

    Camera* camera = nullptr;
};

TEST_F(BattleSceneryTest, EachLevelWearsItsLook) {
    const std::pair<int, const char*> looks[] = {{0, "Battle/bg_field"},
                                                 {7, "Battle/bg_field_autumn"},
                                                 {12, "Battle/bg_field_frost"},
                                                 {17, "Battle/bg_field_dusk"}};
    for (auto [index, field] : looks) {
        GameObject& background = Background(index);
        EXPECT_EQ(background.GetComponent<SpriteRenderer>()->SpritePath(), field) << index;
        // The old level is destroyed and a frame run before the next is made, so levels do not
        // pile up in the scene.
        Destroy(level);
        Frames(1);
    }
}

TEST_F(BattleSceneryTest, FlanksReachTheEdgesOfWideWindows) {
    GameObject& background = Background(7);
    const glm::ivec2 screens[] = {{1600, 900}, {2560, 1080}, {1440, 1920}};
    for (glm::ivec2 size : screens) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetSize(size.x, size.y);
        // One level lives through all three sizes, with aspects of about 1.78, 2.37 and 0.75, so
        // going from wide to narrow is covered too.
        Frames(1);
        glm::vec2 reach = camera->DrawnHalfExtents();
        glm::vec2 fieldMin, fieldMax, leftMin, leftMax, rightMin, rightMax;
        ASSERT_TRUE(Box(background, fieldMin, fieldMax));
        ASSERT_TRUE(Box(background.GetTransform().Find("FlankLeft")->GetGameObject(), leftMin, leftMax));
        ASSERT_TRUE(Box(background.GetTransform().Find("FlankRight")->GetGameObject(), rightMin, rightMax));
        // A flank may run past the edge but not stop short of it. The camera stands at x 0, so its
        // reach is the same on both sides.
        EXPECT_LE(leftMin.x, -reach.x + 1e-3f);
        EXPECT_GE(rightMax.x, reach.x - 1e-3f);
        EXPECT_NEAR(leftMax.x, fieldMin.x, 1e-3f); // no seam between the field and its flanks
        EXPECT_NEAR(rightMin.x, fieldMax.x, 1e-3f);
        // As tall as the field, to within the art's stored pixel sizes (a fraction of a pixel).
        for (glm::vec2 flankMin : {leftMin, rightMin})
            EXPECT_NEAR(flankMin.y, fieldMin.y, 0.01f);
        for (glm::vec2 flankMax : {leftMax, rightMax})
            EXPECT_NEAR(flankMax.y, fieldMax.y, 0.01f);
    }
}

} // namespace
} // namespace zc::test
