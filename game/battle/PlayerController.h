// The hero: follows the finger sideways, keeping 100 reference pixels from the edges of the
// playfield (so its reach is the same on every window and phone), and releases the stream of water drops that
// the gates turn into ammunition.
#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/frame/BaseController.h"

namespace zc {

class SkeletonAnimation;
class Water;

class PlayerController : public BaseController {
public:
    /// Pixels of the 1080-wide reference screen the hero keeps from either edge of the playfield;
    /// scaled to the playfield's width in drawing pixels, so that the reach does not depend on
    /// the window size or the device pixel ratio.
    static constexpr float EdgeMargin = 100;

    GameObjectRef trans;
    bool startDrag = false;
    float screenRestriction = 0; ///< screen width in pixels when the finger went down
    ComponentRef<SkeletonAnimation> ani;
    float timer = 0;  ///< seconds since the last drop
    float ind = 0.4f; ///< seconds between drops

    /// Seconds between drops for a stream-speed bonus in percent: 0.4 at 0, 0.2 at 100 and above.
    static float StreamInterval(float bonus);

    /// A pooled drop (component kind Water) named `name` at pos with rotation angle.
    GameObject* CreatePrefab(const std::string& name, glm::vec3 pos, glm::quat angle);
    /// Listener on the stream-speed bonus.
    void SpeedUP(float value);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void FollowPointer();
    void Stream();
};

} // namespace zc
