// The lucky spin: eight coin sectors; each spin costs a rewarded advertisement, draws a sector
// uniformly and eases the pointer five turns and a bit onto it.
#pragma once

#include <vector>

#include "engine/scene/Coroutine.h"
#include "engine/ui/Text.h"
#include "game/frame/BasicButton.h"
#include "game/ui/PopupPanel.h"

namespace zc {

class Raffle : public PopupPanel {
public:
    ComponentRef<BasicButton> StartBtn;
    ComponentRef<BasicButton> CloseBtn;
    /// Turns about the axis out of the screen; angle 0 points up.
    GameObjectRef Pointer;
    /// Coins per sector, index = sector.
    std::vector<int> rewards;
    std::vector<ComponentRef<Text>> rewards_text;
    /// Average spin speed, degrees per second.
    float spinSpeed = 360;
    std::vector<float> sectorCenters{22.5f, 67.5f, 112.5f, 157.5f, 202.5f, 247.5f, 292.5f, 337.5f};
    /// Largest random offset from the sector centre, degrees.
    float errorRange = 10;
    bool isSpinning = false;
    int targetSector = 0;

    void Init() override;
    void OnShow() override;
    void Update() override;

    /// The advertisement was watched: spin, unless a spin runs.
    void SpinWheel(bool flag, const std::string& text);
    void GiveReward(int sector);

    /// The forward turn from startAngle onto centre, plus five full turns, before the offset.
    static float SpinAngle(float startAngle, float centre);
    float PointerAngle() const;
    void SetPointerAngle(float degrees);

private:
    Coroutine DoSpinWheel();
    /// Lights the prize of the sector under the pointer, so the one the wheel stops on stands out.
    void ShowPointedPrize();

    Color prizeColor_ = Colors::White;
};

} // namespace zc
