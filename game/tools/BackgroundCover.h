// Keeps a world background covering the main camera's view: its sprite is scaled
// uniformly so that screens taller than the art show no bars above and below it.
#pragma once

#include "engine/scene/Component.h"

namespace zc {

class BackgroundCover : public Component {
public:
    /// World units of art kept beyond each edge of the view, so a camera shake shows no edge.
    float overscan = 0.9f;

    /// Rescales after the frame's movement, so a resized screen is covered in the same frame.
    void LateUpdate() override;
};

} // namespace zc
