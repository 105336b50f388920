// The end of a lost battle.
#include "game/ui/outcome/BattleEnd.h"

#include "engine/scene/Scene.h"
#include "game/frame/Context.h"
#include "game/frame/UISystem.h"
#include "game/model/FightModel.h"

namespace zc {

// Replaces the whole panel stack with the defeat screens, then destroys the level. PopAll has to
// come first or it would close the new panels; a level already gone is skipped.
void EndBattleInDefeat() {
    UISystem& ui = Context::Interface().GetSystem<UISystem>();
    ui.PopAll();
    ui.PushMe("TopMessage", 1);
    ui.PushMe("MainMenu", 0);
    ui.PushMe("Defeat", 1);
    GameObject* level = Context::Interface().GetModel<FightModel>().LevelGameObject.Value().Get();
    if (level) Destroy(level);
}

} // namespace zc
