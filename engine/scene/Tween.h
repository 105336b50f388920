// Tweens: a value animated from a start to an end over a duration with an ease,
// optionally looping, on scaled or unscaled time.
//
//   TweenScale(t, glm::vec3(1.1f), 0.05f).SetUpdate(true);                 // unscaled
//   TweenFloat(0, 1, 1.0f, [&](float v) { src.SetVolume(v); }).SetEase(Ease::OutQuint);
//   auto h = TweenLocalMove(t, to, 0.6f).SetEase(Ease::OutQuint).OnComplete([..] { ... });
//   h.Kill();          // stops without completing; h.Kill(true) jumps to the end first
//
// Each step uses up the time the tween needs; the value lands exactly on the end
// value on completion. Tweens with a target object die quietly with it. Tweens
// created in a frame before the tween phase take their first step in that frame.
#pragma once

#include <cstdint>
#include <deque>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/InlineFunction.h"
#include "engine/scene/Handle.h"

namespace zc {

/// Tween callbacks live in their records, so that starting a tween allocates nothing; the value
/// setters of TweenFloat/Vec2/Vec3 fit inside an apply together with their ends.
using TweenCallback = InlineFunction<void()>;
using TweenApply = InlineFunction<void(float), 96>;

class Transform;
class TweenManager;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, OutQuint, OutBack, InOutSine };
enum class LoopType { Restart, Yoyo };

/// Maps linear progress 0..1 through an ease curve.
float Evaluate(Ease ease, float t);

/// Generation-checked handle to a tween; configures it fluently after creation.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenManager* manager, uint32_t index, uint32_t generation);

    TweenHandle& SetEase(Ease ease);
    /// loops: total passes (-1 for ever); Yoyo goes there and back on alternate passes.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// true: runs on unscaled (real) time, also while the time scale is 0.
    TweenHandle& SetUpdate(bool unscaledTime);
    /// Default true: the tween is removed once complete.
    TweenHandle& SetAutoKill(bool autoKill);
    TweenHandle& SetDelay(float seconds);
    /// The tween dies quietly when this object is destroyed.
    TweenHandle& SetTarget(GameObjectRef target);
    TweenHandle& OnUpdate(TweenCallback fn);
    TweenHandle& OnComplete(TweenCallback fn);

    /// Stops the tween; with complete, it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    /// Alive: running, or complete but kept because auto-kill is off.
    bool IsActive() const;
    bool IsComplete() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenHandle&) const = default;

private:
    friend class TweenManager;
    /// The manager that made this handle, while it lives; null after it is gone.
    TweenManager* Manager() const;
    /// Applies change to the tween's record while the tween lives.
    template <class Change> TweenHandle& ChangeRecord(Change&& change);
    uint32_t manager_ = 0; // serial of the manager that made it (0: none)
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// apply receives the eased progress of the current pass, 0..1 (reversed on yoyo passes).
    TweenHandle Create(float duration, TweenApply apply);
    /// Makes room for count tweens alive at once, so that starting them allocates nothing. Tweens
    /// get the records they would have got without it.
    void Reserve(size_t count);

    /// A transform property a tween can drive directly, without a function object
    /// (so the common transform tweens allocate nothing once the records have grown).
    enum class Channel : uint8_t { Custom, Scale, LocalMove, Move, MoveX, LocalRotate };
    /// Drives `channel` of the transform from its present value to `to` (MoveX: to.x;
    /// LocalRotate: toRotation); the transform's object is the tween's target.
    TweenHandle CreateTransform(Transform& transform, Channel channel, glm::vec3 to, glm::quat toRotation,
                                float duration);
    /// Advances every tween; each uses scaled or unscaled time as it was set.
    void Step(float scaledDelta, float unscaledDelta);
    void KillAll(bool complete = false);
    /// Kills the tweens whose target is this object.
    void KillTweensOf(GameObjectRef target, bool complete = false);
    size_t ActiveCount() const;

private:
    friend class TweenHandle;
    struct Callbacks {
        TweenApply apply;
        TweenCallback onUpdate;
        TweenCallback onComplete;
    };
    struct Record {
        uint32_t generation = 0;
        bool alive = false;
        bool complete = false;
        bool unscaled = false;
        bool autoKill = true;
        bool hasTarget = false;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        int loops = 1;
        int pass = 0; // passes completed
        float duration = 0;
        float passElapsed = 0; // time into the current pass
        float delay = 0;
        GameObjectRef target;
        Channel channel = Channel::Custom;
        GameObjectRef driven;                                       // whose transform a channel sets
        glm::vec3 from{0}, to{0};                                   // Scale, LocalMove, Move, MoveX (x only)
        glm::quat fromRotation{1, 0, 0, 0}, toRotation{1, 0, 0, 0}; // LocalRotate
        Callbacks callbacks;
    };

    Record* Find(const TweenHandle& handle);
    /// Sets a transform channel's value at eased progress t on the target.
    static void ApplyChannel(const Record& record, float t);
    /// Runs one of a record's callbacks; it stays in place unless the callback replaced it.
    void RunCallback(uint32_t index, TweenCallback Callbacks::*which);
    const Record* Find(const TweenHandle& handle) const;
    /// Moves whole passes out of passElapsed; true once the last pass has ended.
    static bool AdvancePasses(Record& record);
    void Advance(uint32_t index, float delta);
    void Apply(uint32_t index);
    void Finish(uint32_t index);
    void Release(uint32_t index);

    uint32_t serial_;            // what its handles name it by
    std::deque<Record> records_; // stable addresses: callbacks may create tweens mid-step
    std::vector<uint32_t> free_;
    std::vector<uint32_t> released_; // freed this frame, reusable after the next compaction
    std::vector<uint32_t> order_;    // creation order of live records
    uint32_t nextGeneration_ = 1;
};

/// The current scene's tweens.
TweenManager& Tweens();

// Shortcuts. The start value is taken when the tween is created; each targets the transform's object.
TweenHandle TweenFloat(float from, float to, float duration, InlineFunction<void(float)> setter);
TweenHandle TweenVec2(glm::vec2 from, glm::vec2 to, float duration, InlineFunction<void(glm::vec2)> setter);
TweenHandle TweenVec3(glm::vec3 from, glm::vec3 to, float duration, InlineFunction<void(glm::vec3)> setter);
TweenHandle TweenScale(Transform& transform, glm::vec3 to, float duration);
TweenHandle TweenLocalMove(Transform& transform, glm::vec3 to, float duration);
TweenHandle TweenMove(Transform& transform, glm::vec3 to, float duration);
TweenHandle TweenMoveX(Transform& transform, float x, float duration);
TweenHandle TweenLocalRotate(Transform& transform, glm::quat to, float duration);

} // namespace zc
