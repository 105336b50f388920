// The defeat panel: a coin reward for the share of the level destroyed, a needle
// swinging over four multiplier zones, the plain amount on the close button and a
// multiplied one after a rewarded video. Win is the same panel with its own extras.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/frame/BaseUI.h"
#include "game/frame/BasicButton.h"

namespace zc {

class Defeat : public BaseUI {
public:
    ComponentRef<BasicButton> StartBtn;
    ComponentRef<BasicButton> CloseBtn;
    /// The needle, turned about z.
    GameObjectRef pointer;
    ComponentRef<zc::Text> CountText;
    /// Multipliers of needle zones 0..3.
    std::vector<float> rewards;

    /// Base reward of this showing, a whole number.
    float coin = 0;
    /// The needle's direction: false turns towards +90 degrees, true towards -90.
    bool isSpinning = false;
    int targetSector = 0;
    CoroutineId zpSelfRotate;

    static constexpr int SectorCount = 4;
    /// Needle speed, degrees per second of scaled time.
    static constexpr float NeedleSpeed = 100;
    /// Scaled seconds from opening to the interstitial request.
    static constexpr float InterstitialDelay = 0.5f;

    void Init() override;
    void OnShow() override;
    void OnPause() override {}
    void OnResume() override {}
    void OnExit() override;

    /// Completion of the advertisement: draws the sector, then DoSpinWheel.
    void SpinWheel(bool, const std::string&);
    /// Grants coin times the drawn sector's multiplier.
    void DoSpinWheel();
    /// Grants the plain amount; also the advertisement's failure action.
    void Errors();

    /// The angle brought into -180..180 degrees.
    static float NormalizeAngle(float angle);
    /// The needle zone of an angle, or -1 on a boundary or outside -90..90.
    static int NeedleZone(float angle);

protected:
    /// The opening steps shared with Win.
    void Show();
    /// Placement text of the rewarded video and name of the analytics event.
    virtual const char* Advertiser() const { return "Defeat"; }

private:
    Coroutine ZPSelfRotate();
    Coroutine TheNextAfterDelay();
    void TheNextToShow();
    void StopNeedle();
    void ShowAmount(float amount);
    /// Closes the panel, adds amount to the coins and opens the reward popup; once per showing.
    void Grant(float amount);

    /// Set by the grant: taps during the close animation and late video completions are ignored.
    bool granted_ = false;
};

} // namespace zc
