// Registration of the other modules' components the panel templates use.
#include "tests/game/ui/PanelRegistration.h"

#include "game/tools/LocalizationText.h"
#include "game/tools/ServicesComponents.h"

namespace zc::test {

void RegisterPanelDependencies() {
    LocalizationText::Reflect();
    RegisterServicesComponents();
}

} // namespace zc::test
