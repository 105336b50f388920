// The base of world renderers (sprites, particle systems): a sorting order, world
// bounds for visibility and the quads it draws for a camera.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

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
    /// A 3D world matrix as a local-to-screen map.
    Affine2 Map(const glm::mat4& localToWorld) const {
        Affine2 a = Affine2::FromMatrix(localToWorld, pixelsPerUnit);
        a.origin += screenCentre - eye * pixelsPerUnit;
        return a;
    }
};

class Drawable : public Component {
public:
    /// Higher draws later (on top); equal orders keep creation order.
    int sortingOrder = 0;

    /// XY bounds in world units; false when there is nothing to draw.
    virtual bool WorldBounds(glm::vec2& min, glm::vec2& max) const = 0;
    /// Appends the quads in screen pixels.
    virtual void Emit(QuadBatch& batch, const WorldView& view) const = 0;

private:
    friend class Renderer;
    uint64_t seenInFrame_ = 0; // the renderer's frame number when it was last in view
};

} // namespace zc
