// Registration of the other modules' components the panel and level templates use.
#include "tests/game/ui/PanelRegistration.h"

#include "engine/physics/PhysicsComponents.h"
#include "game/battle/BattleComponents.h"
#include "game/tools/LocalizationText.h"
#include "game/tools/ServicesComponents.h"

namespace zc::test {

void RegisterPanelDependencies() {
    RegisterPhysicsComponents();
    LocalizationText::Reflect();
    RegisterServicesComponents();
    RegisterBattleComponents();
}

} // namespace zc::test
