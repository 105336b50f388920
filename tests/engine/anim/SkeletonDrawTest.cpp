// Drawing rigs through the renderer: quads per shown slot at the right place in the
// world and on a canvas (headless draw list), and pixels in an offscreen capture.
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/SkeletonGraphic.h"

namespace zc {
namespace {

// Runs real rigs through a scene that holds a renderer, a canvas system and a black-cleared main
// camera, then checks the quads left in the renderer's batch. Each test builds a rig with World or
// Picture, may freeze its time, and runs one or two frames. The expected centres come from the
// rig's own pose through SpriteCentre and are compared with QuadCentre. Quads exist only for slots
// with a sprite, so a quad index equals a slot index only when no earlier slot is hidden. The last
// test checks captured pixels instead of the batch.
constexpr int W = 1080, H = 1920;

struct SkeletonDraw : test::AnimScene {
    SkeletonDraw() {
        SpriteLibrary::Get().Reset();
        Screen::SetSize(W, H);
        renderer = &scene.AddSystem<Renderer>();
        scene.AddSystem<CanvasSystem>(renderer);
        GameObject& eye = scene.CreateGameObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.AddComponent<Camera>().backgroundColor = Colors::Black;
    }
    // The fields are filled in after AddComponent returns and before any frame runs, so a caller
    // can still freeze or reparent the rig first.
    SkeletonAnimation& World(const char* rig, const char* animation, glm::vec3 position) {
        GameObject& object = scene.CreateGameObject(rig);
        object.GetTransform().SetPosition(position);
        auto& skeleton = object.AddComponent<SkeletonAnimation>();
        skeleton.skeleton = rig;
        skeleton.startAnimation = animation;
        skeleton.loop = true;
        return skeleton;
    }
    SkeletonGraphic& Picture(const char* animation) {
        // The layers have to come first: the lookup below dereferences the object tagged
        // UpCanvas_0.
        Canvas::CreateLayers(scene);
        GameObject& object =
            scene.CreateGameObject("Character", &scene.FindWithTag("UpCanvas_0")->GetTransform());
        auto& picture = object.AddComponent<SkeletonGraphic>();
        picture.skeleton = "Spine/Heroes";
        picture.startAnimation = animation;
        picture.loop = true;
        picture.unscaledTime = true;
        return picture;
    }
    size_t SkeletonQuads() const { return renderer->Batch().QuadCount(); }
    /// The centre of the drawn quad at index.
    glm::vec2 QuadCentre(size_t quad) const {
        const auto& v = renderer->Batch().Vertices();
        glm::vec2 sum{0};
        for (size_t i = 0; i < 4; ++i)
            sum += glm::vec2(v[quad * 4 + i].x, v[quad * 4 + i].y);
        return sum / 4.0f;
    }
    /// Where a slot's sprite centre should land for a rig at a screen origin.
    static glm::vec2 SpriteCentre(const SkeletonInstance& skeleton, int slot, glm::vec2 origin,
                                  float pixelScale) {
        // The slot must be a shown one, since the sprite found by its name is dereferenced.
        const Sprite* sprite = SpriteLibrary::Get().Find(*skeleton.Pose().Slots()[slot].sprite);
        // Distance from pivot to middle in rig pixels: a 20x10 sprite with pivot (0, 0) gives (10,
        // 5). Only the slot's translation is added to it, so its rotation and scale are not
        // applied to this offset.
        glm::vec2 offset = (glm::vec2(0.5f) - sprite->pivot) * sprite->Size();
        return origin + (glm::vec2(skeleton.Pose().SlotWorld(slot)[2]) + offset) * pixelScale;
    }

