// The white flash of a struck segment: a white silhouette of its sprite laid over it,
// fading out within a blink. The overlay is made on the segment's first hit and kept
// with it (segments are reused), so later hits allocate nothing.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace zc {

class SpriteRenderer;
struct Sprite;

class HitFlash : public Component {
public:
    float duration = 0.08f; ///< seconds, unscaled
    float strength = 0.9f;  ///< the overlay's opacity at the hit

    /// Flashes this sprite; sprites without a "<path>_flash" silhouette do not flash.
    static void On(SpriteRenderer& target);
    /// Ends a flash of this sprite at once (a segment leaving play).
    static void Off(SpriteRenderer& target);

    void Update() override;

private:
    void Begin(SpriteRenderer& target);

    ComponentRef<SpriteRenderer> overlay_;
    const Sprite* source_ = nullptr;
    float left_ = 0;
};

} // namespace zc
