// A UI canvas: the root of a tree of RectTransforms drawn over the world, scaled
// from the 1080 x 1920 portrait reference to the screen (scale = screen width /
// 1080 when the screen is taller than 9:16, else screen height / 1920). Its own
// rect is the whole screen in canvas units. Higher sortingOrder draws on top and
// receives the pointer first; the game's layers are "UpCanvas_0" and "UpCanvas_1".
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace zc {

class Canvas : public Component {
public:
    static constexpr glm::vec2 ReferenceResolution{1080, 1920};

    int sortingOrder = 0;

    /// Screen pixels per canvas unit.
    static float ScaleFactor();
    /// The screen in canvas units.
    static glm::vec2 Size();
    /// Enabled root canvases (a canvas inside another is part of that one), lowest
    /// sortingOrder first, equal orders in enabling order. The list is rebuilt by the next call.
    static const std::vector<Canvas*>& Sorted();
    /// Creates the game's two layers: objects "UpCanvas_0" and "UpCanvas_1", tagged so, orders 0 and 1.
    static void CreateLayers(Scene& scene);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace zc
