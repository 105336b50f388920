// UI images: a covering background fills screens of any shape without stretching.
#include "engine/ui/Image.h"

#include "engine/render/QuadBatch.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiTestSupport.h"

namespace zc {
namespace {

class ImageTest : public test::UiScene {
protected:
    void SetUp() override {
        test::UiScene::SetUp();
        test::UseProjectAssets();
        GameObject& object = scene.CreateGameObject("Bg", &layer0->GetTransform());
        background = &object.AddComponent<Image>();
        background->SetSprite("UISprite/bg_menu");
        background->cover = true;
        object.GetComponent<RectTransform>()->Stretch();
    }

    /// The full-screen covering background's quads on a screen of the given size.
    QuadBatch Emit(int width, int height) {
        Screen::SetSize(width, height);
        scene.Frame(1.0f / 60);
        QuadBatch batch;
        background->EmitUi(batch);
        return batch;
    }

    Image* background = nullptr;
};

TEST_F(ImageTest, CoverFillsTheScreenAndCropsEvenly) {
    struct Case {
        int width, height;
    };
    // A tall phone, the reference, a wide desktop window.
    const Case cases[] = {{412, 915}, {1080, 1920}, {1600, 900}};
    for (const Case& c : cases) {
        QuadBatch batch = Emit(c.width, c.height);
        ASSERT_EQ(batch.QuadCount(), 1u) << c.width << "x" << c.height;
        const std::vector<Vertex>& v = batch.Vertices();
        // Corners bottom-left, bottom-right, top-right, top-left: the whole screen.
        EXPECT_NEAR(v[0].x, 0, 0.5f);
        EXPECT_NEAR(v[0].y, 0, 0.5f);
        EXPECT_NEAR(v[2].x, c.width, 0.5f);
        EXPECT_NEAR(v[2].y, c.height, 0.5f);

        const Sprite* sprite = SpriteLibrary::Get().Find("UISprite/bg_menu");
        glm::vec2 full(sprite->uv.z - sprite->uv.x, sprite->uv.w - sprite->uv.y);
        glm::vec2 shown(v[2].u - v[0].u, v[2].v - v[0].v);
        glm::vec2 fraction = shown / full;
        // One axis shows the whole sprite; the shown part has the screen's shape (no stretch).
        EXPECT_NEAR(std::max(fraction.x, fraction.y), 1, 1e-4f);
        glm::vec2 shownPixels = fraction * sprite->Size();
        EXPECT_NEAR(shownPixels.x / shownPixels.y, float(c.width) / float(c.height), 1e-3f);
        // The crop is centred: as much cut on one side as on the other.
        EXPECT_NEAR(v[0].u - sprite->uv.x, sprite->uv.z - v[2].u, 1e-5f);
        EXPECT_NEAR(v[0].v - sprite->uv.y, sprite->uv.w - v[2].v, 1e-5f);
    }
}

} // namespace
} // namespace zc
