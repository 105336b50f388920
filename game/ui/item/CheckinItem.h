// One day entry of the check-in row: a silent button that pulses when released and can be
// given the signed look.
#pragma once

#include "engine/ui/Text.h"
#include "game/frame/BasicButton.h"

namespace zc {

class CheckinItem : public BasicButton {
public:
    /// The part that pulses.
    GameObjectRef DoImage;
    /// Cover of a signed entry.
    GameObjectRef MaskImage;
    /// Highlight of the entry that can be signed today.
    GameObjectRef image_high;
    ComponentRef<Text> Text_Day;
    ComponentRef<Text> Text_Count;

    /// The signed look: cover shown, highlight hidden.
    void Down() override;
    void Up() override { PlayAnimator(); }
    /// Scales DoImage to 1.1 and back in 0.1 s.
    void PlayAnimator() override;
    void PlayAudioEffect() override {}
};

} // namespace zc
