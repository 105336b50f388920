// Pulse, label and drop test shared by the ammunition gates.
#include "game/battle/gates/GatePulse.h"

#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/battle/feedback/Feedback.h"

namespace zc {

// Gives the ammunition gates their shared pulse, label text and drop test; the feedback call runs
// for each drop, even mid-pulse.
void PlayGatePulse(GameObject& gate, TweenHandle& tween) {
    feedback::GatePass();
    // A pulse begun mid-swell would take the enlarged scale as its resting size.
    if (tween.IsActive()) return;
    Transform& transform = gate.GetTransform();
    // Completion clears the caller's handle through a reference.
    tween = TweenScale(transform, transform.LocalScale() * 1.1f, 0.1f)
                .SetLoops(2, LoopType::Yoyo)
                .SetUpdate(true)
                .OnComplete([&tween] { tween = {}; });
}

void SetGateLabel(TextRenderer* label, const char* prefix, int count) {
    if (label) label->SetText(prefix + std::to_string(count));
}

bool IsDrop(const GameObject& object) {
    return object.Tag() == "Bullet";
}

} // namespace zc
