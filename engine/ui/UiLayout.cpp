// The flat UI layout pass and the tree walk that builds its list.
#include "engine/ui/UiLayout.h"

#include "engine/render/Drawable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace zc {

bool UiLayout::Stale(const Scene& scene, const std::vector<Canvas*>& canvases) const {
    return &scene != scene_ || scene.ComponentsVersion() != componentsVersion_ ||
           Transform::HierarchyVersion() != hierarchyVersion_ || canvases != canvases_;
}

void UiLayout::Collect(Transform& t, int32_t parent) {
    const auto index = static_cast<int32_t>(nodes_.size());
    nodes_.push_back({&t, parent, static_cast<uint32_t>(items_.size()), 0});
    for (const auto& c : t.GetGameObject().Components()) {
        if (auto* rect = ComponentCast<RectTransform>(c.get())) items_.push_back({rect, nullptr});
        else if (auto* drawable = ComponentCast<Drawable>(c.get())) items_.push_back({nullptr, drawable});
    }
    nodes_[index].itemCount = static_cast<uint32_t>(items_.size()) - nodes_[index].firstItem;
    for (Transform* child : t.Children()) Collect(*child, index);
}

void UiLayout::Refresh(const Scene& scene, const std::vector<Canvas*>& canvases) {
    if (Stale(scene, canvases)) {
        nodes_.clear();
        items_.clear();
        for (Canvas* canvas : canvases) Collect(canvas->GetTransform(), -1);
        canvases_ = canvases;
        componentsVersion_ = scene.ComponentsVersion();
        hierarchyVersion_ = Transform::HierarchyVersion();
        scene_ = &scene;
    }
    Drawable::BeginCanvasMarks();
    for (Node& node : nodes_) {
        const RectTransform* parent = nullptr;
        glm::vec2 parentSize{0};
        if (node.parent >= 0) {
            parent = nodes_[static_cast<size_t>(node.parent)].own;
            parentSize = nodes_[static_cast<size_t>(node.parent)].ownSize;
        } else if (Transform* above = node.transform->Parent()) {
            parent = above->GetGameObject().GetComponent<RectTransform>();
            parentSize = parent ? parent->Size() : glm::vec2(0);
        }
        node.own = nullptr;
        node.ownSize = glm::vec2(0);
        for (uint32_t i = node.firstItem; i < node.firstItem + node.itemCount; ++i) {
            const Item& item = items_[i];
            if (!item.rect) {
                item.drawable->MarkOnCanvas();
                continue;
            }
            glm::vec2 size = item.rect->RefreshUnder(parent, parentSize);
            if (!node.own && !item.rect->IsDestroyed()) {
                node.own = item.rect;
                node.ownSize = size;
            }
        }
    }
}

} // namespace zc
