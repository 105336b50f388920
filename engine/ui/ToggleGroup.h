// A set of toggles of which at most one is on (exactly one unless allowSwitchOff).
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace zc {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    Toggle* FirstActiveToggle() const;
    const std::vector<Toggle*>& Toggles() const { return toggles_; }

    // Toggle's side.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// Turns every other member off (they notify their listeners).
    void NotifyToggleOn(Toggle& toggle, bool notify);

private:
    std::vector<Toggle*> toggles_;
};

} // namespace zc
