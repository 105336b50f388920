// Hero movement and water stream.
#include "game/battle/PlayerController.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/battle/bullet/Water.h"
#include "game/model/FightModel.h"
#include "game/system/AudioSystem.h"
#include "game/system/ObjectPool.h"

namespace zc {

// Moves the hero toward the pointer while it is held and releases water drops at a steady
// interval. Update handles the drag; LateUpdate runs the stream afterwards, so a drop starts from
// the position already moved in that frame. The stream-speed bonus reaches the interval through
// SpeedUP: a bonus of 50 gives 0.4 - 0.1 = 0.3 seconds.
float PlayerController::StreamInterval(float bonus) {
    if (bonus < 0) return 0.4f;
    return 0.4f - 0.2f * std::min(bonus, 100.0f) / 100.0f;
}

GameObject* PlayerController::CreatePrefab(const std::string& name, glm::vec3 pos, glm::quat angle) {
    return GetSystem<ObjectPool>().GetBullet<Water>(name, pos, angle);
}

void PlayerController::SpeedUP(float value) {
    ind = StreamInterval(value);
}

void PlayerController::Awake() {
    trans = GetGameObject().Ref();
    ListenWithInitValue(GetModel<FightModel>().AddAtkSpeed, [this](float value) { SpeedUP(value); });
}

void PlayerController::Update() {
    if (Input::GetMouseButtonDown(0)) {
        startDrag = true;
        screenRestriction = float(Screen::Width());
    }
    if (Input::GetMouseButtonUp(0)) {
        startDrag = false;
        // The release frame moves nothing; the hero stays where the last drag step left it.
        return;
    }
    if (startDrag && Time::TimeScale() != 0) FollowPointer();
}

void PlayerController::FollowPointer() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    auto worldX = [camera](float screenX) { return camera->ScreenToWorldPoint({screenX, 0, 0}).x; };
    float wx = worldX(std::clamp(Input::MousePosition().x, 0.0f, screenRestriction));
    glm::vec4 playfield = camera->ViewportPixels();
    // On a playfield 540 pixels wide the margin is 100 * 540 / 1080 = 50 pixels.
    float margin = EdgeMargin * playfield.z / Canvas::ReferenceResolution.x;
    float minX = worldX(playfield.x + margin);
    float maxX = worldX(playfield.x + playfield.z - margin);
    float tx = std::clamp(wx, minX, maxX);
    Transform& transform = GetGameObject().GetTransform();
    glm::vec3 from = transform.Position();
    // A 0.02 second frame covers a fifth of the remaining distance; the cap makes frames over 0.1
    // seconds land on the target instead of passing it.
    float f = std::clamp(Time::DeltaTime() * 10, 0.0f, 1.0f);
    transform.SetPosition(from + (glm::vec3(tx, from.y, 0) - from) * f);
}

void PlayerController::LateUpdate() {
    Stream();
}

void PlayerController::Stream() {
    timer += Time::DeltaTime();
    if (timer <= ind) return;
    // Restarting from zero drops the overshoot, so a long frame releases one drop, not several.
    timer = 0;
    // The animation keeps pace with the drops: 0.4 seconds gives speed 2.5, 0.2 gives 5.
    if (SkeletonAnimation* rig = ani.Get()) rig->State().SetTimeScale(1 / ind);
    GetSystem<AudioSystem>().OnPlaySoundEffect("WaterShoot");
    const Transform& transform = GetGameObject().GetTransform();
    CreatePrefab("Water", transform.Position(), transform.Rotation());
}

} // namespace zc
