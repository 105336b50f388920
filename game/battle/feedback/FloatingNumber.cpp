// Scatter on show, then a scale punch: up fast to the peak, settling back to 1.
#include "game/battle/feedback/FloatingNumber.h"

#include <algorithm>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace zc {

namespace {
unsigned shown = 0; // numbers shown so far, for the spiral
constexpr unsigned Rings = 5;
} // namespace

glm::vec2 FloatingNumber::SpotOf(unsigned n, glm::vec2 scatter) {
    float angle = 2.39996f * float(n); // the golden angle, radians
    float radius = std::sqrt((float(n % Rings) + 2) / float(Rings + 1)); // never at the middle: that is the last one's place
    return scatter * radius * glm::vec2(std::cos(angle), std::sin(angle));
}

void FloatingNumber::Awake() {
    Transform& root = GetTransform();
    if (root.ChildCount() > 0) label_ = root.GetChild(0)->GetGameObject().Ref();
}

void FloatingNumber::OnEnable() {
    GameObject* label = label_.Get();
    if (!label) return;
    label->GetTransform().SetLocalPosition(glm::vec3(SpotOf(shown++, scatter), 0));
    age_ = 0;
    label->GetTransform().SetLocalScale(glm::vec3(0.4f));
}

void FloatingNumber::Update() {
    GameObject* label = label_.Get();
    if (!label || age_ >= showTime) return;
    age_ += Time::DeltaTime(); // in step with the pool's rise
    label->GetTransform().SetLocalScale(glm::vec3(ScaleAt(age_)));
}

float FloatingNumber::ScaleAt(float age) const {
    if (age < punchTime) {
        // Up to the peak in the first 40 %, then back down to rest.
        float t = age / punchTime;
        return t < 0.4f ? 0.4f + (punch - 0.4f) * (t / 0.4f) : punch + (1 - punch) * ((t - 0.4f) / 0.6f);
    }
    float shrink = std::clamp((age - (showTime - shrinkTime)) / shrinkTime, 0.0f, 1.0f);
    return 1 - 0.5f * shrink * shrink;
}

} // namespace zc
