// UI panels from templates: the "rect" key, widget fields and references, and a
// panel that works once instantiated.
#include "engine/ui/UiComponents.h"

#include "engine/core/Log.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTestSupport.h"

namespace zc {
namespace {

// Instantiates UI templates from fixture files and checks the resulting objects by their canvas
// rectangles, their widget fields and their reaction to taps. The base set-up comes first because
// it makes the canvas layer that the panels are attached to. Component types are registered and
// the fixture files added before a test instantiates anything, and the template cache is cleared
// so that one test does not depend on what another loaded.
class UiComponentsTest : public test::UiScene {
protected:
    void SetUp() override {
        test::UiScene::SetUp();
        RegisterRenderComponents();
        RegisterUiComponents();
        test::AddFixtureFiles(ZC_TEST_SOURCE_DIR "/tests/engine/ui/fixtures");
        TemplateLoader::ClearCache();
    }
};

TEST_F(UiComponentsTest, BuildsAWorkingPanel) {
    GameObject* panel = Instantiate("Prefab/UI/Options", &layer0->GetTransform());
    // Stops the test here, since everything below dereferences the panel.
    ASSERT_NE(panel, nullptr);
    EXPECT_NEAR(panel->GetComponent<RectTransform>()->CanvasRect().Size().x, 1080, 1e-3f);

    Transform& root = panel->GetTransform();
    auto* title = root.Find("Panel/Title")->GetGameObject().GetComponent<RectTransform>();
    UiRect titleRect = title->CanvasRect();
    EXPECT_NEAR(titleRect.max.y, 40 + 600 - 20, 1e-3f); // 20 below the top of the 1200-high panel at y 40
    // The title is 40 units narrower than the 900-wide panel, so 860.
    EXPECT_NEAR(titleRect.Size().x, 900 - 40, 1e-3f);
    Text* text = title->GetComponent<Text>();
    EXPECT_EQ(text->fontSize, 64);
    EXPECT_EQ(text->alignment, TextAnchor::UpperCenter);
    EXPECT_TRUE(text->outline);
    EXPECT_EQ(root.Find("Panel")->GetGameObject().GetComponent<Image>()->type, ImageType::Sliced);

    Slider* slider = root.Find("Panel/Volume")->GetGameObject().GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->Value(), 7.5f);
    // The value was set by the template, and the fill is compared after a frame has run.
    scene.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.75f);

    Toggle* chinese = root.Find("Panel/Languages/Chinese")->GetGameObject().GetComponent<Toggle>();
    Toggle* english = root.Find("Panel/Languages/English")->GetGameObject().GetComponent<Toggle>();
    EXPECT_TRUE(chinese->IsOn());
    EXPECT_FALSE(english->graphic->Enabled());
    // One tap has to change both toggles: English goes on and Chinese goes off without being
    // touched.
    Tap(test::At(150, 40 - 200));
    EXPECT_TRUE(english->IsOn());
    EXPECT_FALSE(chinese->IsOn());

    Button* close = root.Find("Panel/Close")->GetGameObject().GetComponent<Button>();
    int clicks = 0;
    close->AddListener([&] { ++clicks; });
    // The panel's top right corner is at (450, 640), so this is 60 in from both edges, at (390,
    // 580).
    Tap(test::At(450 - 60, 40 + 600 - 60));
    EXPECT_EQ(clicks, 1);
    Tap(test::At(0, 900)); // the dimmed backdrop takes the press: nothing under it reacts
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiComponentsTest, ABadRectKeyFailsTheTemplate) {
    std::string logged;
    Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view line) { logged += line; });
    EXPECT_EQ(Instantiate("Prefab/UI/BadRect", &layer0->GetTransform()), nullptr);
    // The sink writes to a local string, so it must be put back before the test returns. The check
    // above is an EXPECT, which does not leave early on failure.
    Log::SetSink(previous);
    EXPECT_NE(logged.find("'anchor'"), std::string::npos) << logged;
}

} // namespace
} // namespace zc
