// The context's members, in the order the game relies on: models first, then
// systems, each initialised in this order.
#include "game/frame/Context.h"

#include "game/frame/UISystem.h"
#include "game/system/AudioSystem.h"
#include "game/system/ObjectPool.h"
#include "game/system/RewardBonusManager.h"

namespace zc {

void Context::Init() {
    RegisterSystem(std::make_unique<UISystem>());
    RegisterSystem(std::make_unique<ObjectPool>());
    RegisterSystem(std::make_unique<AudioSystem>());
    RegisterSystem(std::make_unique<RewardBonusManager>());
}

} // namespace zc
