// Anchor layout and the canvas/screen mappings.
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace zc {

namespace {

// Works out a UI element's size, place and screen mapping from its anchors, pivot and size delta.
// Sizes resolve from the parent down; without a parent rect, a canvas takes the canvas size and
// another object its sizeDelta. The place itself lives in the Transform's local position, while
// reference_ holds the anchor point it was last matched to, and the anchored position is their
// difference. Refresh finds the parent's size by walking up, whereas RefreshUnder is handed it.
// LocalToScreen joins the transforms with the canvas scale for the screen and canvas bounds.
const RectTransform* ParentRect(const Transform& t) {
    return t.Parent() ? t.Parent()->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

} // namespace

void RectTransform::Awake() {
    // An element keeps where its Transform already put it: the anchored position is read from it.
    if (!positioned_) Refresh();
}

glm::vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect(GetTransform());
    return SizeUnder(parent, parent ? parent->Size() : glm::vec2(0));
}

glm::vec2 RectTransform::SizeUnder(const RectTransform* parent, glm::vec2 parentSize) const {
    if (!parent) return GetComponent<Canvas>() ? Canvas::Size() : sizeDelta;
    // A 400-wide parent with anchors 0.25 to 0.75 and a delta of 20 gives 400 * 0.5 + 20 = 220; a
    // negative delta insets.
    return parentSize * (anchorMax - anchorMin) + sizeDelta;
}

UiRect RectTransform::RectOfSize(glm::vec2 size) const {
    // Puts the pivot at the local origin: width 100 with pivot 0.25 spans -25 to 75.
    glm::vec2 min = -pivot * size;
    return {min, min + size};
}

UiRect RectTransform::LocalRect() const {
    return RectOfSize(Size());
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect(GetTransform());
    return parent ? AnchorReferenceIn(parent->LocalRect()) : glm::vec2(0);
}

glm::vec2 RectTransform::AnchorReferenceIn(const UiRect& p) const {
    glm::vec2 lo = p.min + anchorMin * p.Size(), hi = p.min + anchorMax * p.Size();
    return glm::mix(lo, hi, pivot);
}

void RectTransform::MoveWithReference(glm::vec2 now) {
    const void* parent = GetTransform().Parent();
    // Under the same parent the element moves by as much as its anchor point, which keeps the
    // anchored position. Under a new parent the local position stays and only the reference is
    // replaced. The parent pointer is just compared, never dereferenced.
    if (parent == referenceParent_ && now != reference_) {
        glm::vec3 p = GetTransform().LocalPosition();
        GetTransform().SetLocalPosition({p.x + now.x - reference_.x, p.y + now.y - reference_.y, p.z});
    }
    reference_ = now;
    referenceParent_ = parent;
}

void RectTransform::Refresh() {
    MoveWithReference(AnchorReference());
}

glm::vec2 RectTransform::RefreshUnder(const RectTransform* parent, glm::vec2 parentSize) {
    // Recorded for LaidOutAsIs to compare with; Refresh leaves this record alone.
    laid_ = {anchorMin, anchorMax, pivot, sizeDelta};
    MoveWithReference(parent ? AnchorReferenceIn(parent->RectOfSize(parentSize)) : glm::vec2(0));
    return SizeUnder(parent, parentSize);
}

glm::vec2 RectTransform::AnchoredPosition() const {
    glm::vec3 p = GetTransform().LocalPosition();
    return glm::vec2(p) - reference_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    // Brings reference_ up to date with the current anchors and parent first, since the new local
    // position is built on it.
    Refresh();
    positioned_ = true;
    glm::vec3 p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({reference_.x + position.x, reference_.y + position.y, p.z});
}

void RectTransform::Stretch() {
    anchorMin = glm::vec2(0);
    anchorMax = glm::vec2(1);
    pivot = glm::vec2(0.5f);
    sizeDelta = glm::vec2(0);
    SetAnchoredPosition(glm::vec2(0));
}

bool RectTransform::ApplyTemplate(const nlohmann::json& rect, std::string* error) {
    // Fields applied before a failing key keep their new values, and error must not be null when
    // something fails.
    auto fail = [&](std::string message) {
        *error = std::move(message);
        return false;
    };
    if (!rect.is_object())
        return fail("expects an object {anchorMin, anchorMax, pivot, position, size, stretch}");
    auto vec2 = [](const nlohmann::json& v, glm::vec2& out) {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
        out = {v[0].get<float>(), v[1].get<float>()};
        return true;
    };
    // Stretching first, so that explicit anchors and size (insets) refine it.
    if (auto stretch = rect.find("stretch"); stretch != rect.end()) {
        if (!stretch->is_boolean()) return fail("'stretch' expects true or false");
        if (stretch->get<bool>()) {
            anchorMin = glm::vec2(0);
            anchorMax = glm::vec2(1);
            sizeDelta = glm::vec2(0);
        }
    }
    // Stays empty without a position key, and the element is then put at its anchor point.
    std::optional<glm::vec2> position;
    for (const auto& [key, value] : rect.items()) {
        glm::vec2 v;
        if (key == "stretch") continue;
        if (!vec2(value, v)) return fail("'" + key + "' expects [x, y]");
        if (key == "anchorMin")
            anchorMin = v;
        else if (key == "anchorMax")
            anchorMax = v;
        else if (key == "pivot")
            pivot = v;
        else if (key == "size" || key == "sizeDelta")
            sizeDelta = v;
        else if (key == "position" || key == "anchoredPosition")
            position = v;
        else
            return fail("has no key '" + key + "' (anchorMin, anchorMax, pivot, position, size, stretch)");
    }
    // The position last: it is relative to the anchors just set.
    SetAnchoredPosition(position.value_or(glm::vec2(0)));
    return true;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        // Keeps overwriting on the way up, so the outermost canvas wins.
        if (Canvas* c = t->GetGameObject().GetComponent<Canvas>()) found = c;
    }
    return found;
}

