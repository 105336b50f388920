// The render system without GL: draw-list order and batching, and becoming invisible.
#include "engine/render/Renderer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace zc {
namespace {

class InvisibleCounter : public Component {
public:
    int calls = 0;
    void OnBecameInvisible() override { ++calls; }
};

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseFixtureAssets();
        Time::Reset();
        Screen::SetSize(1080, 1920);
        renderer = &scene.AddSystem<Renderer>();
        scene.CreateGameObject("Camera").AddComponent<Camera>();
    }

    SpriteRenderer& AddSprite(const char* name, const char* sprite, int order, glm::vec3 position) {
        GameObject& object = scene.CreateGameObject(name);
        auto& s = object.AddComponent<SpriteRenderer>();
        s.SetSprite(sprite);
        s.sortingOrder = order;
        object.GetTransform().SetPosition(position);
        return s;
    }

    Scene scene;
    Renderer* renderer = nullptr;
};

/// The first vertex's x of each quad.
std::vector<float> QuadXs(const QuadBatch& batch) {
    std::vector<float> xs;
    for (size_t q = 0; q < batch.QuadCount(); ++q)
        xs.push_back(batch.Vertices()[q * 4].x);
    return xs;
}

TEST_F(RendererTest, DrawsBySortingOrderThenCreation) {
    AddSprite("A", "Test/red", 1, {-3, 0, 0});
    AddSprite("B", "Test/red", 0, {-2, 0, 0});
    AddSprite("C", "Test/green", 1, {-1, 0, 0});
    AddSprite("D", "Test/red", 0, {0, 0, 0});
    scene.Frame(1.0f / 60);
    std::vector<float> xs = QuadXs(renderer->Batch());
    ASSERT_EQ(xs.size(), 4u);
    // B, D (order 0, in creation order), then A, C; each 16 px wide around its centre.
    EXPECT_FLOAT_EQ(xs[0], 540 - 80 - 8);
    EXPECT_FLOAT_EQ(xs[1], 540 - 8);
    EXPECT_FLOAT_EQ(xs[2], 540 - 120 - 8);
    EXPECT_FLOAT_EQ(xs[3], 540 - 40 - 8);
}

TEST_F(RendererTest, ReenabledDrawableReturnsToItsPlaceInTheOrder) {
    SpriteRenderer& a = AddSprite("A", "Test/red", 0, {-3, 0, 0});
    AddSprite("B", "Test/red", 0, {-2, 0, 0});
    AddSprite("C", "Test/red", 1, {-1, 0, 0});
    scene.Frame(1.0f / 60);
    a.GetGameObject().SetActive(false);
    scene.Frame(1.0f / 60);
    a.GetGameObject().SetActive(true); // enabled last, still drawn first (order 0, created first)
    scene.Frame(1.0f / 60);
    EXPECT_EQ(QuadXs(renderer->Batch()), (std::vector<float>{540 - 120 - 8, 540 - 80 - 8, 540 - 40 - 8}));
}

TEST_F(RendererTest, DrawOrderHoldsThroughEnablingDisablingDestroyingAndReordering) {
    struct Entry {
        SpriteRenderer* sprite;
        float x; // screen x of its quad's first corner: who it is in the batch
        int created;
    };
    std::vector<Entry> entries;
    int created = 0;
    auto add = [&] {
        float x = static_cast<float>(created % 50) * 0.5f - 12.5f;
        SpriteRenderer& s = AddSprite("S", "Test/red", created % 3, {x, static_cast<float>(created / 50), 0});
        entries.push_back({&s, 540 + x * 40 - 8, created++});
    };
    for (int i = 0; i < 60; ++i)
        add();
    uint32_t random = 12345;
    auto next = [&](uint32_t n) {
        random = random * 1664525u + 1013904223u;
        return (random >> 8) % n;
    };
    for (int frame = 0; frame < 40; ++frame) {
        for (int change = 0; change < 8; ++change) {
            Entry& e = entries[next(static_cast<uint32_t>(entries.size()))];
            switch (next(4)) {
            case 0:
                e.sprite->GetGameObject().SetActive(!e.sprite->GetGameObject().ActiveSelf());
                break;
            case 1:
                e.sprite->sortingOrder = static_cast<int>(next(4));
                break;
            case 2:
                e.sprite->SetEnabled(!e.sprite->Enabled());
                break;
            default:
                scene.Destroy(&e.sprite->GetGameObject());
                scene.FlushDestroyed(); // gone before the frame (otherwise drawn a last time)
                e = entries.back();
                entries.pop_back();
                add();
            }
        }
        scene.Frame(1.0f / 60);
        std::vector<const Entry*> drawn;
        for (const Entry& e : entries) {
            if (e.sprite->IsActiveAndEnabled()) drawn.push_back(&e);
        }
        std::sort(drawn.begin(), drawn.end(), [](const Entry* a, const Entry* b) {
            return a->sprite->sortingOrder != b->sprite->sortingOrder
                       ? a->sprite->sortingOrder < b->sprite->sortingOrder
                       : a->created < b->created;
        });
        std::vector<float> expected;
        for (const Entry* e : drawn)
            expected.push_back(e->x);
        ASSERT_EQ(QuadXs(renderer->Batch()), expected) << "frame " << frame;
    }
}

