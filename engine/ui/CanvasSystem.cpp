// UI layout, pointer routing, canvas drawing and the debug UI passes.
#include "engine/ui/CanvasSystem.h"

#include "engine/core/Input.h"
#include "engine/render/Drawable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DebugUI.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace zc {

namespace {

/// A drawable under a canvas: its local units are canvas units.
void DrawOnCanvas(const Drawable& d, const Transform& canvas, QuadBatch& batch) {
    float scale = Canvas::ScaleFactor();
    WorldView view{-Canvas::Size() * 0.5f, scale, glm::vec2(0)};
    // Going through the world into the canvas's own space cancels the canvas's placement, so only
    // the position relative to the canvas counts.
    glm::mat4 toCanvas = canvas.WorldToLocal() * d.GetTransform().LocalToWorld();
    d.Emit(batch, view, Affine2::FromMatrix(toCanvas));
}

void DrawTree(Transform& t, const Transform& canvas, QuadBatch& batch) {
    GameObject& object = t.GetGameObject();
    // An inactive object hides its whole subtree, as the children are not visited.
    if (!object.ActiveInHierarchy()) return;
    for (const auto& c : object.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* g = ComponentCast<Graphic>(c.get()))
            g->EmitUi(batch);
        else if (auto* d = ComponentCast<Drawable>(c.get()))
            DrawOnCanvas(*d, canvas, batch);
    }
    // Children come after their parent and later siblings after earlier ones. HitTree relies on
    // this order.
    for (Transform* child : t.Children())
        DrawTree(*child, canvas, batch);
}

GameObject* HitTree(Transform& t, glm::vec2 screen) {
    GameObject& object = t.GetGameObject();
    if (!object.ActiveInHierarchy()) return nullptr;
    const auto& children = t.Children();
    // Walks DrawTree's order backwards, last child first and the object itself after its children,
    // so that what was drawn last is hit first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (GameObject* hit = HitTree(**it, screen)) return hit;
    }
    for (const auto& c : object.Components()) {
        auto* g = ComponentCast<Graphic>(c.get());
        // The hit is the object and not the graphic; whether it handles pointer events is decided
        // later by HandlerObject.
        if (g && g->raycastTarget && g->IsActiveAndEnabled() && g->HitTest(screen)) return &object;
    }
    return nullptr;
}

std::vector<IPointerHandler*> HandlersOf(GameObject& object) {
    std::vector<IPointerHandler*> out;
    for (const auto& c : object.Components()) {
        auto* h = ComponentCast<IPointerHandler>(c.get());
        if (h && c->IsActiveAndEnabled()) out.push_back(h);
    }
    return out;
}

/// The nearest object at or above the hit that handles pointer events.
GameObject* HandlerObject(GameObject* hit) {
    // A hit on a label inside a button climbs to the button's object, because the label has no
    // enabled handler of its own.
    for (Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent()) {
        if (!HandlersOf(t->GetGameObject()).empty()) return &t->GetGameObject();
    }
    return nullptr;
}

template <class Fn> void Deliver(GameObject& object, glm::vec2 position, Fn&& fn) {
    PointerEventData event{position, &object};
    // The handlers are collected before the first call, so one added during delivery does not get
    // this event.
    for (IPointerHandler* h : HandlersOf(object))
        fn(*h, event);
}

void RunGuiPass(Scene& scene, DebugUI::Pass pass, QuadBatch* batch) {
    DebugUI::BeginPass(pass, batch);
    scene.CallOnGUI();
    DebugUI::EndPass();
}

} // namespace

CanvasSystem::CanvasSystem(Renderer* renderer) {
    if (renderer) renderer->AddPass(this);
}

GameObject* CanvasSystem::Raycast(glm::vec2 screen) const {
    const std::vector<Canvas*> canvases =
        Canvas::Sorted(); // copied: hit tests run only on presses and releases
    // Highest sortingOrder first, the reverse of the drawing order.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (GameObject* hit = HitTree((*it)->GetTransform(), screen)) return hit;
    }
    return nullptr;
}

void CanvasSystem::RoutePointer() {
    glm::vec2 position = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) {
        GameObject* target = HandlerObject(Raycast(position));
        // Stored even when null, so a press on empty space forgets an earlier one. Press is
        // handled before release, so a tap with both in one call still gives down, up and click.
        pressed_ = target;
        if (target)
            Deliver(*target, position,
                    [](IPointerHandler& h, const PointerEventData& e) { h.OnPointerDown(e); });
    }
    if (Input::GetMouseButtonUp(0)) {
        GameObject* pressed = pressed_.Get();
        pressed_ = nullptr;
        // Null when the press hit no handler or its object has since gone.
        if (!pressed) return;
        Deliver(*pressed, position, [](IPointerHandler& h, const PointerEventData& e) { h.OnPointerUp(e); });
        // The ray is cast again after OnPointerUp, so it sees what those handlers changed.
        // Releasing over another handler object gives the pressed one its up event but no click.
        if (HandlerObject(Raycast(position)) == pressed) {
            Deliver(*pressed, position,
                    [](IPointerHandler& h, const PointerEventData& e) { h.OnPointerClick(e); });
        }
    }
}

void CanvasSystem::OnInput(Scene& scene) {
    // Hit tests need current rectangles, so layout comes before routing.
    layout_.Refresh(scene, Canvas::Sorted());
    RoutePointer();
    RunGuiPass(scene, DebugUI::Pass::Input, nullptr);
}

void CanvasSystem::Emit(Scene& scene, QuadBatch& batch) {
    // Refreshed again because the pointer handlers and other code may have changed the tree since
    // OnInput.
    layout_.Refresh(scene, Canvas::Sorted());
    for (Canvas* canvas : Canvas::Sorted())
        DrawTree(canvas->GetTransform(), canvas->GetTransform(), batch);
    // Runs after the canvases, so the debug UI is added to the batch last.
    RunGuiPass(scene, DebugUI::Pass::Draw, &batch);
}

} // namespace zc
