// Binding a panel button that the template may leave unset.
#pragma once

#include <functional>

#include "game/frame/BasicButton.h"

namespace zc {

/// Adds the click action when the button is set.
inline void OnClick(ComponentRef<BasicButton>& button, std::function<void()> action) {
    if (BasicButton* b = button.Get()) b->AddListener(std::move(action));
}

} // namespace zc
