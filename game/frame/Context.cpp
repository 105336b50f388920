// The context's members, in the order the game relies on: models first, then
// systems, each initialised in this order.
#include "game/frame/Context.h"

#include "game/frame/StorageUtility.h"
#include "game/frame/UISystem.h"
#include "game/model/ConfigModel.h"
#include "game/model/FightModel.h"
#include "game/model/GameModel.h"
#include "game/system/AudioSystem.h"
#include "game/system/MonsterSystem.h"
#include "game/system/ObjectPool.h"
#include "game/system/PlayerSystem.h"
#include "game/system/RewardBonusManager.h"

namespace zc {

void Context::Init() {
    RegisterModel(std::make_unique<GameModel>());
    RegisterModel(std::make_unique<ConfigModel>());
    RegisterModel(std::make_unique<FightModel>());
    RegisterSystem(std::make_unique<PlayerSystem>());
    RegisterSystem(std::make_unique<MonsterSystem>());
    RegisterSystem(std::make_unique<UISystem>());
    RegisterSystem(std::make_unique<ObjectPool>());
    RegisterSystem(std::make_unique<AudioSystem>());
    RegisterSystem(std::make_unique<RewardBonusManager>());
    RegisterUtility(std::make_unique<StorageUtility>());
}

} // namespace zc
