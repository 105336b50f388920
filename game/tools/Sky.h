// Drifting clouds: every 5 to 9 seconds a cloud enters at the right of the sky area
// at a random height and glides to the left over 10 to 49 seconds; finished clouds
// are reused before new ones are made.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace zc {

class Sky : public Component {
public:
    /// The sky area: clouds are placed below it, within its height.
    ComponentRef<RectTransform> sky;
    /// The cloud template.
    std::string Cloud;
    /// Every cloud made so far, on its way or free (inactive).
    std::vector<GameObjectRef> CloudPool;
    /// Seconds until the next cloud (scaled time).
    float indTime = 0;

    /// Clouds enter at x = EnterX and leave at x = -EnterX.
    static constexpr float EnterX = 520;

    void OnEnable() override;
    void Update() override;

    /// The first free cloud of the pool, or a new one under the sky area (null if the template fails).
    GameObject* UpdateCloud();

private:
    void SendOff(GameObject& cloud);

    /// Cloud timings and heights: a generator of their own, so the menu's clouds never shift the
    /// battle that follows.
    Random::Stream noise_{0xC10D5};
};

} // namespace zc
