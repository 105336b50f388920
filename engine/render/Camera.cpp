// Orthographic view rectangle and the screen/world conversions.
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"

namespace zc {

namespace {

constexpr float ReferenceAspect = 9.0f / 16.0f;

// A function-local static is built on first use, whatever the order of static initialisation. The
// list keeps the order of enabling.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    // Without this, Main could return a camera that is disabled or destroyed.
    std::erase(EnabledCameras(), this);
}

Camera* Camera::Main() {
    for (Camera* c : EnabledCameras()) {
        if (c->GetGameObject().CompareTag("MainCamera")) return c;
    }
    return EnabledCameras().empty() ? nullptr : EnabledCameras().front();
}

glm::vec4 Camera::ViewportPixels() const {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // At 1920 by 1080 the column is 607.5 pixels wide and starts at x 656.25; at 1080 by 2400 the
    // full 1080 is used from x 0.
    float viewWidth = std::min(w, h * ReferenceAspect);
    return {(w - viewWidth) * 0.5f, 0, viewWidth, h};
}

float Camera::PixelsPerUnit() const {
    // Size 24 gives 27 units across, so a 1080 pixel column has 40 pixels per unit.
    float worldWidth = 2 * orthographicSize * ReferenceAspect;
    return ViewportPixels().z / worldWidth;
}

glm::vec2 Camera::HalfExtents() const {
    glm::vec4 view = ViewportPixels();
    float ppu = PixelsPerUnit();
    // At 1080 by 2400 and size 24 this is 13.5 by 30: the height exceeds orthographicSize on tall
    // screens.
    return {view.z * 0.5f / ppu, view.w * 0.5f / ppu};
}

glm::vec2 Camera::DrawnHalfExtents() const {
    float ppu = PixelsPerUnit();
    return {static_cast<float>(Screen::Width()) * 0.5f / ppu,
            static_cast<float>(Screen::Height()) * 0.5f / ppu};
}

glm::vec2 Camera::DrawnEye() const {
    return glm::vec2(GetTransform().Position()) + viewOffset;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    glm::vec4 view = ViewportPixels();
    float ppu = PixelsPerUnit();
    glm::vec3 eye = GetTransform().Position();
    // Measured from the column's centre; viewOffset is left out. WorldToScreenPoint is the exact
    // inverse and must change with it.
    return {eye.x + (screen.x - (view.x + view.z * 0.5f)) / ppu, eye.y + (screen.y - view.w * 0.5f) / ppu,
            eye.z + screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    glm::vec4 view = ViewportPixels();
    float ppu = PixelsPerUnit();
    glm::vec3 eye = GetTransform().Position();
    return {view.x + view.z * 0.5f + (world.x - eye.x) * ppu, view.w * 0.5f + (world.y - eye.y) * ppu,
            world.z - eye.z};
}

} // namespace zc
