// A headless battle scene built like the app's: canvases, the pool's root, physics and
// animation, the real templates, a seeded generator and a fixed frame time.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "game/battle/Body.h"
#include "game/battle/SplineBlockController.h"
#include "game/frame/Context.h"
#include "game/frame/GameComponents.h"
#include "game/model/FightModel.h"
#include "game/model/GameModel.h"
#include "game/model/InitFightModel.h"
#include "game/system/MonsterSystem.h"
#include "game/system/ObjectPool.h"
#include "game/system/PlayerSystem.h"

namespace zc::test {

class BattleFixture : public ::testing::Test {
protected:
    static constexpr float FrameTime = 0.02f; // one physics step per frame

    void SetUp() override {
        Assets::SetRoot(ZC_TEST_ASSETS_DIR);
        TemplateLoader::ClearCache();
        Prefs::Install(std::make_unique<MemoryPrefs>());
        Audio::Init(false);
        RegisterAllComponents();
        Random::Seed(20261222);
        Time::SetTimeScale(1);
        scene = std::make_unique<Scene>();
        scene->AddSystem<PhysicsWorld>();
        scene->AddSystem<AnimationSystem>();
        Canvas::CreateLayers(*scene);
        scene->CreateGameObject("InstantiateObj").SetTag("InstantiateObj");
        Context::ResetForTests();
        Context::Interface();
    }

    void TearDown() override {
        Context::ResetForTests();
        scene.reset();
        Time::SetTimeScale(1);
        Prefs::Install(nullptr);
    }

    FightModel& Fight() { return Context::Interface().GetModel<FightModel>(); }
    MonsterSystem& Monsters() { return Context::Interface().GetSystem<MonsterSystem>(); }
    PlayerSystem& Player() { return Context::Interface().GetSystem<PlayerSystem>(); }
    ObjectPool& Pool() { return Context::Interface().GetSystem<ObjectPool>(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene->Frame(FrameTime);
    }
    /// Runs frames until done() holds; false when it did not within maxFrames.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            scene->Frame(FrameTime);
        }
        return done();
    }

    /// The start of a battle as the level entry and the HUD make it: stats derived, level stored.
    /// The chain runs fast so that waves pass in a few hundred frames.
    SplineBlockController& StartLevel(int levelIndex, float moveSpeed = 6, float upMoveSpeed = 12) {
        Context::Interface().GetModel<GameModel>().NowLevelIndex.Set(levelIndex);
        Context::Interface().SendCommand<InitFightModel>();
        level = Instantiate("Prefab/Word/Level0");
        EXPECT_NE(level, nullptr);
        Fight().LevelGameObject.Set(level->Ref());
        auto* controller = level->GetComponent<SplineBlockController>();
        controller->moveSpeed = moveSpeed;
        controller->upMoveSpeed = upMoveSpeed;
        return *controller;
    }

    /// Switches the level's hero off: the chain then moves and thins only as a test makes it.
    void SilenceHero() { level->GetTransform().Find("Player")->GetGameObject().SetActive(false); }

    /// The app's world camera: tagged "MainCamera", standing back from the world at z -10.
    Camera& AddMainCamera() {
        GameObject& eye = scene->CreateGameObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetLocalPosition(glm::vec3(0, 0, -10));
        return eye.AddComponent<Camera>();
    }

    /// Instantiates a real template at a world position.
    GameObject* Spawn(const char* path, glm::vec3 at) {
        GameObject* object = Instantiate(path, at, glm::quat(1, 0, 0, 0), nullptr);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    /// A body segment standing alone with the given health and a counting destroy action.
    Body& StandingBody(glm::vec3 at, float health, int* deaths = nullptr) {
        Body& body = *Spawn("Prefab/Enemy/Body", at)->GetComponent<Body>();
        body.Init(health, [deaths] {
            if (deaths) ++*deaths;
        });
        return body;
    }

    /// Kills every living segment and boss in the scene.
    int KillAllBodies() {
        int killed = 0;
        for (Body* body : scene->FindObjectsOfType<Body>()) {
            if (body->IsDead()) continue;
            body->TakeDamage(1e9f);
            ++killed;
        }
        return killed;
    }

    std::unique_ptr<Scene> scene;
    GameObject* level = nullptr;
};

} // namespace zc::test