TEST_F(RendererTest, OneAtlasIsOneCommand) {
    for (int i = 0; i < 100; ++i)
        AddSprite("S", i % 2 ? "Test/red" : "Test/green", i % 3, {i * 0.1f - 5, 0, 0});
    scene.Frame(1.0f / 60);
    const auto& commands = renderer->Batch().Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].quadCount, 100u);
}

TEST_F(RendererTest, PivotAndPpuPlaceTheQuad) {
    AddSprite("P", "Test/blue_pivot", 0, {1, 2, 0});
    scene.Frame(1.0f / 60);
    const Vertex* v = &renderer->Batch().Vertices()[0];
    // Pivot bottom-left at (1, 2) units; 8 x 16 px at 8 ppu is 1 x 2 units (40 x 80 px).
    EXPECT_FLOAT_EQ(v[0].x, 540 + 40);
    EXPECT_FLOAT_EQ(v[0].y, 960 + 80);
    EXPECT_FLOAT_EQ(v[2].x, 540 + 80);
    EXPECT_FLOAT_EQ(v[2].y, 960 + 160);
}

// With and without a draw list (headless apps turn it off): visibility is tracked the same.
class RendererVisibilityTest : public RendererTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RendererVisibilityTest, ReportsBecomingInvisibleOnceWhenLeavingTheView) {
    renderer->SetDrawListWithoutGl(GetParam());
    SpriteRenderer& sprite = AddSprite("Drop", "Test/red", 0, {0, 0, 0});
    auto& counter = sprite.GetGameObject().AddComponent<InvisibleCounter>();
    SpriteRenderer& never = AddSprite("Far", "Test/red", 0, {0, 100, 0});
    auto& neverCounter = never.GetGameObject().AddComponent<InvisibleCounter>();
    scene.Frame(1.0f / 60);
    EXPECT_EQ(counter.calls, 0);
    sprite.GetTransform().SetPosition({0, -30, 0}); // below the 24-unit half-height
    scene.Frame(1.0f / 60);
    EXPECT_EQ(counter.calls, 1);
    scene.Frame(1.0f / 60);
    EXPECT_EQ(counter.calls, 1);
    sprite.GetTransform().SetPosition({0, 0, 0});
    scene.Frame(1.0f / 60);
    sprite.GetTransform().SetPosition({13.6f, 0, 0}); // 0.4 units wide: still over the 13.5-unit edge
    scene.Frame(1.0f / 60);
    EXPECT_EQ(counter.calls, 1);
    sprite.GetTransform().SetPosition({13.8f, 0, 0});
    scene.Frame(1.0f / 60);
    EXPECT_EQ(counter.calls, 2);
    EXPECT_EQ(neverCounter.calls, 0);
    EXPECT_EQ(renderer->Batch().Background().rect.z > 0, GetParam()); // the frame was built or not
}

/// Writes its object's name to a shared log when it becomes invisible.
class InvisibleLogger : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void OnBecameInvisible() override { log->push_back(GetGameObject().Name()); }
};

// Pools hand out objects in the order they become invisible, so headless runs must report in
// the draw order of the whole list: orders changed after enabling, a listener added to an
// object already drawn, and a drawable enabled again all keep their place.
TEST_P(RendererVisibilityTest, ReportsInTheDrawOrderOfTheWholeList) {
    renderer->SetDrawListWithoutGl(GetParam());
    std::vector<std::string> log;
    std::vector<SpriteRenderer*> sprites;
    auto listen = [&](SpriteRenderer& s) { s.GetGameObject().AddComponent<InvisibleLogger>().log = &log; };
    for (const char* name : {"A", "B", "C", "Late", "D"}) {
        sprites.push_back(&AddSprite(name, "Test/red", 0, {0, 0, 0}));
        if (std::string(name) != "Late") listen(*sprites.back());
    }
    scene.Frame(1.0f / 60);
    const int orders[] = {2, 1, 1, 1, 0};
    for (size_t i = 0; i < sprites.size(); ++i)
        sprites[i]->sortingOrder = orders[i];
    listen(*sprites[3]);
    sprites[1]->GetGameObject().SetActive(false);
    scene.Frame(1.0f / 60);
    sprites[1]->GetGameObject().SetActive(true);
    scene.Frame(1.0f / 60);
    EXPECT_TRUE(log.empty());
    for (SpriteRenderer* s : sprites)
        s->GetTransform().SetPosition({0, -30, 0});
    scene.Frame(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"D", "B", "C", "Late", "A"}));
}

