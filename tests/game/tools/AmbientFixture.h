// The ambient behaviours' tests: the game scene with the fixture templates of
// tests/game/tools/fixtures, every component registered and a seeded generator.
#pragma once

#include "engine/core/Random.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiComponents.h"
#include "game/tools/GameSceneFixture.h"
#include "game/tools/ServicesComponents.h"

namespace zc::test {

class AmbientFixture : public GameSceneFixture {
protected:
    AmbientFixture() {
        RegisterRenderComponents();
        RegisterUiComponents();
        RegisterServicesComponents();
        Assets::SetRoot(ZC_TEST_SOURCE_DIR "/tests/game/tools/fixtures");
        TemplateLoader::ClearCache();
        Random::Seed(7);
    }
    ~AmbientFixture() override {
        TemplateLoader::ClearCache();
        Assets::SetRoot(ZC_TEST_ASSETS_DIR);
    }

    /// The fixture template with every ambient behaviour, on the lower canvas.
    GameObject& Ambient() {
        GameObject* root =
            Instantiate("Prefab/Test/Ambient", &scene.FindWithTag("UpCanvas_0")->GetTransform());
        EXPECT_NE(root, nullptr);
        return *root;
    }
    template <class T> T& In(GameObject& root, const char* child) {
        return *root.GetTransform().Find(child)->GetGameObject().GetComponent<T>();
    }
    /// Scaled time passes in frames of 0.1 s.
    void Wait(float seconds) { RunFrames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }
};

} // namespace zc::test
