// The rig instance that the world and UI skeleton components derive from: the
// fields a template sets, the animation state and the pose. Named events of its
// animations go to the state's listeners and to OnAnimationEvent of every component
// of the owner's object.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteMesh.h"

namespace zc {

class Component;
class GameObject;
class QuadBatch;
struct Sprite;

class SkeletonInstance {
public:
    /// owner: the component holding this instance; its object receives the events.
    explicit SkeletonInstance(Component& owner);
    virtual ~SkeletonInstance();
    SkeletonInstance(const SkeletonInstance&) = delete;
    SkeletonInstance& operator=(const SkeletonInstance&) = delete;

    std::string skeleton;       // rig resource path ("Spine/Head")
    std::string startAnimation; // played on track 0 when the rig is loaded, if set
    bool loop = false;          // whether startAnimation loops
    bool unscaledTime = false;  // advance on real time (pictures on panels that pause the game)

    /// Loads the rig when the path changed since the last load.
    void Refresh();
    /// Back to what a new instance of the same rig is once loaded (for a pooled object taken back as a
    /// new one, while it is inactive): a new state (Reset) playing startAnimation, stepped from now on
    /// after every rig made before (the owner takes a new serial).
    void Renew();
    /// The state of the current rig (loaded first if needed).
    AnimationState& State();
    /// The pose of the last step (worked out when first asked for: headless runs rarely look).
    const SkeletonPose& Pose() const;
    Component& Owner() const { return owner_; }
    /// Advances by this frame's delta (scaled, or unscaled with unscaledTime) and poses the rig.
    void Step(float scaledDelta, float unscaledDelta);

    /// Appends the shown slots as sprite quads in slot order; rigToScreen maps rig pixels to screen pixels.
    void EmitQuads(QuadBatch& batch, const Affine2& rigToScreen, Color tint) const;
    /// Bounds of the shown slots' quads under the map; false when nothing shows.
    bool QuadBounds(const Affine2& rigMap, glm::vec2& min, glm::vec2& max) const;

private:
    /// Calls fn(sprite, slot space map, rect min, rect max, colour) for each slot with a sprite.
    template <class Fn> void ForEachQuad(const Affine2& rigMap, Fn&& fn) const;
    const Sprite* SlotSprite(size_t slot) const;

    Component& owner_;
    std::string loadedPath_;
    bool loaded_ = false;
    bool tracked_ = false; // in AnimatedSet
    AnimationState state_;
    mutable SkeletonPose pose_;
    mutable bool poseStale_ = false; // stepped since the pose was last worked out
    mutable bool captured_ =
        false; // capturedTracks_ hold the last step's tracks, kept as State() was handed out
    std::vector<TrackPose> capturedTracks_;
    mutable std::vector<std::pair<const std::string*, const Sprite*>> sprites_; // per slot: path, frame
};

/// Calls OnAnimationEvent(name) on every component of the object (those destroyed excepted).
void BroadcastAnimationEvent(GameObject& object, std::string_view name);

} // namespace zc
