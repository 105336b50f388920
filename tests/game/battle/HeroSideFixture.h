// The battle scene of the chain's tests plus what the hero side needs: its components, the
// main camera on a reference screen, a level with its hero, HUD and gates, and helpers for
// drops, the pointer and the panel pushes the HUD and gates ask for.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/bullet/Water.h"
#include "game/frame/UISystem.h"

namespace zc::test {

class HeroSideFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Screen::SetSize(1080, 1920);
        Input::Reset();
        AddMainCamera();
        previousSink_ =
            Log::SetSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override {
        Log::SetSink(previousSink_);
        Input::Reset();
        BattleFixture::TearDown();
    }

    /// Instantiates Prefab/Word/Level<index> as the level entry does; the chain is slowed to a crawl
    /// so that hero-side tests are not disturbed by strikes.
    GameObject& LoadLevel(int index) {
        Context::Interface().GetModel<GameModel>().NowLevelIndex.Set(index);
        level = Instantiate("Prefab/Word/Level" + std::to_string(index));
        EXPECT_NE(level, nullptr) << "Level" << index;
        Fight().LevelGameObject.Set(level->Ref());
        return *level;
    }
    template <class T> T& In(const char* path) {
        Transform* found = level->GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        T* component = found ? found->GetGameObject().GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    GameObject& Object(const char* path) { return level->GetTransform().Find(path)->GetGameObject(); }

    /// A drop from the pool as the hero releases it.
    GameObject& Drop(glm::vec3 at) { return *Pool().GetBullet<Water>("Water", at, glm::quat(1, 0, 0, 0)); }
    /// Active drops in the scene.
    std::vector<Water*> ActiveDrops() { return scene->FindObjectsOfType<Water>(); }

    /// Whether a panel was asked for: open on the stack, or refused because its template is not there.
    bool Pushed(const std::string& panel) {
        for (const std::string& name : Context::Interface().GetSystem<UISystem>().StackNames())
            if (name == panel) return true;
        for (const std::string& line : logLines)
            if (line.find("panel '" + panel + "'") != std::string::npos) return true;
        return false;
    }
    int PushCount(const std::string& panel) {
        int count = 0;
        for (const std::string& line : logLines)
            if (line.find("panel '" + panel + "'") != std::string::npos) ++count;
        return count;
    }

    std::vector<std::string> logLines;

private:
    Log::Sink previousSink_;
};

} // namespace zc::test
