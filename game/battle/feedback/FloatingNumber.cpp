// Spot choice among the numbers showing, then the punch and the shrink.
#include "game/battle/feedback/FloatingNumber.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"

namespace zc {

namespace {
unsigned nextSpot = 0; // turns with every number, so equal bursts do not always fill the same spots

/// Numbers placed and still showing; reserved once, so showing one allocates nothing.
std::vector<const FloatingNumber*>& Showing() {
    static std::vector<const FloatingNumber*> showing = [] {
        std::vector<const FloatingNumber*> v;
        v.reserve(256);
        return v;
    }();
    return showing;
}

float Overlap(const FloatingNumber::Box& a, const FloatingNumber::Box& b) {
    glm::vec2 size = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}
} // namespace

glm::vec2 FloatingNumber::SpotOf(unsigned n) const {
    // A walk over the 3 x 3 grid that changes column and row at every step; the cells
    // are the label's own size, so long numbers spread as far as they need.
    unsigned column = n % 3, row = (n + n / 3) % 3;
    Box box = BoxAt(glm::vec2(0));
    glm::vec2 cell = (box.max - box.min) * spacing;
    return {(float(column) - 1) * cell.x, (float(row) - 1) * cell.y};
}

FloatingNumber::Box FloatingNumber::BoxAt(glm::vec2 centre) const {
    const TextRenderer* text = text_.Get();
    float size = text ? text->style.fontSize : 1;
    size_t characters = text ? std::max<size_t>(text->style.text.size(), 1) : 1;
    glm::vec2 half{0.3f * size * float(characters) + 0.1f * size,
                   0.4f * size}; // digits are about 0.6 em wide
    return {centre - half, centre + half};
}

bool FloatingNumber::Covers(Box& box) const {
    const GameObject* label = label_.Get();
    if (!placed_ || !label) return false;
    box = BoxAt(glm::vec2(label->GetTransform().Position()));
    return true;
}

void FloatingNumber::Awake() {
    Transform& root = GetTransform();
    if (root.ChildCount() > 0) label_ = root.GetChild(0)->GetGameObject().Ref();
    text_ = GetComponentInChildren<TextRenderer>(true);
}

void FloatingNumber::OnEnable() {
    age_ = 0;
    placed_ = false;
    if (GameObject* label = label_.Get())
        label->GetTransform().SetLocalScale(glm::vec3(0)); // hidden until placed
}

void FloatingNumber::OnDisable() {
    std::vector<const FloatingNumber*>& showing = Showing();
    auto at = std::find(showing.begin(), showing.end(), this);
    if (at == showing.end()) return;
    *at = showing.back();
    showing.pop_back();
}

void FloatingNumber::Place() {
    GameObject* label = label_.Get();
    if (!label) return;
    glm::vec2 hit(GetTransform().Position());
    unsigned first = nextSpot++;
    unsigned best = first;
    float bestCover = -1;
    for (unsigned k = first; k < first + Spots; ++k) {
        Box mine = BoxAt(hit + SpotOf(k));
        float cover = 0;
        for (const FloatingNumber* other : Showing()) {
            Box theirs;
            if (other->Covers(theirs)) cover += Overlap(mine, theirs);
        }
        if (bestCover < 0 || cover < bestCover) {
            best = k;
            bestCover = cover;
        }
        if (cover == 0) break;
    }
    label->GetTransform().SetLocalPosition(glm::vec3(SpotOf(best), 0));
    placed_ = true;
    Showing().push_back(this);
}

void FloatingNumber::Update() {
    if (!placed_) Place();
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
