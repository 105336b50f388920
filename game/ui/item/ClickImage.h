// Tapping the picture of the hero in use plays its hit animation, then its idle loop again.
#pragma once

#include <functional>

#include "engine/ui/PointerHandler.h"
#include "game/frame/BaseController.h"

namespace zc {

class SkeletonInstance;

/// Plays "player{N}hit" once on track 0, then "player{N}" looping; N = hero() + 1, read each time.
void PlayHitThenIdle(SkeletonInstance& skeleton, std::function<int()> hero);

class ClickImage : public BaseController, public IPointerHandler {
public:
    void Awake() override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    SkeletonInstance* skeleton_ = nullptr;
};

} // namespace zc
