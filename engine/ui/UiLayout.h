// The UI layout pass over the canvas trees, with the walk kept as a flat list: the trees
// are walked again only when canvases, hierarchy or components change, so a frame's pass
// is one loop over the elements (and the world drawables under canvases, which it marks).
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace zc {

class Canvas;
class Component;
class Drawable;
class RectTransform;
class Scene;
class Transform;

class UiLayout {
public:
    /// Keeps anchored positions through parent size changes, parents first, over the canvases
    /// (lowest sortingOrder first), and marks the drawables standing under them.
    void Refresh(const Scene& scene, const std::vector<Canvas*>& canvases);

private:
    /// An object of a canvas tree, in walk order (parents before children).
    struct Node {
        Transform* transform;
        int32_t parent;       // index of the parent's node; -1 for a canvas
        uint32_t firstItem;   // its rects and drawables in items_
        uint32_t itemCount;
        const RectTransform* own = nullptr; // set by the pass: the element its children's anchors refer to
        glm::vec2 ownSize{0};
    };
    struct Item {
        RectTransform* rect; // null for a drawable
        Drawable* drawable;
    };

    bool Stale(const Scene& scene, const std::vector<Canvas*>& canvases) const;
    void Collect(Transform& t, int32_t parent);

    std::vector<Node> nodes_;
    std::vector<Item> items_;
    std::vector<Canvas*> canvases_;
    uint64_t componentsVersion_ = 0;
    uint64_t hierarchyVersion_ = 0;
    const Scene* scene_ = nullptr;
};

} // namespace zc
