// The pointer events the UI system delivers to every enabled component of the
// pressed object that implements IPointerHandler. A click is a press and a
// release on the same object.
#pragma once

#include <glm/vec2.hpp>

namespace zc {

class GameObject;

struct PointerEventData {
    glm::vec2 position{0}; // screen pixels, origin bottom-left
    GameObject* target = nullptr;
};

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) {}
    virtual void OnPointerUp(const PointerEventData& event) {}
    virtual void OnPointerClick(const PointerEventData& event) {}
};

} // namespace zc
