// Posing a rig: setup pose, keyed values relative to it, world matrices down the hierarchy.
#include "engine/anim/SkeletonPose.h"

#include <cmath>

namespace zc {

// Scales first, then rotates, then moves; glm takes the values column by column. With position
// (10, 0), 90 degrees and scale (2, 1), the point (1, 0) becomes (2, 0), then (0, 2), then (10,
// 2).
glm::mat3 LocalMatrix(glm::vec2 position, float degrees, glm::vec2 scale) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    return glm::mat3(c * scale.x, s * scale.x, 0, -s * scale.y, c * scale.y, 0, position.x, position.y, 1);
}

// The rig must not be null. The pose is usable at once, with world matrices of the setup pose.
void SkeletonPose::Reset(std::shared_ptr<const SkeletonData> rig) {
    rig_ = std::move(rig);
    bones_.assign(rig_->bones.size(), BonePose{});
    slots_.assign(rig_->slots.size(), SlotPose{});
    SetToSetupPose();
    UpdateWorld();
}

// Starting from the setup pose keeps anything of the previous pose from lingering. Where two
// tracks key the same property, the later one replaces the earlier; they do not add up.
void SkeletonPose::PoseTracks(const std::vector<TrackPose>& tracks) {
    SetToSetupPose();
    for (const TrackPose& track : tracks)
        Apply(*track.animation, track.time);
    UpdateWorld();
}

void SkeletonPose::SetToSetupPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& data = rig_->bones[i];
        bones_[i].position = data.position;
        bones_[i].rotation = data.rotation;
        bones_[i].scale = data.scale;
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        // Points at the rig's string instead of copying it; rig_ keeps it alive.
        // SkeletonInstance::SlotSprite compares these pointers to decide when to look up a sprite
        // again.
        slots_[i].sprite = &rig_->slots[i].sprite;
        slots_[i].color = rig_->slots[i].color;
    }
}

void SkeletonPose::Apply(const AnimationData& animation, float t) {
    for (const BoneTimelines& timelines : animation.bones) {
        const BoneData& setup = rig_->bones[timelines.bone];
        BonePose& bone = bones_[timelines.bone];
        // Based on the setup value, not the current one: setup 30 and key 15 give 45, whatever an
        // earlier track wrote. Unkeyed properties stay as they are.
        if (!timelines.rotate.empty()) bone.rotation = setup.rotation + Sample(timelines.rotate, t);
        if (!timelines.translate.empty()) bone.position = setup.position + Sample(timelines.translate, t);
        if (!timelines.scale.empty()) bone.scale = setup.scale * Sample(timelines.scale, t);
    }
    for (const SlotTimelines& timelines : animation.slots) {
        SlotPose& slot = slots_[timelines.slot];
        if (!timelines.sprite.empty()) slot.sprite = &KeyAt(timelines.sprite, t).value;
        // Unlike the bone values, a keyed colour replaces the setup colour.
        if (!timelines.color.empty()) slot.color = Sample(timelines.color, t);
    }
}

void SkeletonPose::UpdateWorld() {
    // Parents precede their children in the rig, so one pass in order suffices.
    for (size_t i = 0; i < bones_.size(); ++i) {
        BonePose& bone = bones_[i];
        const glm::mat3 local = LocalMatrix(bone.position, bone.rotation, bone.scale);
        const int parent = rig_->bones[i].parent;
        bone.world = parent < 0 ? local : bones_[parent].world * local;
    }
}

// Uses the bone matrices of the last UpdateWorld. The slot's own offset comes straight from the
// rig, as animations key only its sprite and colour.
glm::mat3 SkeletonPose::SlotWorld(int slot) const {
    const SlotData& data = rig_->slots[slot];
    return bones_[data.bone].world * LocalMatrix(data.position, data.rotation);
}

} // namespace zc
