// Lucky spin: idle turn, the eased spin and its grant.
#include "game/ui/Raffle.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/ads/ADControlTamsel.h"
#include "game/frame/UISystem.h"
#include "game/model/GameModel.h"
#include "game/system/AudioSystem.h"
#include "game/tools/TextFormat.h"
#include "game/ui/OnClick.h"

namespace zc {

namespace {

// Runs a prize wheel whose pointer idles slowly until a rewarded advertisement starts a spin. The
// sector is drawn first, and a coroutine then eases the pointer onto it and pays that sector's
// coins. isSpinning keeps the idle turn and a second spin away while the coroutine owns the
// pointer. Pointer changes pass through SetPointerAngle, which also refreshes the highlighted
// prize.
constexpr float IdleSpeed = 10;                      // degrees per second while waiting
constexpr float FullTurns = 1800;                    // five turns before settling on the sector
constexpr Color PointedColor{1.0f, 0.85f, 0.25f, 1}; // the prize under the pointer: gold
constexpr float PointedScale = 1.2f;

} // namespace

void Raffle::Init() {
    OnClick(StartBtn, [this] {
        if (ADControlTamsel::IsRewardedInterstitialReady())
            GetSystem<AudioSystem>().OnPlaySoundEffect("Raffle");
        ADControlTamsel::Instance().ShowRewardedVideo(
            [this](bool flag, const std::string& text) { SpinWheel(flag, text); }, [this] { Errors(); },
            "Raffle");
    });
    OnClick(CloseBtn, [this] {
        // The coroutine stops before the panel is popped. The grant is its last step, so closing
        // during a spin pays nothing and no popup appears later.
        GetGameObject().GetScene().StopCoroutinesOf(*this);
        GetSystem<AudioSystem>().StopAllSoundEffect();
        GetSystem<UISystem>().PopMe();
    });
    for (size_t i = 0; i < rewards_text.size() && i < rewards.size(); ++i) {
        if (Text* label = rewards_text[i].Get()) label->SetText(TextFormat("+{0}", {rewards[i]}));
    }
    // Taken before anything here tints a label; read later, the first label might already be gold
    // and the normal colour would be lost.
    if (!rewards_text.empty() && rewards_text[0]) prizeColor_ = rewards_text[0]->color;
}

void Raffle::OnShow() {
    // A spin cut short by the close button never reaches the line that clears the flag, so it is
    // cleared here; otherwise the reopened wheel would neither idle nor spin.
    isSpinning = false;
    SetPointerAngle(0);
    PopupPanel::OnShow();
}

void Raffle::Update() {
    if (!isSpinning) SetPointerAngle(PointerAngle() + IdleSpeed * Time::DeltaTime());
}

void Raffle::SpinWheel(bool, const std::string&) {
    Log::Info("播放音乐");
    if (isSpinning) return;
    targetSector = Random::Range(0, static_cast<int>(sectorCenters.size()));
    StartCoroutine(DoSpinWheel());
}

// Adding 360 before the outer fmod keeps the turn forward. From 350 to centre 22.5 the sum is
// 32.5, giving 1832.5 degrees in all; from 10 to 337.5 it is 687.5, which wraps to 327.5 and gives
// 2127.5.
float Raffle::SpinAngle(float startAngle, float centre) {
    return std::fmod(centre - std::fmod(startAngle, 360.0f) + 360.0f, 360.0f) + FullTurns;
}

Coroutine Raffle::DoSpinWheel() {
    isSpinning = true;
    Log::Info("播放音乐");
    const float startAngle = PointerAngle();
    float spinAngle = SpinAngle(startAngle, sectorCenters[targetSector]);
    spinAngle += Random::Range(-errorRange, errorRange);
    float elapsedTime = 0;
    // spinSpeed must be above zero. A turn of 1832.5 degrees at 360 per second lasts about 5.1 s;
    // the cubic ease-out starts at three times that average speed and slows to a stop.
    const float currentSpinDuration = spinAngle / spinSpeed;
    while (elapsedTime < currentSpinDuration) {
        elapsedTime += Time::DeltaTime();
        const float p = elapsedTime / currentSpinDuration;
        SetPointerAngle(startAngle + spinAngle * (1 - std::pow(1 - p, 3.0f)));
        co_await Wait::NextFrame();
    }
    // The last frame can carry p past 1, so the exact end angle is set once more and wrapped: 350
    // + 1832.5 = 2182.5 becomes 22.5. The reward follows the drawn sector, not this angle.
    SetPointerAngle(std::fmod(startAngle + spinAngle, 360.0f));
    GiveReward(targetSector);
    isSpinning = false;
}

void Raffle::GiveReward(int sector) {
    // The draw counts sectorCenters while the coins come from rewards, so a shorter reward list
    // leaves some sectors without a grant.
    if (sector < 0 || sector >= static_cast<int>(rewards.size())) return;
    GameModel& game = GetModel<GameModel>();
    game.Coin = SaturatingAdd(game.Coin, rewards[sector]);
    // The wheel is popped before the reward popup is pushed; in the other order PopMe would meet
    // the popup on top.
    GetSystem<UISystem>().PopMe();
    ShowReward(TextFormat("icon_Coins#{0}", {rewards[sector]}), 0);
}

float Raffle::PointerAngle() const {
    GameObject* pointer = Pointer.Get();
    if (!pointer) return 0;
    const float z = pointer->GetTransform().LocalEulerAngles().z;
    return z < 0 ? z + 360 : z;
}

void Raffle::SetPointerAngle(float degrees) {
    if (GameObject* pointer = Pointer.Get())
        pointer->GetTransform().SetLocalEulerAngles(glm::vec3(0, 0, degrees));
    ShowPointedPrize();
}

void Raffle::ShowPointedPrize() {
    if (sectorCenters.empty()) return;
    const float span = 360.0f / static_cast<float>(sectorCenters.size());
    // Assumes equal sectors counted from angle 0: with eight, 100 / 45 gives index 2, whose centre
    // is 112.5. The cast needs the non-negative angle PointerAngle returns, and the modulo folds a
    // full 360 back to sector 0.
    const size_t pointed = static_cast<size_t>(PointerAngle() / span) % sectorCenters.size();
    for (size_t i = 0; i < rewards_text.size(); ++i) {
        Text* label = rewards_text[i].Get();
        if (!label) continue;
        label->color = i == pointed ? PointedColor : prizeColor_;
        label->GetTransform().SetLocalScale(glm::vec3(i == pointed ? PointedScale : 1.0f));
    }
}

} // namespace zc
