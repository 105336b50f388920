// Battle entry shared by the start button and the restart button.
#include "game/ui/LevelEntry.h"

#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/LateAssets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/battle/feedback/Feedback.h"
#include "game/frame/Context.h"
#include "game/frame/UISystem.h"
#include "game/model/FightModel.h"
#include "game/model/GameModel.h"
#include "game/system/AudioSystem.h"
#include "game/system/ObjectPool.h"
#include "game/ui/BattleLoadingCard.h"

namespace zc {

namespace {

/// Colliders in play at once that the physics makes room for: the busiest battles reach some 150.
constexpr size_t BattleColliders = 256;

/// Everything a battle grows to, made before its first wave rather than while it plays.
void WarmUp(Context& context) {
    context.GetSystem<ObjectPool>().WarmUp();
    feedback::BattleAhead();
    if (PhysicsWorld* world = Scene::Current() ? Scene::Current()->GetSystem<PhysicsWorld>() : nullptr)
        world->Reserve(BattleColliders);
}

void EnterNow() {
    Context& context = Context::Interface();
    GameModel& game = context.GetModel<GameModel>();
    game.StaminaBar = game.StaminaBar.Value() - LevelEntry::StaminaCost;
    context.GetSystem<UISystem>().PopAll();
    context.GetSystem<AudioSystem>().ChangeBGM("FightMusic");
    context.GetSystem<UISystem>().PushMe("GamingSetting", 0);
    WarmUp(context);
    GameObject* level = Instantiate("Prefab/Word/Level" + std::to_string(game.NowLevelIndex.Value()));
    context.GetModel<FightModel>().LevelGameObject = level ? level->Ref() : GameObjectRef();
}

} // namespace

void LevelEntry::Enter() {
    if (LateAssets::Ready()) {
        EnterNow();
        return;
    }
    BattleLoadingCard::Show([] { LateAssets::CancelWaiting(); });
    LateAssets::WhenReady([] {
        BattleLoadingCard::Hide();
        EnterNow();
    });
}

void LevelEntry::DestroyLevel() {
    if (GameObject* level = Context::Interface().GetModel<FightModel>().LevelGameObject.Value().Get()) {
        Destroy(level);
    }
}

} // namespace zc
