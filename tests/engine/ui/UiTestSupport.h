// A scene with the UI system and the game's two canvases, and element builders.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace zc::test {

class UiScene : public ::testing::Test {
protected:
    void SetUp() override {
        UseFixtureAssets();
        Time::Reset();
        Input::Reset();
        Screen::SetSize(1080, 1920);
        renderer = &scene.AddSystem<Renderer>(); // the null renderer: draw lists, no GL
        ui = &scene.AddSystem<CanvasSystem>(renderer);
        Canvas::CreateLayers(scene);
        layer0 = scene.FindWithTag("UpCanvas_0");
        layer1 = scene.FindWithTag("UpCanvas_1");
    }
    void TearDown() override { Input::Reset(); }

    /// An element with an Image (a raycast target) at an anchored position, canvas units.
    GameObject& Element(const char* name, GameObject& parent, glm::vec2 position, glm::vec2 size) {
        GameObject& object = scene.CreateGameObject(name, &parent.GetTransform());
        object.AddComponent<Image>();
        auto* rect = object.GetComponent<RectTransform>();
        rect->sizeDelta = size;
        rect->SetAnchoredPosition(position);
        return object;
    }

    /// A press and release at a screen point, each in its own frame.
    void Tap(glm::vec2 down, glm::vec2 up) {
        Input::FeedPointerDown(down);
        scene.Frame(1.0f / 60);
        Input::FeedPointerUp(up);
        scene.Frame(1.0f / 60);
    }
    void Tap(glm::vec2 at) { Tap(at, at); }

    Scene scene;
    Renderer* renderer = nullptr;
    CanvasSystem* ui = nullptr;
    GameObject* layer0 = nullptr;
    GameObject* layer1 = nullptr;
};

/// The screen pixel of a canvas point on the 1080 x 1920 reference screen.
inline glm::vec2 At(float x, float y) {
    return {540 + x, 960 + y};
}

} // namespace zc::test
