// Toggle group bookkeeping.
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace zc {

// Keeps the member toggles in the order they joined and switches the others off when one comes on.
// Whether one is on is read from the toggles themselves, so the group stores no state of its own.
bool ToggleGroup::AnyTogglesOn() const {
    return FirstActiveToggle() != nullptr;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (Toggle* t : toggles_) {
        if (t->IsOn()) return t;
    }
    return nullptr;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Walks a copy, since a listener run by SetIsOn may register or unregister toggles and so
    // change toggles_ during the loop.
    for (Toggle* other : std::vector<Toggle*>(toggles_)) {
        if (other == &toggle) continue;
        if (notify)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

} // namespace zc
