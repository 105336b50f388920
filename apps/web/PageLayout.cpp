// The layout dump: active RectTransforms, their screen bounds mapped to the page.
#include "apps/web/PageLayout.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace zc {

namespace {

// Walks the scene tree depth first and writes one JSON entry per active UI object, parents before
// their children. The caller's toPage does the mapping, so nothing here depends on the page.
void Collect(const Transform& transform, const std::function<glm::vec2(glm::vec2)>& toPage,
             nlohmann::json& out) {
    const GameObject& object = transform.GetGameObject();
    // Leaves out the whole subtree, since children of an inactive object are inactive in the
    // hierarchy too.
    if (!object.ActiveInHierarchy()) return;
    if (auto* rect = object.GetComponent<RectTransform>()) {
        UiRect screen = rect->ScreenRect();
        glm::vec2 a = toPage(screen.min), b = toPage(screen.max);
        out.push_back({{"path", transform.Path()},
                       {"x", std::min(a.x, b.x)},
                       {"y", std::min(a.y, b.y)},
                       {"width", std::abs(b.x - a.x)},
                       {"height", std::abs(b.y - a.y)}});
    }
    for (const Transform* child : transform.Children())
        Collect(*child, toPage, out);
}

} // namespace

nlohmann::json PageLayout(const Scene& scene, const std::function<glm::vec2(glm::vec2)>& toPage) {
    // An explicit array, so a scene without UI gives [] and not null.
    nlohmann::json out = nlohmann::json::array();
    for (const GameObject* root : scene.Roots())
        Collect(root->GetTransform(), toPage, out);
    return out;
}

} // namespace zc
