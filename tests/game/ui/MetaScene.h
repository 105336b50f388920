// Test scene for the meta panels: the real assets and panel templates, the two canvases, a
// fresh store, a fixed clock, the null audio device and a scripted advertising side.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "game/ads/ADControlTamsel.h"
#include "game/ads/ScriptedAdProvider.h"
#include "game/frame/BasicButton.h"
#include "game/frame/Clock.h"
#include "game/frame/Context.h"
#include "game/frame/GameComponents.h"
#include "game/frame/StorageUtility.h"
#include "game/frame/UISystem.h"
#include "game/model/ConfigModel.h"
#include "game/model/FightModel.h"
#include "game/model/GameModel.h"
#include "game/system/AudioSystem.h"
#include "game/tools/TextFormat.h"

namespace zc::test {

using Strings = std::vector<std::string>;

class MetaScene : public ::testing::Test {
protected:
    static constexpr const char* Now = "2026-12-22 08:00:00";

    void SetUp() override {
        Assets::SetRoot(ZC_TEST_ASSETS_DIR);
        TemplateLoader::ClearCache();
        Time::Reset();
        Input::Reset();
        Screen::SetSize(1080, 1920);
        auto store = std::make_unique<MemoryPrefs>();
        prefs = store.get();
        Prefs::Install(std::move(store));
        Clock::SetNow(Now);
        Random::Seed(7);
        Audio::Init(false);
        RegisterAllComponents();
        auto provider = std::make_unique<ScriptedAdProvider>();
        ads = provider.get();
        ADControlTamsel::UseProvider(std::move(provider));
        scene = std::make_unique<Scene>();
        scene->AddSystem<PhysicsWorld>();
        scene->AddSystem<AnimationSystem>();
        renderer = &scene->AddSystem<Renderer>();
        scene->AddSystem<CanvasSystem>(renderer);
        Canvas::CreateLayers(*scene);
        Context::ResetForTests();
    }
    void TearDown() override {
        Context::ResetForTests();
        scene.reset();
        Prefs::Install(nullptr);
        Clock::ClearNow();
        Time::Reset();
        Input::Reset();
    }

    Context& Ctx() { return Context::Interface(); }
    GameModel& Game() { return Ctx().GetModel<GameModel>(); }
    FightModel& Fight() { return Ctx().GetModel<FightModel>(); }
    UISystem& Ui() { return Ctx().GetSystem<UISystem>(); }
    AudioSystem& Sound() { return Ctx().GetSystem<AudioSystem>(); }
    Strings Stack() { return Ui().StackNames(); }
    bool IsOpen(const std::string& name) {
        const Strings open = Stack();
        return std::find(open.begin(), open.end(), name) != open.end();
    }

    /// Opens a panel as its button would and returns its component.
    template <class T> T& Open(const std::string& name, int layer) {
        Ui().PushMe(name, layer);
        T* panel = dynamic_cast<T*>(Ui().Find(name));
        EXPECT_NE(panel, nullptr) << name;
        return *panel;
    }
    /// The start-up panels, as the launcher pushes them.
    void Launch() {
        Ui().PushMe("TopMessage", 1);
        Ui().PushMe("MainMenu", 0);
    }

    static void Click(ComponentRef<BasicButton>& button) {
        ASSERT_NE(button.Get(), nullptr);
        ASSERT_NE(button.Get()->GetButton(), nullptr);
        button.Get()->GetButton()->Click();
    }
    /// The advertisement was watched: the game regains focus and pays.
    void FinishAd() {
        scene->BroadcastFocus(false);
        scene->BroadcastFocus(true);
    }
    void Frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i)
            scene->Frame(dt);
    }
    /// Runs the case again from a fresh launch (fresh store, scene and context).
    void Restart() {
        TearDown();
        SetUp();
    }
    int StoredInt(const std::string& key) { return Ctx().GetUtility<StorageUtility>().GetInt(key, -1); }

    /// One launch of the game; a new one per relaunch.
    std::unique_ptr<Scene> scene;
    Renderer* renderer = nullptr;
    MemoryPrefs* prefs = nullptr;
    ScriptedAdProvider* ads = nullptr;
};

} // namespace zc::test
