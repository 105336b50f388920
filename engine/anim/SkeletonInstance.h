// The rig instance that the world and UI skeleton components derive from: the
// fields a template sets, the animation state and the pose. Named events of its
// animations go to the state's listeners and to OnAnimationEvent of every component
// of the owner's object.
#pragma once

#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonPose.h"

namespace zc {

class Component;
class GameObject;

class SkeletonInstance {
public:
    /// owner: the component holding this instance; its object receives the events.
    explicit SkeletonInstance(Component& owner);
    virtual ~SkeletonInstance() = default;
    SkeletonInstance(const SkeletonInstance&) = delete;
    SkeletonInstance& operator=(const SkeletonInstance&) = delete;

    std::string skeleton;       // rig resource path ("Spine/Head")
    std::string startAnimation; // played on track 0 when the rig is loaded, if set
    bool loop = false;          // whether startAnimation loops
    bool unscaledTime = false;  // advance on real time (pictures on panels that pause the game)

    /// Loads the rig when the path changed since the last load.
    void Refresh();
    /// The state of the current rig (loaded first if needed).
    AnimationState& State();
    const SkeletonPose& Pose() const { return pose_; }
    Component& Owner() const { return owner_; }
    /// Advances by this frame's delta (scaled, or unscaled with unscaledTime) and poses the rig.
    void Step(float scaledDelta, float unscaledDelta);

private:
    Component& owner_;
    std::string loadedPath_;
    bool loaded_ = false;
    AnimationState state_;
    SkeletonPose pose_;
};

/// Calls OnAnimationEvent(name) on every component of the object (those destroyed excepted).
void BroadcastAnimationEvent(GameObject& object, std::string_view name);

} // namespace zc