// A drawable seen last frame and freed since is passed over (ASan would catch a read of it);
// the others seen with it still report.
TEST_P(RendererVisibilityTest, PassesOverDrawablesFreedSinceTheyWereSeen) {
    renderer->SetDrawListWithoutGl(GetParam());
    std::vector<std::string> log;
    for (const char* name : {"Gone", "Kept"}) {
        AddSprite(name, "Test/red", 0, {0, 0, 0}).GetGameObject().AddComponent<InvisibleLogger>().log = &log;
    }
    scene.Frame(1.0f / 60);
    scene.Destroy(scene.Find("Gone"));
    scene.Frame(1.0f / 60); // still drawn in the frame of its destruction, freed at its end
    scene.Find("Kept")->GetTransform().SetPosition({0, -30, 0});
    scene.Frame(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"Kept"}));
}

INSTANTIATE_TEST_SUITE_P(DrawList, RendererVisibilityTest, ::testing::Bool());

class InheritedCounter : public InvisibleCounter {};

// Headless, only listening objects are tested for visibility: an override inherited from a
// base class counts, and a destroyed listener no longer does.
TEST_F(RendererTest, ObjectsListenThroughTheClassesOfTheirComponents) {
    GameObject& plain = AddSprite("Plain", "Test/red", 0, {0, 0, 0}).GetGameObject();
    EXPECT_FALSE(plain.HearsBecameInvisible());
    GameObject& heir = AddSprite("Heir", "Test/red", 0, {0, 0, 0}).GetGameObject();
    auto& counter = heir.AddComponent<InheritedCounter>();
    EXPECT_TRUE(heir.HearsBecameInvisible());
    scene.Destroy(&counter);
    scene.FlushDestroyed();
    EXPECT_FALSE(heir.HearsBecameInvisible());
}

TEST_F(RendererTest, WorldTextStandsAroundItsPosition) {
    GameObject& o = scene.CreateGameObject("Damage");
    auto& text = o.AddComponent<TextRenderer>();
    text.SetText("128");
    o.GetTransform().SetPosition({2, 1, -1});
    scene.Frame(1.0f / 60);
    const QuadBatch& batch = renderer->Batch();
    ASSERT_EQ(batch.QuadCount(), 3u);
    glm::vec2 min(1e9f), max(-1e9f);
    for (size_t i = 0; i < batch.Vertices().size(); ++i) {
        min = glm::min(min, glm::vec2(batch.Vertices()[i].x, batch.Vertices()[i].y));
        max = glm::max(max, glm::vec2(batch.Vertices()[i].x, batch.Vertices()[i].y));
    }
    glm::vec2 centre = (min + max) * 0.5f;
    EXPECT_NEAR(centre.x, 540 + 80, 3);
    EXPECT_NEAR(centre.y, 960 + 40, 6);
    EXPECT_NEAR(max.y - min.y, 40 * 0.75f, 12); // digits of a 1-unit (40 px) font
}

TEST_F(RendererTest, WiderScreensDrawTheWorldToTheEdgesButPlayInTheColumn) {
    // At 1440 x 1920 the playfield is the centred 1080 px column (x -13.5 .. 13.5); the
    // world is drawn to the screen's edges (x -18 .. 18) without clipping.
    SpriteRenderer& side = AddSprite("Side", "Test/red", 0, {16, 0, 0});
    auto& counter = side.GetGameObject().AddComponent<InvisibleCounter>();
    SpriteRenderer& inside = AddSprite("Inside", "Test/red", 0, {0, 0, 0});
    auto& leaving = inside.GetGameObject().AddComponent<InvisibleCounter>();
    Screen::SetSize(1440, 1920);
    scene.Frame(1.0f / 60);
    const QuadBatch& batch = renderer->Batch();
    ASSERT_EQ(batch.QuadCount(), 2u);
    for (const DrawCommand& c : batch.Commands())
        EXPECT_EQ(c.clip.z, 0);
    EXPECT_EQ(batch.Background().rect, glm::ivec4(0, 0, 1440, 1920)); // the clear spans the whole screen
    EXPECT_GT(batch.Vertices()[0].x, 1260);                           // the side sprite, right of the column
    inside.GetGameObject().GetTransform().SetPosition({15, 0, 0});    // leaves the column: out of play
    side.GetGameObject().GetTransform().SetPosition({15, 0, 0});
    scene.Frame(1.0f / 60);
    EXPECT_EQ(counter.calls, 0); // never in play, so it never left it
    EXPECT_EQ(leaving.calls, 1); // still drawn, but out of play
    EXPECT_EQ(renderer->Batch().QuadCount(), 2u);
    Screen::SetSize(1080, 1920);
}

TEST_F(RendererTest, CaptureFailsCleanlyWithoutGl) {
    AddSprite("A", "Test/red", 0, {0, 0, 0});
    scene.Frame(1.0f / 60);
    EXPECT_FALSE(renderer->HasGl());
    EXPECT_TRUE(renderer->Capture().empty());
    EXPECT_FALSE(renderer->CaptureToPng(::testing::TempDir() + "none.png"));
}

} // namespace
} // namespace zc
