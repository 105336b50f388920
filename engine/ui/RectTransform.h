// The layout of a UI element inside its parent's rectangle: anchors (fractions of
// the parent rect), a pivot (fraction of its own rect), an anchored position (the
// pivot's offset from the anchor point, canvas units) and sizeDelta (size beyond
// the anchors' span). It drives the object's Transform local position, so tweens
// of the anchored position and of the Transform (scale, rotation) both work; the
// anchored position stays as set when the parent's size changes.
#pragma once

#include <cstring>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/render/SpriteMesh.h"
#include "engine/scene/Component.h"

namespace zc {

class Canvas;

struct UiRect {
    glm::vec2 min{0}, max{0};
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100, 100};

    /// The pivot's offset from the anchor reference point, canvas units.
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    /// Anchors, pivot and size from a template's "rect" object (anchorMin, anchorMax, pivot,
    /// position, size, stretch); false with the problem in *error.
    bool ApplyTemplate(const nlohmann::json& rect, std::string* error);
    /// Stretches to the parent's rect (anchors 0..1, no size delta, centred).
    void Stretch();

    /// Size in canvas units (a root canvas: the screen).
    glm::vec2 Size() const;
    /// The rect in its own local space (origin at the pivot).
    UiRect LocalRect() const;
    /// Its local space to screen pixels (through the transforms up to its canvas).
    Affine2 LocalToScreen() const;
    /// Axis-aligned bounds on screen, pixels (origin bottom-left).
    UiRect ScreenRect() const;
    /// The rect in the root canvas's units (origin at the canvas centre), axis-aligned bounds.
    UiRect CanvasRect() const;
    /// The root canvas above (or on) this object, or null.
    Canvas* RootCanvas() const;

    /// Keeps the anchored position when the parent's rect moved or resized (the UI system calls it each
    /// pass).
    void Refresh();
    /// The same for the UI system's top-down pass, which knows the parent's element and size
    /// (null at the top); returns this element's size.
    glm::vec2 RefreshUnder(const RectTransform* parent, glm::vec2 parentSize);
    /// True while its anchors, pivot and size delta are bit for bit those of its last RefreshUnder
    /// and it is not destroyed: under an unchanged parent rect that pass would change nothing.
    bool LaidOutAsIs() const {
        // Bytes, not ==: a NaN edited in or out counts as a change. (memcmp: the web build's
        // standard library has no std::bit_cast.)
        auto same = [](const glm::vec2& a, const glm::vec2& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
        return same(anchorMin, laid_.anchorMin) && same(anchorMax, laid_.anchorMax) &&
               same(pivot, laid_.pivot) && same(sizeDelta, laid_.sizeDelta) && !IsDestroyed();
    }

    void Awake() override;

private:
    glm::vec2 AnchorReference() const;
    glm::vec2 SizeUnder(const RectTransform* parent, glm::vec2 parentSize) const;
    UiRect RectOfSize(glm::vec2 size) const;
    glm::vec2 AnchorReferenceIn(const UiRect& parent) const;
    void MoveWithReference(glm::vec2 now);

    // The inputs of the last RefreshUnder; never matching before the first (NaN bits).
    struct Inputs {
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta;
    };
    static constexpr float Unset = std::numeric_limits<float>::quiet_NaN();
    Inputs laid_{{Unset, Unset}, {Unset, Unset}, {Unset, Unset}, {Unset, Unset}};
    glm::vec2 reference_{0};
    const void* referenceParent_ = nullptr;
    bool positioned_ = false;
};

} // namespace zc