Affine2 RectTransform::LocalToScreen() const {
    Canvas* canvas = RootCanvas();
    glm::mat4 toCanvas = GetTransform().LocalToWorld();
    // Canvases normally stand at the origin untransformed; only others cost an inverse.
    const Transform* c = canvas ? &canvas->GetTransform() : nullptr;
    bool identity = c && !c->Parent() && c->LocalPosition() == glm::vec3(0) &&
                    c->LocalRotation() == glm::quat(1, 0, 0, 0) && c->LocalScale() == glm::vec3(1);
    // Takes the canvas's own transform back out, so moving or scaling the canvas object does not
    // shift its elements on screen.
    if (c && !identity) toCanvas = c->WorldToLocal() * toCanvas;
    float scale = Canvas::ScaleFactor();
    // The canvas origin is its centre, so half its size is added: at scale 2 a 400-wide canvas
    // puts x = 0 at pixel 400.
    return Affine2::FromMatrix(toCanvas, scale, Canvas::Size() * 0.5f * scale);
}

UiRect RectTransform::ScreenRect() const {
    Affine2 map = LocalToScreen();
    UiRect r = LocalRect();
    glm::vec2 c[4] = {map.Apply(r.min), map.Apply({r.max.x, r.min.y}), map.Apply(r.max),
                      map.Apply({r.min.x, r.max.y})};
    // Starts from a real corner, as a zero rect would wrongly pull the screen origin into the
    // bounds. All four corners count because rotation can make any of them the extreme.
    UiRect out{c[0], c[0]};
    for (glm::vec2 p : c) {
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
    }
    return out;
}

UiRect RectTransform::CanvasRect() const {
    float scale = Canvas::ScaleFactor();
    UiRect s = ScreenRect();
    glm::vec2 half = Canvas::Size() * 0.5f;
    // Reverses the scale and centre offset: pixel 600 at scale 2 on a 400-wide canvas is 300 - 200
    // = 100.
    return {s.min / scale - half, s.max / scale - half};
}

} // namespace zc
