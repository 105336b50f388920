// Records every focus change the scene broadcasts, for the advertising providers' tests.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace zc::test {

class FocusProbe : public Component {
public:
    std::vector<bool> changes;
    void OnApplicationFocus(bool hasFocus) override { changes.push_back(hasFocus); }
};

} // namespace zc::test
