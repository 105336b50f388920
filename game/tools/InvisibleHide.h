// Frees a pooled object once it has left the screen: sits on the object's visible
// child and deactivates the parent when its renderer is no longer seen.
#pragma once

#include "engine/scene/Component.h"

namespace zc {

class InvisibleHide : public Component {
public:
    void OnBecameInvisible() override;
};

} // namespace zc
