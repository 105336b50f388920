// A one-shot "grow and fade" of an object's sprite or UI graphic, replayed each time the object is
// switched on: sparks, the kill pop and its ring, the win burst. It runs on unscaled
// time, so a pause never freezes one half-way, and it can switch its object off at the end.
#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace zc {

class Graphic;
class SpriteRenderer;

class Flourish : public Component {
public:
    float duration = 0.2f; ///< seconds
    float fromScale = 1;   ///< times the template's own scale
    float toScale = 1.5f;
    float fadeFrom = 0.3f;  ///< the part of the duration after which it fades from its colour to clear
    bool deactivate = true; ///< switches the object off at the end (pooled effects free themselves so)

    /// Starts again from the beginning (OnEnable does this).
    void Replay();
    bool Playing() const { return age_ < duration; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Apply(float t);
    float* Alpha() const;

    ComponentRef<SpriteRenderer> sprite_;
    ComponentRef<Graphic> graphic_;
    glm::vec3 baseScale_{1};
    float baseAlpha_ = 1;
    float age_ = 0;
};

} // namespace zc
