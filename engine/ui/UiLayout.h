// The UI layout pass over the canvas trees, with the walk kept as a flat list. When objects,
// components or canvases change anywhere, the trees are compared with the list (objects,
// their components, their order) and walked again only if they differ. A frame's pass then
// checks each active element's inputs against those it was last laid out from and lays out
// again only the subtrees under a changed one (all of them when the screen's canvas size changed).
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Handle.h"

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
        GameObjectRef object; // tells a new object at a freed one's address apart
        int32_t parent;       // index of the parent's node; -1 for a canvas
        uint32_t firstItem;   // its rects and drawables in items_
        uint32_t itemCount;
        uint32_t firstSerial; // its components' serials in serials_
        uint32_t componentCount;
        uint32_t end = 0;                   // one past its last descendant's node
        bool underElement = false;          // a canvas whose parent object is an element
        const RectTransform* own = nullptr; // set by the pass: the element its children's anchors refer to
        glm::vec2 ownSize{0};
    };
    struct Item {
        RectTransform* rect; // null for a drawable
        Drawable* drawable;
    };
    /// An element checked each frame; `next` is the first watch past its node's subtree.
    struct Watch {
        const RectTransform* rect;
        uint32_t node;
        uint32_t next;
    };

    /// Whether the kept list no longer matches the scene's canvas trees.
    bool Stale(const Scene& scene, const std::vector<Canvas*>& canvases);
    bool SameTrees(const std::vector<Canvas*>& canvases) const;
    /// Whether the subtree at t is the one kept from node n on; n ends past it.
    bool SameTree(const Transform& t, int32_t parent, uint32_t& n) const;
    void Rebuild(const Scene& scene, const std::vector<Canvas*>& canvases);
    void Collect(Transform& t, int32_t parent);
    /// Lays out the nodes [begin, end), a run of whole subtrees, from their parents' last results.
    void LayOut(uint32_t begin, uint32_t end);
    void MarkDrawables();

    std::vector<Node> nodes_;
    std::vector<Item> items_;
    std::vector<uint64_t> serials_; // every node's components, in order
    std::vector<Watch> watches_;
    std::vector<uint32_t> firstWatch_; // per node (and one past the last): its first watch at or after it
    std::vector<uint32_t> outside_;    // canvases under an element, whose size this pass does not see change
    std::vector<Canvas*> canvases_;
    uint64_t componentsVersion_ = 0;
    uint64_t hierarchyVersion_ = 0;
    const Drawable* marked_ = nullptr; // the first drawable it marked
    glm::vec2 canvasSize_{0};
    const Scene* scene_ = nullptr;
};

} // namespace zc
