// One place that knows every module's registration function.
#include "game/frame/GameComponents.h"

#include "engine/anim/AnimRegistration.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/battle/BattleComponents.h"
#include "game/battle/HeroSideComponents.h"
#include "game/battle/feedback/FeedbackComponents.h"
#include "game/tools/LocalizationText.h"
#include "game/tools/ServicesComponents.h"
#include "game/ui/MetaComponents.h"
#include "game/ui/OutcomeComponents.h"

namespace zc {

// Runs the registration functions of the physics, render, UI and animation modules first, then
// those of the game's own modules. LocalizationText is registered by its static Reflect here
// rather than through a module function. No result is collected, so a registration that goes wrong
// has to report it by itself.
void RegisterAllComponents() {
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterUiComponents();
    RegisterAnimComponents();
    LocalizationText::Reflect();
    RegisterServicesComponents();
    RegisterBattleComponents();
    RegisterHeroSideComponents();
    RegisterFeedbackComponents();
    RegisterMetaComponents();
    RegisterOutcomeComponents();
}

} // namespace zc
