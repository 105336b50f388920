// The base of world renderers (sprites, particle systems): a sorting order, world
// bounds for visibility and the quads it draws for a camera.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/render/SpriteMesh.h"
#include "engine/scene/Component.h"

namespace zc {

class QuadBatch;

/// World units to screen pixels for one camera.
struct WorldView {
    glm::vec2 eye{0};
    float pixelsPerUnit = 40;
    glm::vec2 screenCentre{540, 960};

    glm::vec2 ToScreen(glm::vec2 world) const { return screenCentre + (world - eye) * pixelsPerUnit; }
    /// A local-to-world map as a local-to-screen map.
    Affine2 Map(const Affine2& localToWorld) const {
        return {ToScreen(localToWorld.origin), localToWorld.xAxis * pixelsPerUnit,
                localToWorld.yAxis * pixelsPerUnit};
    }
};

class Drawable : public Component {
public:
    /// Higher draws later (on top); equal orders keep creation order.
    int sortingOrder = 0;

    /// XY bounds in world units under the object's local-to-world map; false when there is nothing to draw.
    virtual bool Bounds(const Affine2& localToWorld, glm::vec2& min, glm::vec2& max) const = 0;
    /// Appends the quads in screen pixels.
    virtual void Emit(QuadBatch& batch, const WorldView& view, const Affine2& localToWorld) const = 0;

    /// Bounds under the object's current world transform.
    bool WorldBounds(glm::vec2& min, glm::vec2& max) const;
    /// The object's world transform as a 2D map (the XY projection).
    Affine2 LocalToWorld2D() const;
    /// Enabled drawables of the process, in no particular order (a DrawOrderList puts them in order).
    static const std::vector<Drawable*>& AllEnabled();
    /// The enabled drawables whose object heard OnBecameInvisible when they were enabled or at the
    /// last RecheckListening, in no particular order. Objects only stop listening until components are
    /// added, so between such additions this holds every listening one (and maybe some that stopped).
    static const std::vector<Drawable*>& AllListening();
    /// Builds AllListening again from every enabled drawable (after components were added).
    static void RecheckListening();
    /// Draw order: by sortingOrder, then by creation.
    static bool DrawsBefore(const Drawable& a, const Drawable& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.Serial() < b.Serial();
    }
    /// Grows whenever a drawable is enabled or disabled, and when AllListening is rebuilt.
    static uint64_t RegistryVersion();

    /// Under a UI canvas the UI system draws it in hierarchy order instead of the world pass,
    /// mapping one local unit to one canvas unit (art pixels 1:1, as UI images do).
    bool OnCanvas() const { return canvasMark_ == currentCanvasMark_; }
    /// UI system only: marks it as standing under a canvas in this layout pass.
    void MarkOnCanvas() { canvasMark_ = currentCanvasMark_; }
    /// UI system only: starts a layout pass; earlier marks no longer count.
    static void BeginCanvasMarks() { ++currentCanvasMark_; }

    /// Subclasses that override these must call them.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    friend class DrawOrderList;
    friend struct DrawableRegistry;

    static constexpr uint32_t NotListed = ~0u;

    static inline uint64_t currentCanvasMark_ = 1; // the layout pass whose marks count
    uint64_t canvasMark_ = 0;
    uint64_t seenInFrame_ = 0;            // the renderer's frame number when it was last in view
    uint32_t enabledIndex_ = NotListed;   // place in AllEnabled
    uint32_t listeningIndex_ = NotListed; // place in AllListening
    uint32_t rank_ = 0;                   // place in the DrawOrderList that built rankStamp_
    uint64_t rankStamp_ = 0;
};

} // namespace zc
