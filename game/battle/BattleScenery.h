// A level's look: the field's art under the chain and the scenery beside the playfield,
// which screens wider than the portrait column show to their edges. It sits on the
// level's background object, beside its SpriteRenderer (the field) and BackgroundCover.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace zc {

class BattleScenery : public Component {
public:
    // Set in the level template.
    std::string field; ///< the field's sprite; empty keeps the SpriteRenderer's own
    std::string flank; ///< scenery right of the field, mirrored on the left; empty: none

    /// Dresses the field and adds the two flanks ("FlankLeft", "FlankRight") beside it.
    void Awake() override;
    /// Widens the flanks when the screen reaches beyond them, so no bare edge shows.
    void LateUpdate() override;

private:
    GameObjectRef left_, right_;
};

} // namespace zc
