// A skeletal rig as loaded from "Spine/<rig>": bones, slots in draw order and named
// animations whose keys are relative to the setup pose. Lengths in rig pixels,
// angles in degrees counter-clockwise, y up. Immutable once parsed; shared by every
// instance of the rig.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Timeline.h"

namespace zc {

struct BoneData {
    std::string name;
    int parent = -1; // index of an earlier bone, -1 for a root
    glm::vec2 position{0};
    float rotation = 0;
    glm::vec2 scale{1};
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string sprite; // resource path; empty: the slot is hidden
    glm::vec2 position{0};
    float rotation = 0;
    glm::vec4 color{1};
};

struct BoneTimelines {
    int bone = 0;
    Timeline<float> rotate;        // degrees added to the setup rotation
    Timeline<glm::vec2> translate; // pixels added to the setup position
    Timeline<glm::vec2> scale;     // factors on the setup scale
};

struct SlotTimelines {
    int slot = 0;
    Timeline<std::string> sprite; // always stepped; empty hides the slot
    Timeline<glm::vec4> color;
};

struct AnimationEvent {
    float t = 0;
    std::string name;
};

struct AnimationData {
    std::string name;
    float duration = 0; // seconds; a looping animation wraps here
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    std::vector<AnimationEvent> events; // sorted by time
};

struct SkeletonData {
    std::string path; // the resource path it came from, for messages
    float ppu = 40;   // rig pixels per world unit
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AnimationData> animations;

    /// Index or -1.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    /// The animation of that name, or null.
    const AnimationData* FindAnimation(std::string_view name) const;
};

/// The rig without bones, slots or animations (no path), shared by every instance that has no rig yet.
const std::shared_ptr<const SkeletonData>& EmptyRig();

/// Parses a rig from JSON text. Never null: on bad data the error is logged with
/// the path and the result is an empty rig (no bones, slots or animations).
std::shared_ptr<const SkeletonData> ParseSkeleton(std::string_view json, std::string path);

} // namespace zc
