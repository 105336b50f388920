// Loading, stepping and posing one rig instance; events broadcast to its object.
#include "engine/anim/SkeletonInstance.h"

#include "engine/anim/AnimatedSet.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace zc {

// The owner's object is looked up when an event fires, not here. Capturing this is sound because
// state_ is a member and the class cannot be copied.
SkeletonInstance::SkeletonInstance(Component& owner) : owner_(owner) {
    state_.AddEventListener([this](TrackEntry&, std::string_view name) {
        BroadcastAnimationEvent(owner_.GetGameObject(), name);
    });
}

SkeletonInstance::~SkeletonInstance() {
    if (tracked_) AnimatedSet::Remove(*this);
}

void SkeletonInstance::Refresh() {
    if (loaded_ && loadedPath_ == skeleton) return;
    // Loaded at Awake at the latest: from then on the animation phase visits it.
    if (!tracked_ && owner_.Serial() != 0) {
        AnimatedSet::Add(*this);
        tracked_ = true;
    }
    loaded_ = true;
    loadedPath_ = skeleton;
    sprites_.clear();
    auto rig = skeleton.empty() ? EmptyRig() : SkeletonLibrary::Get().Load(skeleton);
    state_.SetRig(rig);
    pose_.Reset(rig);
    // Room for track 0, the one the game plays: a pooled effect's first capture allocates nothing.
    capturedTracks_.reserve(1);
    if (!startAnimation.empty()) state_.SetAnimation(0, startAnimation, loop);
    state_.Apply(pose_);
    poseStale_ = false;
    captured_ = false;
}

void SkeletonInstance::Renew() {
    Refresh();
    if (tracked_) AnimatedSet::Remove(*this);
    owner_.RenewSerial();
    if (tracked_) AnimatedSet::Add(*this);
    state_.Reset();
    if (!startAnimation.empty()) state_.SetAnimation(0, startAnimation, loop);
    poseStale_ = true; // posed from the setup pose when next asked, as a new load poses it
    captured_ = false;
}

AnimationState& SkeletonInstance::State() {
    Refresh();
    // The caller may change the state; the pose stays the one of the last step, so what that step
    // reached is kept (cheaper than posing now: headless runs rarely look at the pose).
    if (poseStale_ && !captured_) {
        // Taken once per step: on a second call the caller may already have changed the state
        // through the first reference. After Step, then SetAnimation, Pose() still gives what the
        // step reached.
        state_.CaptureTracks(pose_.Rig(), capturedTracks_);
        captured_ = true;
    }
    return state_;
}

const SkeletonPose& SkeletonInstance::Pose() const {
    if (poseStale_) {
        if (captured_)
            pose_.PoseTracks(capturedTracks_);
        else
            state_.Apply(pose_);
        poseStale_ = false;
        captured_ = false;
    }
    return pose_;
}

void SkeletonInstance::Step(float scaledDelta, float unscaledDelta) {
    Refresh();
    state_.Update(unscaledTime ? unscaledDelta : scaledDelta);
    // Marked after Update, so a capture made by a listener during it is dropped along with any
    // from the step before.
    poseStale_ = true;
    captured_ = false;
}

const Sprite* SkeletonInstance::SlotSprite(size_t slot) const {
    if (sprites_.size() != pose_.Slots().size()) sprites_.assign(pose_.Slots().size(), {nullptr, nullptr});
    const std::string* path = pose_.Slots()[slot].sprite;
    auto& cached = sprites_[slot];
    // Comparing addresses avoids a lookup per frame. The result is kept even when null, until the
    // slot's path pointer changes.
    if (cached.first != path) cached = {path, path->empty() ? nullptr : SpriteLibrary::Get().Find(*path)};
    return cached.second;
}

template <class Fn> void SkeletonInstance::ForEachQuad(const Affine2& rigMap, Fn&& fn) const {
    const auto& slots = Pose().Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        const Sprite* sprite = SlotSprite(i);
        if (!sprite || slots[i].color.a <= 0) continue;
        // Pose() above has brought pose_ up to date, so it can be read directly here. Column 2 is
        // the slot's origin; columns 0 and 1 are its axes, mapped below without the origin because
        // they are directions.
        const glm::mat3 m = pose_.SlotWorld(static_cast<int>(i));
        Affine2 map;
        map.origin = rigMap.Apply(glm::vec2(m[2]));
        map.xAxis = rigMap.xAxis * m[0].x + rigMap.yAxis * m[0].y;
        map.yAxis = rigMap.xAxis * m[1].x + rigMap.yAxis * m[1].y;
        // Puts the pivot on the slot's origin: a 64 by 32 sprite with pivot (0.5, 0.5) spans (-32,
        // -16) to (32, 16).
        const glm::vec2 min = -sprite->pivot * sprite->Size();
        fn(sprite, map, min, min + sprite->Size(), slots[i].color);
    }
}

void SkeletonInstance::EmitQuads(QuadBatch& batch, const Affine2& rigToScreen, Color tint) const {
    ForEachQuad(rigToScreen,
                [&](const Sprite* sprite, const Affine2& map, glm::vec2 min, glm::vec2 max, Color color) {
                    SpriteMesh::Simple(batch, sprite, map, min, max, PackColor(color * tint));
                });
}

bool SkeletonInstance::QuadBounds(const Affine2& rigMap, glm::vec2& min, glm::vec2& max) const {
    bool any = false;
    ForEachQuad(rigMap, [&](const Sprite*, const Affine2& map, glm::vec2 lo, glm::vec2 hi, Color) {
        // All four corners count, as the map may rotate: a square from (-1, -1) to (1, 1) turned
        // by 45 degrees puts those two corners on one vertical line, which would give zero width.
        for (glm::vec2 corner : {lo, glm::vec2(hi.x, lo.y), hi, glm::vec2(lo.x, hi.y)}) {
            glm::vec2 p = map.Apply(corner);
            // The first corner replaces whatever the caller passed in; with nothing shown, min and
            // max stay untouched.
            min = any ? glm::min(min, p) : p;
            max = any ? glm::max(max, p) : p;
            any = true;
        }
    });
    return any;
}

void BroadcastAnimationEvent(GameObject& object, std::string_view name) {
    // By index: a handler may add components to the object.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        // Checked just before each call, so a component destroyed by an earlier handler is passed
        // over.
        if (!component.IsDestroyed()) component.OnAnimationEvent(name);
    }
}

} // namespace zc
