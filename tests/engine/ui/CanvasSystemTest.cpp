// What the UI pass draws: canvases in order, and world drawables standing under a canvas.
#include "engine/ui/CanvasSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiTestSupport.h"

namespace zc {
namespace {

using CanvasSystemTest = test::UiScene;

/// Quads of the batch as (first corner x, y).
std::vector<glm::vec2> Corners(const QuadBatch& batch) {
    std::vector<glm::vec2> out;
    for (size_t q = 0; q < batch.QuadCount(); ++q)
        out.emplace_back(batch.Vertices()[q * 4].x, batch.Vertices()[q * 4].y);
    return out;
}

TEST_F(CanvasSystemTest, CanvasesDrawInSortingOrderAfterTheWorld) {
    scene.CreateGameObject("Camera").AddComponent<Camera>();
    GameObject& world = scene.CreateGameObject("World");
    world.AddComponent<SpriteRenderer>().SetSprite("Test/red");
    Element("Top", *layer1, {100, 0}, {10, 10});
    Element("Bottom", *layer0, {-100, 0}, {10, 10});
    scene.Frame(1.0f / 60);
    std::vector<glm::vec2> quads = Corners(renderer->Batch());
    ASSERT_EQ(quads.size(), 3u); // sprite, layer 0, layer 1
    EXPECT_FLOAT_EQ(quads[0].x, 540 - 8);
    EXPECT_FLOAT_EQ(quads[1].x, 540 - 100 - 5);
    EXPECT_FLOAT_EQ(quads[2].x, 540 + 100 - 5);
}

TEST_F(CanvasSystemTest, ACanvasInsideAnotherIsDrawnOnceAsPartOfIt) {
    GameObject& panel = Element("Panel", *layer0, {0, 0}, {10, 10});
    panel.AddComponent<Canvas>();
    Element("Inner", panel, {0, 0}, {5, 5});
    scene.Frame(1.0f / 60);
    EXPECT_EQ(renderer->Batch().QuadCount(), 2u);
}

TEST_F(CanvasSystemTest, WorldDrawablesUnderACanvasDrawInItsOrderAtArtSize) {
    GameObject& panel = Element("Panel", *layer0, {0, 0}, {400, 400});
    GameObject& hero = scene.CreateGameObject("Hero", &panel.GetTransform());
    hero.AddComponent<SpriteRenderer>().SetSprite("Test/red"); // 16 x 16 px
    hero.GetTransform().SetLocalPosition({50, 0, 0});
    Element("Cover", *layer0, {0, 0}, {20, 20}); // a later sibling of the panel: drawn over the hero
    Screen::SetSize(540, 960);
    for (int i = 0; i < 3; ++i)
        scene.Frame(1.0f / 60); // still frames: it stays on the canvas
    const QuadBatch& batch = renderer->Batch();
    ASSERT_EQ(batch.QuadCount(), 3u); // no camera: only the UI pass draws
    const Vertex* sprite = &batch.Vertices()[4];
    EXPECT_FLOAT_EQ(sprite[0].x, 270 + (50 - 8) * 0.5f); // 16 canvas units at half scale
    EXPECT_FLOAT_EQ(sprite[2].x - sprite[0].x, 8);
    EXPECT_FLOAT_EQ(batch.Vertices()[8].x, 270 - 5);
    // Taken off the canvas, it is a world sprite again.
    scene.CreateGameObject("Camera").AddComponent<Camera>();
    hero.GetTransform().SetParent(nullptr, false);
    hero.GetTransform().SetLocalPosition({0, 0, 0});
    scene.Frame(1.0f / 60);
    EXPECT_EQ(batch.QuadCount(), 1u + 2u);
}

} // namespace
} // namespace zc
