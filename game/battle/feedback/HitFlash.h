// The white flash of a struck segment: a white silhouette of its sprite laid over it,
// fading out within a blink. The overlay is taken on the segment's first hit (from the
// spares made before the battle while any are left) and kept with it (segments are
// reused), so later hits allocate nothing.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace zc {

class SpriteRenderer;
class Transform;
struct Sprite;

class HitFlash : public Component {
public:
    float duration = 0.08f; ///< seconds, unscaled
    float strength = 0.9f;  ///< the overlay's opacity at the hit

    /// Flashes this sprite; sprites without a "<path>_flash" silhouette do not flash. A sprite's first
    /// flash takes its overlay from `spares` (made by MakeSpare), or makes one when none is left.
    static void On(SpriteRenderer& target, std::vector<GameObjectRef>& spares);
    /// Ends a flash of this sprite at once (a segment leaving play).
    static void Off(SpriteRenderer& target);
    /// An overlay made ahead below holder, inactive and not woken until a first flash takes it.
    static GameObject& MakeSpare(Transform& holder);

    void Update() override;

private:
    void Begin(SpriteRenderer& target);

    ComponentRef<SpriteRenderer> overlay_;
    const Sprite* source_ = nullptr;
    float left_ = 0;
};

} // namespace zc
