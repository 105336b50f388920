// Template names and fields of the animation components.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonInstance.h"
#include "engine/scene/ComponentRegistry.h"

namespace zc {

/// Registers SkeletonAnimation and Animator with the template loader,
/// and the "rig" asset check. Call once at start-up with the other modules' registrations.
void RegisterAnimComponents();

/// {"name": "atk", "animation": "atk", "loop": false, "next": "crawl"}; the animation defaults to the name.
template <> struct FieldCodec<AnimatorState> {
    static bool Read(const nlohmann::json& j, AnimatorState& out, FieldContext& ctx);
};
/// {"name": "pp", "from": ["crawl"], "to": "atk"}
template <> struct FieldCodec<AnimatorTransition> {
    static bool Read(const nlohmann::json& j, AnimatorTransition& out, FieldContext& ctx);
};

/// The template fields every component drawing a rig shares (the canvas's SkeletonGraphic too).
template <class T> ReflectBuilder<T>& SkeletonFields(ReflectBuilder<T>&& builder) {
    return builder.Field("skeleton", &SkeletonInstance::skeleton)
        .Asset("rig")
        .Field("startAnimation", &SkeletonInstance::startAnimation)
        .Field("loop", &SkeletonInstance::loop)
        .Field("unscaledTime", &SkeletonInstance::unscaledTime);
}

} // namespace zc
