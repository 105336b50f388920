// Services' component registration for templates.
#include "game/tools/ServicesComponents.h"

#include "engine/scene/Template.h"
#include "game/ads/ADControlTamsel.h"
#include "game/frame/BasicButton.h"
#include "game/frame/DeveloperModelScript.h"
#include "game/tools/BackgroundCover.h"
#include "game/tools/InvisibleHide.h"
#include "game/tools/MoveSelf.h"
#include "game/tools/ParticleEndChecker.h"
#include "game/tools/RotateSelf.h"
#include "game/tools/Scaletip.h"
#include "game/tools/Sky.h"
#include "game/tools/TweenTip.h"

namespace zc {

// Ties each component's template name to its C++ type and, where fields are chained on, the
// template's field names to member pointers. A name here has to match the one the templates use.
void RegisterServicesComponents() {
    Reflect<BasicButton>("BasicButton").Field("btn", &BasicButton::btn);
    Reflect<ADControlTamsel>("ADControlTamsel");
    Reflect<DeveloperModelScript>("DeveloperModelScript");
    // A template may set indTime above 0 to hold back the first cloud; at 0 the first update sends
    // one. Inactive objects listed in CloudPool are used before Cloud is instantiated.
    Reflect<Sky>("Sky")
        .Field("sky", &Sky::sky)
        .Field("Cloud", &Sky::Cloud)
        .Asset("template")
        .Field("CloudPool", &Sky::CloudPool)
        .Field("indTime", &Sky::indTime);
    Reflect<MoveSelf>("MoveSelf")
        .Field("leftTop", &MoveSelf::leftTop)
        .Field("RightTop", &MoveSelf::RightTop)
        .Field("speed", &MoveSelf::speed);
    // No fields: the speed is a compile-time constant, so a template cannot change it.
    Reflect<RotateSelf>("RotateSelf");
    Reflect<Scaletip>("Scaletip").Field("scaleSize", &Scaletip::scaleSize);
    Reflect<TweenTip>("TweenTip");
    Reflect<InvisibleHide>("InvisibleHide");
    Reflect<BackgroundCover>("BackgroundCover").Field("overscan", &BackgroundCover::overscan);
    Reflect<ParticleEndChecker>("ParticleEndChecker").Field("ps", &ParticleEndChecker::ps);
}

} // namespace zc
