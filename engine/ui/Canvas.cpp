// Canvas scaling and the list of live canvases.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace zc {

namespace {

// Keeps one shared list of enabled canvases and converts between screen pixels and canvas units.
// OnEnable and OnDisable add and remove the canvas, and Sorted picks the roots from the list and
// orders them for layout, drawing and hit tests. ScaleFactor and Size read the screen on each
// call, so a resize needs no notice.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

} // namespace

float Canvas::ScaleFactor() {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // Compares w / h with 1080 / 1920 by cross-multiplying. A 1080 x 2400 screen is taller and
    // gets scale 1; a 1920 x 1080 screen gets 1080 / 1920 = 0.5625, which makes it about 3413 x
    // 1920 units.
    bool taller = w * ReferenceResolution.y < h * ReferenceResolution.x;
    return taller ? w / ReferenceResolution.x : h / ReferenceResolution.y;
}

glm::vec2 Canvas::Size() {
    return glm::vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) /
           ScaleFactor();
}

const std::vector<Canvas*>& Canvas::Sorted() {
    static std::vector<Canvas*> out; // kept: the UI system asks every frame
    out.clear();
    for (Canvas* c : EnabledCanvases()) {
        const Transform* parent = c->GetTransform().Parent();
        if (!parent || !parent->GetGameObject().GetComponentInParent<Canvas>()) out.push_back(c);
    }
    // Insertion sort: stable, and unlike stable_sort it needs no buffer (a handful of canvases).
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->sortingOrder < out[j - 1]->sortingOrder; --j)
            std::swap(out[j], out[j - 1]);
    return out;
}

void Canvas::CreateLayers(Scene& scene) {
    for (int layer = 0; layer < 2; ++layer) {
        std::string name = "UpCanvas_" + std::to_string(layer);
        GameObject& object = scene.CreateGameObject(name);
        object.SetTag(name);
        object.AddComponent<Canvas>().sortingOrder = layer;
    }
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
}

} // namespace zc
