// What a rig instance is playing: one animation per track (track 0 is the one
// the game uses; higher tracks key over lower ones), a state-wide time scale,
// named events fired as the play head passes them and completion callbacks.
//
//   TrackEntryPtr hit = state.SetAnimation(0, "player1hit", false);
//   hit->SetOnComplete([&state](TrackEntry&) { state.SetAnimation(0, "player1", true); });
//
// A one-shot animation completes once and then holds its last frame; a looping
// one completes at every wrap. Callbacks may set animations and add or remove
// listeners; an entry replaced inside a callback fires nothing after the
// notification in progress.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/ListenerList.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/InlineFunction.h"

namespace zc {

class SkeletonPose;
struct TrackPose;

class TrackEntry {
public:
    const std::string& Name() const { return animation_->name; }
    const AnimationData& Animation() const { return *animation_; }
    int TrackIndex() const { return track_; }
    bool Loop() const { return loop_; }
    /// Seconds of the animation's own time: wrapped when looping, held at the end after a one-shot.
    float Time() const { return time_; }
    float Duration() const { return animation_->duration; }
    /// Seconds played since the entry was set (after the time scale), not wrapped.
    float TrackTime() const { return trackTime_; }
    /// The end has been reached at least once.
    bool IsComplete() const { return completions_ > 0; }
    int Completions() const { return completions_; }
    /// Runs at each completion of this entry, before the state's listeners; replaces an earlier one.
    void SetOnComplete(InlineFunction<void(TrackEntry&)> fn) {
        onComplete_ = std::move(fn);
        ++onCompleteSets_;
    }

private:
    friend class AnimationState;

    std::shared_ptr<const SkeletonData> rig_; // keeps animation_ alive
    const AnimationData* animation_ = nullptr;
    int track_ = 0;
    bool loop_ = false;
    float time_ = 0;
    float trackTime_ = 0;
    int completions_ = 0;
    InlineFunction<void(TrackEntry&)> onComplete_;
    uint32_t onCompleteSets_ = 0; // tells FireComplete whether the callback replaced itself
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
public:
    using CompleteFn = ListenerList<TrackEntry&>::Fn;
    using EventFn = ListenerList<TrackEntry&, std::string_view>::Fn;

    /// Uses the rig (never null) and clears every track.
    void SetRig(std::shared_ptr<const SkeletonData> rig);

    /// Starts the animation from its beginning on the track (also when it is already playing).
    /// An unknown name is logged once per rig and name, and the track keeps what it plays (returned).
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    /// What the track plays, or null.
    TrackEntryPtr GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks() { tracks_.clear(); }
    /// Back to a new state of the same rig: no track and no completion listener (their entries and
    /// boxes kept for reuse), time scale 1. Event listeners stay: they belong to the rig's holders.
    void Reset();

    /// Multiplies every delta given to Update; 0 stops the animations, 2 plays them at double speed.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    /// Completion of any entry (each loop of a looping one).
    ListenerId AddCompleteListener(CompleteFn fn) { return complete_.Add(std::move(fn)); }
    void RemoveCompleteListener(ListenerId id) { complete_.Remove(id); }
    void ClearCompleteListeners() { complete_.Clear(); }
    /// Named events of the rig's animations ("strike", "end").
    ListenerId AddEventListener(EventFn fn) { return events_.Add(std::move(fn)); }
    void RemoveEventListener(ListenerId id) { events_.Remove(id); }

    /// Advances every track by delta seconds times the time scale, firing events and completions.
    void Update(float delta);
    /// Poses the skeleton: the setup pose, then each track's animation at its time, then world matrices.
    void Apply(SkeletonPose& pose) const;
    /// What Apply would pose on a pose of the rig now (kept to pose later, after the state changed).
    void CaptureTracks(const SkeletonData& rig, std::vector<TrackPose>& out) const;

private:
    static bool Loops(const TrackEntry& entry);
    /// Moves the entry's clocks when nothing fires on the way (no event, end or wrap); false, untouched,
    /// otherwise.
    static bool AdvanceQuietly(TrackEntry& entry, float delta);
    /// Whether an event with from <= t < to would fire.
    static bool FiresEvent(const TrackEntry& entry, float from, float to);
    void Advance(const TrackEntryPtr& entry, float delta);
    /// Fires the events with from <= t < to (t <= to with includeEnd); false once the entry is replaced.
    bool FireEvents(const TrackEntryPtr& entry, float from, float to, bool includeEnd);
    bool FireComplete(const TrackEntryPtr& entry);
    bool IsCurrent(const TrackEntryPtr& entry) const;
    /// An entry of spares_ that nobody holds any more, or a new one.
    TrackEntryPtr TakeSpare();

    std::shared_ptr<const SkeletonData> rig_ = EmptyRig();
    std::vector<TrackEntryPtr> tracks_;
    std::vector<TrackEntryPtr> spares_; // replaced entries, reused once their last holder lets go
    float timeScale_ = 1;
    ListenerList<TrackEntry&> complete_;
    ListenerList<TrackEntry&, std::string_view> events_;
};

} // namespace zc