    Renderer* renderer = nullptr;
};

TEST_F(SkeletonDraw, WorldRigDrawsEachSlotAtTheObjectInSlotOrder) {
    auto& head = World("Spine/Head", "crawl", {3, 2, 0});
    head.State().SetTimeScale(0); // setup pose: crawl's keys are all zero at its start
    scene.Frame(1.0f / 60);
    // Equal counts mean that no slot is hidden, which lets the loop use the slot number as the
    // quad number. It is an assertion because QuadCentre would otherwise read past the batch.
    ASSERT_EQ(SkeletonQuads(), head.Pose().Rig().slots.size());
    // The world origin lands mid-screen at 40 pixels per unit, so (3, 2) becomes (540 + 120, 960 +
    // 80) = (660, 1040).
    const glm::vec2 origin = glm::vec2(540, 960) + glm::vec2(3, 2) * 40.0f;
    for (size_t slot = 0; slot < head.Pose().Rig().slots.size(); ++slot) {
        // Dividing by the rig's ppu turns rig pixels into world units; at a ppu of 100, one rig
        // pixel would cover 0.4 screen pixels.
        glm::vec2 expected =
            SpriteCentre(head, static_cast<int>(slot), origin, 40.0f / head.Pose().Rig().ppu);
        EXPECT_NEAR(QuadCentre(slot).x, expected.x, 0.01f) << slot;
        EXPECT_NEAR(QuadCentre(slot).y, expected.y, 0.01f) << slot;
    }
}

TEST_F(SkeletonDraw, HiddenSlotsDrawNothing) {
    auto& hero = World("Spine/Heroes", "", {0, 0, 0});
    scene.Frame(1.0f / 60);
    EXPECT_EQ(SkeletonQuads(), 0u); // every hero's slots are hidden in the setup pose
    hero.State().SetAnimation(0, "player3", true);
    scene.Frame(1.0f / 60);
    size_t shown = 0;
    for (const SlotPose& slot : hero.Pose().Slots())
        shown += slot.sprite->empty() ? 0 : 1;
    // Some but not all slots must show; otherwise the quad count below could match without proving
    // that hidden slots are skipped.
    EXPECT_GT(shown, 0u);
    EXPECT_LT(shown, hero.Pose().Rig().slots.size());
    EXPECT_EQ(SkeletonQuads(), shown);
}

TEST_F(SkeletonDraw, OffScreenRigIsNotDrawn) {
    // At 40 pixels per unit, y = 60 lands at 960 + 2400 = 3360, far beyond the 1920-pixel screen.
    World("Spine/Boss1", "move", {0, 60, 0});
    scene.Frame(1.0f / 60);
    EXPECT_EQ(SkeletonQuads(), 0u);
}

TEST_F(SkeletonDraw, PictureDrawsOnItsCanvasOneRigPixelPerCanvasUnit) {
    auto& picture = Picture("player1");
    picture.State().SetTimeScale(0);
    scene.Frame(1.0f / 60);
    int body = picture.Pose().Rig().FindSlot("hero1_body");
    ASSERT_GE(body, 0);
    size_t drawn = 0; // the body's place among the shown slots
    // Hidden slots leave no quad, so they are not counted: with slots 0 and 1 hidden, slot 2 shown
    // and the body at 3, the body is quad 1.
    for (int i = 0; i < body; ++i)
        drawn += picture.Pose().Slots()[i].sprite->empty() ? 0 : 1;
    // The canvas is the reference screen; the picture's rect sits at its centre.
    glm::vec2 expected = SpriteCentre(picture, body, {540, 960}, 1.0f);
    EXPECT_NEAR(QuadCentre(drawn).x, expected.x, 0.01f);
    EXPECT_NEAR(QuadCentre(drawn).y, expected.y, 0.01f);
}

TEST_F(SkeletonDraw, WorldRigUnderACanvasDrawsOneRigPixelPerCanvasUnit) {
    // The weapons' figures stand on the battle's canvas.
    Canvas::CreateLayers(scene);
    auto& weapon = World("Spine/Weapon2", "idle", {0, 0, 0});
    // The world origin and the canvas centre both fall on (540, 960), so it is the scale of 1
    // instead of 40 / ppu that shows the canvas is in effect.
    weapon.GetTransform().SetParent(&scene.FindWithTag("UpCanvas_0")->GetTransform(), false);
    weapon.State().SetTimeScale(0);
    scene.Frame(1.0f / 60);
    // Quad 0 belongs to the first slot that has a sprite, so that slot is the one to compare.
    int slot = 0;
    while (weapon.Pose().Slots()[slot].sprite->empty())
        ++slot;
    glm::vec2 expected = SpriteCentre(weapon, slot, {540, 960}, 1.0f);
    EXPECT_NEAR(QuadCentre(0).x, expected.x, 0.01f);
    EXPECT_NEAR(QuadCentre(0).y, expected.y, 0.01f);
}

TEST_F(SkeletonDraw, CaptureShowsTheRigs) {
    ZC_NEED_OFFSCREEN_GL();
    ASSERT_TRUE(renderer->AttachGl());
    auto& boss = World("Spine/Boss1", "move", {-6, 10, 0});
    auto& picture = Picture("player2");
    // Moves the picture from the canvas centre at y = 960 down to 460, apart from the boss, whose
    // origin is at (300, 1360).
    picture.GetComponent<RectTransform>()->SetAnchoredPosition({0, -500});
    scene.Frame(1.0f / 60);
    std::vector<uint8_t> image = renderer->Capture(W, H);
    ASSERT_EQ(image.size(), static_cast<size_t>(W * H * 4));
    auto lit = [&](glm::vec2 screen) {
        // Screen y counts up from the bottom while image rows count down from the top, so y = 460
        // reads row 1919 - 460 = 1459.
        Color c = test::PixelAt(image, W, static_cast<int>(screen.x), H - 1 - static_cast<int>(screen.y));
        // The camera clears to black, so a colour sum above 0.1 means something was drawn there.
        return c.r + c.g + c.b > 0.1f;
    };
    const int bossBody = boss.Pose().Rig().FindSlot("body");
    const int heroBody = picture.Pose().Rig().FindSlot("hero2_body");
    ASSERT_GE(bossBody, 0);
    ASSERT_GE(heroBody, 0);
    EXPECT_TRUE(
        lit(glm::vec2(540, 960) + glm::vec2(-6, 10) * 40.0f + glm::vec2(boss.Pose().SlotWorld(bossBody)[2])));
    EXPECT_TRUE(lit(glm::vec2(540, 460) + glm::vec2(picture.Pose().SlotWorld(heroBody)[2])));
    EXPECT_FALSE(lit({1000, 1800})); // background corner
}

} // namespace
} // namespace zc
