// The flat UI layout pass, the tree walk that builds its list and the per-frame change checks.
#include "engine/ui/UiLayout.h"

#include "engine/render/Drawable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace zc {

namespace {

/// The element a canvas stands under (its parent object's RectTransform), or null under a plain
/// object or at the root.
const RectTransform* ElementAbove(const Transform& canvas) {
    const Transform* above = canvas.Parent();
    return above ? above->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

} // namespace

// Runs the cheap tests first: another scene or canvas list forces a rebuild, equal version
// counters prove that nothing changed, and only a moved counter costs the walk in SameTrees.
bool UiLayout::Stale(const Scene& scene, const std::vector<Canvas*>& canvases) {
    if (&scene != scene_ || canvases != canvases_) return true;
    if (scene.ComponentsVersion() == componentsVersion_ && Transform::HierarchyVersion() == hierarchyVersion_)
        return false;
    // Most changes happen outside the canvases (projectiles, effects): then the list still holds.
    if (!SameTrees(canvases)) return true;
    // The trees proved equal, so the new counters are kept. Without this, each later frame would
    // walk the trees again.
    componentsVersion_ = scene.ComponentsVersion();
    hierarchyVersion_ = Transform::HierarchyVersion();
    return false;
}

bool UiLayout::SameTrees(const std::vector<Canvas*>& canvases) const {
    uint32_t n = 0;
    for (Canvas* canvas : canvases) {
        const Transform& t = canvas->GetTransform();
        // n is where this canvas's node should be. Moving a canvas from a plain object to an
        // element leaves its own subtree unchanged but alters outside_, so this is compared
        // separately. If n is past the end, SameTree answers false.
        if (n < nodes_.size() && nodes_[n].underElement != (ElementAbove(t) != nullptr)) return false;
        if (!SameTree(t, -1, n)) return false;
    }
    return n == nodes_.size();
}

bool UiLayout::SameTree(const Transform& t, int32_t parent, uint32_t& n) const {
    if (n >= nodes_.size()) return false;
    const Node& node = nodes_[n];
    const GameObject& object = t.GetGameObject();
    if (node.transform != &t || node.parent != parent || !(node.object == object.Ref())) return false;
    const auto& components = object.Components();
    if (components.size() != node.componentCount) return false;
    for (size_t i = 0; i < components.size(); ++i) {
        // Swapping one component for another leaves the count as it was, so the serials are
        // compared too, in order.
        if (components[i]->Serial() != serials_[node.firstSerial + i]) return false;
    }
    const auto self = static_cast<int32_t>(n++);
    for (const Transform* child : t.Children()) {
        if (!SameTree(*child, self, n)) return false;
    }
    // Catches children missing from the end. If node 4 had children 5 and 6, its end is 7; with
    // the second gone, n stops at 6.
    return n == node.end;
}

// Appends t and then its subtree, parents first, so a subtree is one run of nodes from index up to
// end. A root with children A and B, where A has a child A1, gives root 0, A 1, A1 2, B 3; A's end
// is 3 and the root's is 4.
void UiLayout::Collect(Transform& t, int32_t parent) {
    const auto index = static_cast<int32_t>(nodes_.size());
    GameObject& object = t.GetGameObject();
    nodes_.push_back({&t, object.Ref(), parent, static_cast<uint32_t>(items_.size()), 0,
                      static_cast<uint32_t>(serials_.size()),
                      static_cast<uint32_t>(object.Components().size())});
    for (const auto& c : object.Components()) {
        // Serials are kept for components of any type, since SameTree compares them all; only
        // rects and drawables become items.
        serials_.push_back(c->Serial());
        if (auto* rect = ComponentCast<RectTransform>(c.get()))
            items_.push_back({rect, nullptr});
        else if (auto* drawable = ComponentCast<Drawable>(c.get()))
            items_.push_back({nullptr, drawable});
    }
    nodes_[index].itemCount = static_cast<uint32_t>(items_.size()) - nodes_[index].firstItem;
    for (Transform* child : t.Children())
        Collect(*child, index);
    // Indexes nodes_ again because the nested calls push to it and may have moved its storage,
    // which would break a reference taken earlier.
    nodes_[index].end = static_cast<uint32_t>(nodes_.size());
}

void UiLayout::Rebuild(const Scene& scene, const std::vector<Canvas*>& canvases) {
    nodes_.clear();
    items_.clear();
    serials_.clear();
    for (Canvas* canvas : canvases)
        Collect(canvas->GetTransform(), -1);
    watches_.clear();
    firstWatch_.clear();
    outside_.clear();
    for (uint32_t n = 0; n < nodes_.size(); ++n) {
        Node& node = nodes_[n];
        // Taken before the node's own watches are added, so a node without a rect points at the
        // first watch of a later node.
        firstWatch_.push_back(static_cast<uint32_t>(watches_.size()));
        // Under a plain object a canvas fills the screen like a root one: only under an element
        // does its rect follow something the pass does not watch.
        node.underElement = node.parent < 0 && ElementAbove(*node.transform);
        if (node.underElement) outside_.push_back(n);
        for (uint32_t i = node.firstItem; i < node.firstItem + node.itemCount; ++i) {
            if (items_[i].rect) watches_.push_back({items_[i].rect, n, 0});
        }
    }
    // A subtree that reaches the end of the list has end equal to nodes_.size(), so the loop below
    // needs this extra entry.
    firstWatch_.push_back(static_cast<uint32_t>(watches_.size()));
    // Waits until firstWatch_ is complete, as it looks ahead. In the example at Collect, with one
    // rect per object, A's watch 1 gets next 3, which skips A1.
    for (Watch& w : watches_)
        w.next = firstWatch_[nodes_[w.node].end];
    canvases_ = canvases;
    componentsVersion_ = scene.ComponentsVersion();
    hierarchyVersion_ = Transform::HierarchyVersion();
    scene_ = &scene;
}

void UiLayout::MarkDrawables() {
    Drawable::BeginCanvasMarks();
    // Stays null when the list holds no drawable; Refresh then has no mark to check.
    marked_ = nullptr;
    for (const Item& item : items_) {
        if (item.rect) continue;
        item.drawable->MarkOnCanvas();
        if (!marked_) marked_ = item.drawable;
    }
}

void UiLayout::LayOut(uint32_t begin, uint32_t end) {
    for (uint32_t n = begin; n < end; ++n) {
        Node& node = nodes_[n];
        const RectTransform* parent = nullptr;
        glm::vec2 parentSize{0};
        if (node.parent >= 0) {
            // A parent comes before its children, so its result is either fresh from this loop or,
            // when it lies before begin, left from an earlier pass. A parent without a live rect
            // passes on null and a zero size, not those of an element further up.
            parent = nodes_[static_cast<size_t>(node.parent)].own;
            parentSize = nodes_[static_cast<size_t>(node.parent)].ownSize;
        } else if ((parent = ElementAbove(*node.transform))) {
            parentSize = parent->Size();
        }
        node.own = nullptr;
        node.ownSize = glm::vec2(0);
        for (uint32_t i = node.firstItem; i < node.firstItem + node.itemCount; ++i) {
            RectTransform* rect = items_[i].rect;
            if (!rect) continue;
            glm::vec2 size = rect->RefreshUnder(parent, parentSize);
            // The first rect that is not destroyed becomes the reference for the children; any
            // others on the object are still refreshed.
            if (!node.own && !rect->IsDestroyed()) {
                node.own = rect;
                node.ownSize = size;
            }
        }
    }
}

void UiLayout::Refresh(const Scene& scene, const std::vector<Canvas*>& canvases) {
    const glm::vec2 canvasSize = Canvas::Size();
    // Counted before a possible Rebuild, so it holds only for the paths that keep the list; the
    // rebuild path reads the size again.
    const auto all = static_cast<uint32_t>(nodes_.size());
    if (Stale(scene, canvases)) {
        Rebuild(scene, canvases);
        LayOut(0, static_cast<uint32_t>(nodes_.size()));
        MarkDrawables();
        canvasSize_ = canvasSize;
        return;
    }
    // Another layout (a second scene's) began marks since ours: one of ours no longer shows it.
    if (marked_ && !marked_->OnCanvas()) MarkDrawables();
    if (canvasSize != canvasSize_) {
        canvasSize_ = canvasSize;
        LayOut(0, all);
        return;
    }
    // These canvases follow an element outside the list, so no watch reveals its change and they
    // are laid out on each pass that gets here.
    for (uint32_t n : outside_)
        LayOut(n, nodes_[n].end);
    // The step depends on the case: past the subtree when it is hidden or has just been laid out,
    // otherwise by one, since a descendant may have changed under an unchanged element.
    for (size_t i = 0; i < watches_.size();) {
        const Watch& w = watches_[i];
        // Hidden panels wait: an edit of their own values is laid out once they show again.
        if (!w.rect->GetGameObject().ActiveInHierarchy()) {
            i = w.next;
            continue;
        }
        if (w.rect->LaidOutAsIs()) {
            ++i;
            continue;
        }
        LayOut(w.node, nodes_[w.node].end);
        i = w.next;
    }
}

} // namespace zc
