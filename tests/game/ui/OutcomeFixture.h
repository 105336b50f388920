// The scene the card, outcome and reward panel tests run in: the game's canvases and
// assets, the real panel templates through the real panel stack, stored progress in
// memory, a seeded generator and the scripted advertising side.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Template.h"
#include "game/ads/ScriptedAdProvider.h"
#include "game/frame/GameComponents.h"
#include "game/frame/UISystem.h"
#include "game/model/FightModel.h"
#include "game/model/GameModel.h"
#include "game/system/ObjectPool.h"
#include "game/system/PlayerSystem.h"
#include "game/tools/GameSceneFixture.h"
#include "game/tools/TextFormat.h"

namespace zc::test {

class OutcomeFixture : public GameSceneFixture {
protected:
    OutcomeFixture() {
        Prefs::Install(std::make_unique<MemoryPrefs>());
        TemplateLoader::ClearCache();
        RegisterAllComponents();
        Random::Seed(20261222);
        Time::SetTimeScale(1);
        ads = &InstallScriptedAds();
        Context::Interface();
        // A battle at its start, at full health.
        Fight().Hp = Player().Hp();
        Fight().CheckAllCount = 1;
        Fight().RefreshCount = 3;
        Fight().ReviveCount = 3;
    }
    ~OutcomeFixture() override {
        Time::SetTimeScale(1);
        Prefs::Install(nullptr);
    }

    static FightModel& Fight() { return Context::Interface().GetModel<FightModel>(); }
    static GameModel& Game() { return Context::Interface().GetModel<GameModel>(); }
    static PlayerSystem& Player() { return Context::Interface().GetSystem<PlayerSystem>(); }
    static UISystem& Panels() { return Context::Interface().GetSystem<UISystem>(); }

    /// Pushes the panel and returns it as P (null when its template did not load).
    template <class P> P* Push(const std::string& name, int layer) {
        Panels().PushMe(name, layer);
        return dynamic_cast<P*>(Panels().Find(name));
    }
    /// Lets the panel's open animation finish, so taps land on its buttons.
    void Settle() { RunFrames(20); }
    /// The video closes and the game regains focus, as after a watched advertisement.
    void ReturnFromVideo() {
        scene.BroadcastFocus(false);
        scene.BroadcastFocus(true);
    }
    bool NoticeShown() {
        GameObject* notice = Context::Interface().GetSystem<ObjectPool>().adFail.Get();
        return notice && notice->ActiveInHierarchy();
    }
    static bool Shown(const Component* c) { return c && c->GetGameObject().ActiveInHierarchy(); }

    ScriptedAdProvider* ads = nullptr;
};

} // namespace zc::test
