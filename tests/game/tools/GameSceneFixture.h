// The scene the services' tests run in: the project's assets, a fresh context, the
// UI system with the game's two canvases on a 1080 x 1920 screen, the null audio
// device, captured log lines, and taps on UI objects through the real pointer routing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/ADControlTamsel.h"
#include "game/frame/Context.h"

namespace zc::test {

class GameSceneFixture : public ::testing::Test {
protected:
    GameSceneFixture() {
        Time::Reset();
        Input::Reset();
        Screen::SetSize(1080, 1920);
        Assets::SetRoot(ZC_TEST_ASSETS_DIR);
        Audio::Init(false);
        Context::ResetForTests();
        renderer = &scene.AddSystem<Renderer>();
        ui = &scene.AddSystem<CanvasSystem>(renderer);
        Canvas::CreateLayers(scene);
        previousSink_ = Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~GameSceneFixture() override {
        ADControlTamsel::UseProvider(nullptr);
        Log::SetSink(previousSink_);
        Context::ResetForTests();
        Input::Reset();
        Time::Reset();
    }

    void RunFrames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i)
            scene.Frame(dt);
    }
    /// The centre of a UI object on screen, pixels.
    static glm::vec2 CentreOf(const GameObject& object) {
        return object.GetComponent<RectTransform>()->ScreenRect().Center();
    }
    void Press(const GameObject& object) {
        Input::FeedPointerDown(CentreOf(object));
        scene.Frame(1.0f / 60);
    }
    void Release(const GameObject& object) {
        Input::FeedPointerUp(CentreOf(object));
        scene.Frame(1.0f / 60);
    }
    /// A press and release on the object, each in its own frame.
    void Tap(const GameObject& object) {
        Press(object);
        Release(object);
    }
    /// Effect sources playing the clip of this name.
    int PlayingEffects(std::string_view clip) const {
        GameObject* effects = scene.Find("SoundEffect");
        int count = 0;
        for (AudioSource* source :
             effects ? effects->GetComponents<AudioSource>() : std::vector<AudioSource*>{})
            count += source->IsPlaying() && source->Clip() && source->Clip()->Name() == clip;
        return count;
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines; // declared first: outlives the scene's final calls
    Scene scene;
    Renderer* renderer = nullptr;
    CanvasSystem* ui = nullptr;

private:
    Log::Sink previousSink_;
};

} // namespace zc::test
