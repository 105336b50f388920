// Battle entry shared by the start button and the restart button.
#include "game/ui/LevelEntry.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/frame/Context.h"
#include "game/frame/UISystem.h"
#include "game/model/FightModel.h"
#include "game/model/GameModel.h"
#include "game/system/AudioSystem.h"

namespace zc {

// Takes the stamina fee, replaces the open panels and music with those of the battle, and keeps a
// reference to the built level in FightModel so that DestroyLevel can find it later. Enter does
// not destroy a level that is still running, so a restart calls DestroyLevel first.
void LevelEntry::Enter() {
    Context& context = Context::Interface();
    GameModel& game = context.GetModel<GameModel>();
    game.StaminaBar = game.StaminaBar.Value() - StaminaCost;
    context.GetSystem<UISystem>().PopAll();
    context.GetSystem<AudioSystem>().ChangeBGM("FightMusic");
    context.GetSystem<UISystem>().PushMe("GamingSetting", 0);
    // The index is used as stored: 0 loads "Prefab/Word/Level0", which the main menu labels as 1.
    GameObject* level = Instantiate("Prefab/Word/Level" + std::to_string(game.NowLevelIndex.Value()));
    context.GetModel<FightModel>().LevelGameObject = level ? level->Ref() : GameObjectRef();
}

void LevelEntry::DestroyLevel() {
    if (GameObject* level = Context::Interface().GetModel<FightModel>().LevelGameObject.Value().Get()) {
        Destroy(level);
    }
}

} // namespace zc
