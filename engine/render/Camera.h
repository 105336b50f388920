// The orthographic world camera. The orthographic size is the half-height of the
// view in world units at the 9:16 reference. The playfield is always 2 * size * 9/16
// units wide: on taller screens it grows vertically; on wider ones it is the centred
// 9:16 column, and the world is drawn beyond it to the screen's edges (scenery), while
// conversions and visibility keep to the column, so play is the same on every shape.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace zc {

class Camera : public Component {
public:
    float orthographicSize = 24;
    Color backgroundColor{0.08f, 0.1f, 0.16f, 1};
    /// World units added to the drawn view only (a shake): culling, the screen/world
    /// conversions and so pointer hits keep the camera's own position.
    glm::vec2 viewOffset{0, 0};

    /// The camera tagged "MainCamera", else the first enabled one; null when there is none.
    static Camera* Main();

    /// The playfield's pixel rectangle (x, y, w, h; origin bottom-left): the whole screen up to
    /// 9:16, the centred 9:16 column of a wider one.
    glm::vec4 ViewportPixels() const;
    float PixelsPerUnit() const;
    /// Half the playfield's width and height in world units (what counts as in view).
    glm::vec2 HalfExtents() const;
    /// Half the drawn area in world units: the whole screen, wider than the playfield on wide screens.
    glm::vec2 DrawnHalfExtents() const;
    /// Screen pixels (origin bottom-left) to world; z is the camera's z plus screen.z.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    /// World to screen pixels; z is the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    /// Where the view is drawn from: the camera's position plus viewOffset.
    glm::vec2 DrawnEye() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace zc
