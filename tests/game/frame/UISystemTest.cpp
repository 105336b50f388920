// The panel stack's lifecycle calls, caching and layers, on fixture panel templates.
#include "game/frame/UISystem.h"

#include <gtest/gtest.h>

#include "engine/platform/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/frame/Context.h"

namespace zc {
namespace {

// A function-local static gives the panels and the tests one shared log. It outlives each test, so
// SetUp clears it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Records every lifecycle call as "Name.Call" and follows the usual panel pattern.
class RecordingPanel : public BaseUI {
public:
    void Init() override { Record("Init"); }
    void OnShow() override {
        Record("OnShow");
        ShowInFront();
    }
    void OnPause() override { Record("OnPause"); }
    void OnResume() override { Record("OnResume"); }
    void OnExit() override {
        Record("OnExit");
        GetGameObject().SetActive(false);
    }

private:
    // The prefix is the object's own name, so the expected strings also check that a created panel
    // carries the name it was pushed under.
    void Record(const char* call) { Calls().push_back(GetGameObject().Name() + "." + call); }
};

class UISystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(ZC_TEST_SOURCE_DIR "/tests/game/frame/fixtures");
        TemplateLoader::ClearCache();
        // The registration has to precede the first push, since the templates refer to the
        // component by this name.
        Reflect<RecordingPanel>("RecordingPanel");
        canvas0 = &scene.CreateGameObject("UpCanvas_0");
        canvas0->SetTag("UpCanvas_0");
        canvas1 = &scene.CreateGameObject("UpCanvas_1");
        canvas1->SetTag("UpCanvas_1");
        Context::ResetForTests();
        // Taken after the reset, because the pointer belongs to the context that this Interface
        // call builds; a reset in mid-test would leave it stale.
        ui = &Context::Interface().GetSystem<UISystem>();
        Calls().clear();
    }
    void TearDown() override {
        Context::ResetForTests();
        TemplateLoader::ClearCache();
        Assets::SetRoot(ZC_TEST_ASSETS_DIR);
    }

    Scene scene;
    GameObject* canvas0 = nullptr;
    GameObject* canvas1 = nullptr;
    UISystem* ui = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(UISystemTest, FirstPushInitsThenShowsLaterPushesOnlyShow) {
    ui->PushMe("MainMenu", 0);
    ui->PopMe();
    ui->PushMe("MainMenu", 0);
    // One Init for two pushes: closing keeps the panel cached, and the second push shows the same
    // object again.
    EXPECT_EQ(Calls(), (Strings{"MainMenu.Init", "MainMenu.OnShow", "MainMenu.OnExit", "MainMenu.OnShow"}));
}

TEST_F(UISystemTest, PushingTheOpenTopPanelDoesNothing) {
    ui->PushMe("TopMessage", 1);
    ui->PushMe("MainMenu", 0);
    Calls().clear();
    ui->PushMe("MainMenu", 0);
    // An empty log also rules out an OnPause for the panel that is already on top.
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(ui->StackNames(), (Strings{"TopMessage", "MainMenu"}));
}

TEST_F(UISystemTest, PopResumesTheNewTopAndPopAllResumesNobody) {
    ui->PushMe("TopMessage", 1);
    ui->PushMe("MainMenu", 0);
    ui->PushMe("Shop", 0);
    Calls().clear();
    ui->PopMe();
    // The closing panel exits before the one beneath it resumes.
    EXPECT_EQ(Calls(), (Strings{"Shop.OnExit", "MainMenu.OnResume"}));
    ui->PushMe("Shop", 0);
    Calls().clear();
    ui->PopAll();
    // Panels exit from the top down. An OnResume between two exits would wake a panel that is
    // about to close itself.
    EXPECT_EQ(Calls(), (Strings{"Shop.OnExit", "MainMenu.OnExit", "TopMessage.OnExit"}));
    EXPECT_TRUE(ui->StackNames().empty());
}

TEST_F(UISystemTest, PopToNameClosesOnlyWhatLiesAbove) {
    ui->PushMe("TopMessage", 1);
    ui->PushMe("MainMenu", 0);
    ui->PushMe("Shop", 0);
    Calls().clear();
    ui->PopMe(std::string("MainMenu"));
    // The named panel stays open and resumes once, with no second OnShow.
    EXPECT_EQ(Calls(), (Strings{"Shop.OnExit", "MainMenu.OnResume"}));
    EXPECT_EQ(ui->StackNames(), (Strings{"TopMessage", "MainMenu"}));
}

TEST_F(UISystemTest, PopToACachedClosedPanelEmptiesTheStack) {
    ui->PushMe("Shop", 0);
    ui->PopMe();
    ui->PushMe("TopMessage", 1);
    ui->PushMe("MainMenu", 0);
    // Shop is known to the cache but is not on the stack, so closing panels until it comes to the
    // top never meets it and closes them all.
    ui->PopMe(std::string("Shop"));
    EXPECT_TRUE(ui->StackNames().empty());
    // The stack is empty from here on. An unknown name and pops with nothing to close must simply
    // return, which is why no expectation follows.
    ui->PopMe(std::string("NeverPushed"));
    ui->PopMe();
    ui->PopAll();
}

TEST_F(UISystemTest, ACachedPanelKeepsTheCanvasItWasCreatedUnder) {
    ui->PushMe("Reward", 0);
    ui->PopMe();
    ui->PushMe("Reward", 1);
    // The layer counts only when a panel is created: Reward was made on layer 0 and stays there
    // although the second push asks for 1.
    EXPECT_EQ(ui->Find("Reward")->GetTransform().Parent(), &canvas0->GetTransform());
    ui->PushMe("Checkin", 1);
    EXPECT_EQ(ui->Find("Checkin")->GetTransform().Parent(), &canvas1->GetTransform());
}

TEST_F(UISystemTest, PopAllHideUIReturnsOnlyClosedPanels) {
    ui->PushMe("TopMessage", 1);
    ui->PushMe("Checkin", 1);
    ui->PopMe();
    ui->PushMe("Shop", 0);
    ui->PopMe();
    // The closed panels leave the cache and are handed to the caller, who has to destroy them.
    // TopMessage is still open, so it is kept.
    std::vector<GameObject*> hidden = ui->PopAllHideUI();
    ASSERT_EQ(hidden.size(), 2u);
    EXPECT_EQ(ui->Find("Checkin"), nullptr);
    EXPECT_EQ(ui->Find("Shop"), nullptr);
    EXPECT_NE(ui->Find("TopMessage"), nullptr);
    for (GameObject* object : hidden)
        scene.Destroy(object);
    // Destroy only marks the objects; the flush removes them before Shop is pushed again.
    scene.FlushDestroyed();
    Calls().clear();
    ui->PushMe("Shop", 0); // created afresh
    // A second Shop.Init shows that the cache really let go of the old panel.
    EXPECT_EQ(Calls(), (Strings{"TopMessage.OnPause", "Shop.Init", "Shop.OnShow"}));
}

TEST_F(UISystemTest, AMissingTemplateLeavesTheStackAsItWas) {
    ui->PushMe("MainMenu", 0);
    ui->PushMe("NoSuchPanel", 0);
    EXPECT_EQ(ui->StackNames(), (Strings{"MainMenu"}));
    // The failed push must give control back to the panel that was on top, so its last call is a
    // resume and not a pause.
    EXPECT_EQ(Calls().back(), "MainMenu.OnResume");
}

} // namespace
} // namespace zc
