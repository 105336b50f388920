// The spin.
#include "game/tools/RotateSelf.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace zc {

// Each update turns by the rate times delta time: 0.02 s gives 1 degree.
void RotateSelf::Update() {
    GetTransform().Rotate({0, 0, DegreesPerSecond * Time::DeltaTime()});
}

} // namespace zc
