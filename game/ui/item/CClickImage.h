// Tapping the roster's hero picture asks the roster for its hit effect.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace zc {

class CClickImage : public Component, public IPointerHandler {
public:
    void OnPointerClick(const PointerEventData& event) override;
};

} // namespace zc
