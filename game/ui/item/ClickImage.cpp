// Hit animation on a tapped hero picture.
#include "game/ui/item/ClickImage.h"

#include <string>

#include "engine/anim/SkeletonInstance.h"
#include "game/model/GameModel.h"

namespace zc {

// Plays a hero's hit animation and queues the idle loop from its completion callback. If the hit
// track cannot be started, no callback is set and idle is not requested.
void PlayHitThenIdle(SkeletonInstance& skeleton, std::function<int()> hero) {
    TrackEntryPtr hit =
        skeleton.State().SetAnimation(0, "player" + std::to_string(hero() + 1) + "hit", false);
    if (!hit) return;
    hit->SetOnComplete([&skeleton, hero](TrackEntry&) {
        skeleton.State().SetAnimation(0, "player" + std::to_string(hero() + 1), true);
    });
}

void ClickImage::Awake() {
    skeleton_ = GetComponent<SkeletonInstance>();
}

void ClickImage::OnPointerClick(const PointerEventData&) {
    if (!skeleton_) return;
    const int hero = GetModel<GameModel>().HeroIndex;
    // The index is fixed at the tap, so the hit and the idle that follows belong to the same hero.
    PlayHitThenIdle(*skeleton_, [hero] { return hero; });
}

} // namespace zc
