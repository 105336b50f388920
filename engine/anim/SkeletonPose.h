// One instance's pose of a rig: each bone's local values and world matrix (rig
// pixels, 2D affine as a 3x3 matrix) and each slot's sprite and colour. Animations
// pose it relative to the setup pose; UpdateWorld then walks the hierarchy.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace zc {

struct BonePose {
    glm::vec2 position{0};
    float rotation = 0;
    glm::vec2 scale{1};
    glm::mat3 world{1}; // bone space to rig space
};

struct SlotPose {
    const std::string* sprite = nullptr; // into the rig's data; empty: hidden
    glm::vec4 color{1};
};

/// One track's contribution to a pose: its animation at a time.
struct TrackPose {
    const AnimationData* animation;
    float time;
};

/// Local 2D transform: translate, then rotate (degrees), then scale.
glm::mat3 LocalMatrix(glm::vec2 position, float degrees, glm::vec2 scale = glm::vec2(1));

class SkeletonPose {
public:
    /// Takes the rig (never null) and puts every bone and slot in the setup pose.
    void Reset(std::shared_ptr<const SkeletonData> rig);
    const SkeletonData& Rig() const { return *rig_; }

    void SetToSetupPose();
    /// Sets the values the animation keys at its time t (seconds, 0..duration).
    void Apply(const AnimationData& animation, float t);
    /// World matrices from the local values; call after the animations are applied.
    void UpdateWorld();
    /// The whole pose of the tracks, lowest first: setup pose, each track, world matrices.
    void PoseTracks(const std::vector<TrackPose>& tracks);

    const std::vector<BonePose>& Bones() const { return bones_; }
    const std::vector<SlotPose>& Slots() const { return slots_; }
    /// The slot's attachment space (its bone's world times its own offset) in rig pixels.
    glm::mat3 SlotWorld(int slot) const;

private:
    std::shared_ptr<const SkeletonData> rig_ = EmptyRig();
    std::vector<BonePose> bones_;
    std::vector<SlotPose> slots_;
};

} // namespace zc
