// The canvas system (the engine's UI pass; the game's panel stack is UISystem): lays out RectTransforms,
// routes the primary pointer to UI objects (OnInput), draws the canvases after the world (a render pass) and
// runs the immediate-mode debug UI passes (OnGUI: an input pass in OnInput, a draw pass while rendering).
//
// Pointer routing: canvases from the highest sortingOrder down; within a canvas
// the last sibling first, children before their parent (the reverse of the draw
// order); only enabled graphics with raycastTarget on active objects. The first
// hit takes the press: the event goes to the nearest object at or above it with
// an enabled IPointerHandler component, to every such component of that object.
// A raycast target without handlers (a full-screen panel image) just blocks.
#pragma once

#include <glm/vec2.hpp>

#include "engine/render/Renderer.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiLayout.h"

namespace zc {

class Canvas;
class Graphic;

class CanvasSystem : public SceneSystem, public RenderPass {
public:
    /// Draws through the renderer when given one (it must live as long as this system: add both to one
    /// scene).
    explicit CanvasSystem(Renderer* renderer = nullptr);

    void OnInput(Scene& scene) override;
    void Emit(Scene& scene, QuadBatch& batch) override;

    /// The topmost raycast-target graphic's object under a screen point, or null.
    GameObject* Raycast(glm::vec2 screen) const;
    /// The object holding the current press (null when the pointer is up or it went away).
    GameObject* PressedObject() const { return pressed_.Get(); }

private:
    void RoutePointer();

    GameObjectRef pressed_;
    UiLayout layout_;
};

} // namespace zc
