// Start-up panels, the W fast-forward key and the panel animations on unscaled time.
#include "game/frame/GameLauncher.h"

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/frame/Context.h"
#include "game/frame/UISystem.h"

namespace zc {
namespace {

// A panel that closes through the base class animation, so it stays active for a while after
// OnExit, unlike one that hides itself at once.
class PlainPanel : public BaseUI {
public:
    void Init() override {}
    void OnShow() override { ShowInFront(); }
    void OnPause() override {}
    void OnResume() override {}
    void OnExit() override { TurnOff_Animation(); }
};

class GameLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(ZC_TEST_SOURCE_DIR "/tests/game/frame/fixtures");
        TemplateLoader::ClearCache();
        // The fixture templates are shared with the UISystem tests, which register their own panel
        // type under this same name. Registering PlainPanel under it makes those templates build
        // this class instead.
        Reflect<PlainPanel>("RecordingPanel").Field("DoAniOBj", &BaseUI::DoAniOBj);
        Time::Reset();
        Input::Reset();
        // Name and tag are the same, so the canvases can be found by tag and by a path such as
        // UpCanvas_0/MainMenu. They must exist before the first frame opens panels on them.
        for (const char* tag : {"UpCanvas_0", "UpCanvas_1"})
            scene.CreateGameObject(tag).SetTag(tag);
        Context::ResetForTests();
        scene.CreateGameObject("Launcher").AddComponent<GameLauncher>();
    }
    // The scene member is destroyed only after this, so the context is reset while the panel
    // objects still exist.
    void TearDown() override {
        Context::ResetForTests();
        TemplateLoader::ClearCache();
        Assets::SetRoot(ZC_TEST_ASSETS_DIR);
        Time::Reset();
    }

    Scene scene;
};

TEST_F(GameLauncherTest, FirstFrameOpensTheTopBarThenTheMainMenu) {
    scene.Frame(0.02f);
    // Names run from the bottom of the stack to the top.
    EXPECT_EQ(Context::Interface().GetSystem<UISystem>().StackNames(),
              (std::vector<std::string>{"TopMessage", "MainMenu"}));
    EXPECT_EQ(Time::TargetFrameRate(), 200);
    EXPECT_EQ(scene.Find("UpCanvas_1/TopMessage")->ActiveSelf(), true);
    EXPECT_NE(scene.Find("UpCanvas_0/MainMenu"), nullptr);
}

TEST_F(GameLauncherTest, WTogglesBetweenTenAndOneEvenWhilePaused) {
    scene.Frame(0.02f);
    Time::SetTimeScale(0);
    // The first press starts from a scale of 0 and must give 10, so a paused game counts as not
    // yet fast. Releasing the key in each round makes the next one a new press.
    for (float expected : {10.0f, 1.0f, 10.0f}) {
        Input::FeedKeyDown(Key::W);
        scene.Frame(0.02f);
        Input::FeedKeyUp(Key::W);
        EXPECT_EQ(Time::TimeScale(), expected);
    }
}

TEST_F(GameLauncherTest, PanelAnimationsRunWhileTheGameIsPaused) {
    scene.Frame(0.02f);
    auto& ui = Context::Interface().GetSystem<UISystem>();
    BaseUI* menu = ui.Find("MainMenu");
    GameObject& frame = *scene.Find("UpCanvas_0/MainMenu/Frame");
    // The animation scales this child, while closing hides the whole panel object.
    menu->DoAniOBj = &frame;
    Time::SetTimeScale(0);
    menu->TurnOn_Animation();
    // The scale drops to zero within the call itself, before a frame has run.
    EXPECT_EQ(frame.GetTransform().LocalScale(), glm::vec3(0));
    // 11 frames of 0.02 s give 0.22 s, by which time the opening must have settled at exactly 1.
    for (int i = 0; i < 11; ++i)
        scene.Frame(0.02f);
    EXPECT_EQ(frame.GetTransform().LocalScale(), glm::vec3(1));

    ui.PopMe(); // TurnOff: shrink over 0.1 s, then hide the panel
    EXPECT_TRUE(menu->GetGameObject().ActiveSelf());
    // 6 frames of 0.02 s give 0.12 s, just past the 0.1 s shrink.
    for (int i = 0; i < 6; ++i)
        scene.Frame(0.02f);
    EXPECT_EQ(frame.GetTransform().LocalScale(), glm::vec3(0));
    EXPECT_FALSE(menu->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace zc
