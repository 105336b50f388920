// Playing animations on tracks: time, wraps, events and completions.
#include "engine/anim/AnimationState.h"

#include <string>

#include "engine/anim/SkeletonPose.h"
#include "engine/core/Log.h"
#include "engine/core/ReportOnce.h"

namespace zc {

void AnimationState::SetRig(std::shared_ptr<const SkeletonData> rig) {
    rig_ = std::move(rig);
    tracks_.clear();
    if (tracks_.capacity() == 0) {
        // The first rig brings track 0's entries (the track the game plays): its first animation takes
        // one, and one set from inside a completion takes the other while the first is still held.
        // A completion listener, added and cleared again as the rig's holder goes, finds its box too.
        tracks_.reserve(1);
        spares_.reserve(2);
        for (int i = 0; i < 2; ++i)
            spares_.push_back(std::make_shared<TrackEntry>());
        complete_.Reserve(1);
    }
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    if (track < 0) {
        Log::Error("%s: track %d does not exist (tracks start at 0)", rig_->path.c_str(), track);
        return nullptr;
    }
    const AnimationData* animation = rig_->FindAnimation(name);
    if (!animation) {
        if (FirstReport("animation " + rig_->path + "#" + std::string(name))) {
            Log::Warning("%s: no animation '%.*s'; the current one keeps playing", rig_->path.c_str(),
                         static_cast<int>(name.size()), name.data());
        }
        return GetCurrent(track);
    }
    if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(track + 1);
    TrackEntryPtr& slot = tracks_[track];
    // An entry nobody else holds any more is reused, so that playing anew allocates nothing; one still
    // held (by a callback running now, or a caller) waits among the spares until it is let go.
    if (!slot || slot.use_count() > 1) {
        if (slot) spares_.push_back(std::move(slot));
        slot = TakeSpare();
    }
    *slot = TrackEntry{};
    slot->rig_ = rig_;
    slot->animation_ = animation;
    slot->track_ = track;
    slot->loop_ = loop;
    return slot;
}

TrackEntryPtr AnimationState::TakeSpare() {
    for (TrackEntryPtr& spare : spares_) {
        if (spare.use_count() == 1) {
            TrackEntryPtr free = std::move(spare);
            spare = std::move(spares_.back());
            spares_.pop_back();
            return free;
        }
    }
    return std::make_shared<TrackEntry>();
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    return track >= 0 && static_cast<size_t>(track) < tracks_.size() ? tracks_[track] : nullptr;
}

void AnimationState::Reset() {
    for (TrackEntryPtr& entry : tracks_) {
        if (!entry) continue;
        if (entry.use_count() == 1) *entry = TrackEntry{}; // drops its callback now, as a new state has none
        spares_.push_back(std::move(entry));
    }
    tracks_.clear();
    complete_.Clear();
    timeScale_ = 1;
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < tracks_.size()) tracks_[track] = nullptr;
}

void AnimationState::Update(float delta) {
    delta *= timeScale_;
    // Written as a negation so that a NaN delta stops here along with zero and negative ones.
    if (!(delta > 0)) return;
    // The size is read again on each pass because callbacks may add tracks. An animation they set
    // on a higher track still advances in this Update; one set on the current or a lower track
    // waits for the next.
    for (size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntry* entry = tracks_[i].get();
        if (!entry || AdvanceQuietly(*entry, delta)) continue;
        // Held while callbacks run: they may replace the track's entry.
        TrackEntryPtr held = tracks_[i];
        Advance(held, delta);
    }
}

bool AnimationState::Loops(const TrackEntry& entry) {
    return entry.loop_ && entry.Duration() > 0; // a zero-length loop would never leave its wrap
}

bool AnimationState::AdvanceQuietly(TrackEntry& entry, float delta) {
    const bool holds = !Loops(entry) && entry.IsComplete(); // a finished one-shot keeps its last frame
    const float from = entry.time_, to = from + delta;
    // Reaching the end exactly is not quiet. The comparison is the same as in Advance, so both
    // agree on where the end lies despite rounding.
    if (!holds && !(delta < entry.Duration() - from)) return false;
    if (!holds && FiresEvent(entry, from, to)) return false;
    entry.trackTime_ += delta;
    if (!holds) entry.time_ = to;
    return true;
}

// Spends delta in stretches that stop at each end of the animation. Looping with duration 1, time
// 0.75 and delta 1.5, it uses 0.25 and completes, uses 1 and completes again, then stops at time
// 0.25.
void AnimationState::Advance(const TrackEntryPtr& entry, float delta) {
    entry->trackTime_ += delta;
    const float duration = entry->Duration();
    const bool loop = Loops(*entry);
    if (!loop && entry->IsComplete()) return;
    while (true) {
        const float from = entry->time_;
        if (delta < duration - from) {
            entry->time_ = from + delta;
            FireEvents(entry, from, entry->time_, false);
            return;
        }
        delta -= duration - from;
        entry->time_ = duration;
        // If an event replaces the entry, its completion is not counted and the rest of delta is
        // dropped.
        if (!FireEvents(entry, from, duration, true)) return;
        ++entry->completions_;
        // The wrap comes before the callbacks, so a looping entry shows time 0 to them while a
        // one-shot shows its duration.
        if (loop) entry->time_ = 0;
        if (!FireComplete(entry) || !loop) return;
    }
}

bool AnimationState::FiresEvent(const TrackEntry& entry, float from, float to) {
    // As FireEvents without the end: the first event at or past `from` decides.
    for (const AnimationEvent& event : entry.Animation().events) {
        if (event.t < from) continue;
        return !(event.t > to || event.t == to);
    }
    return false;
}

// Leaving out the end keeps an event from firing twice: one at exactly `to` fires in the next
// step, where it equals `from`. At the animation's end no such step follows, hence includeEnd.
// Stopping at the first later event needs the list sorted by time.
bool AnimationState::FireEvents(const TrackEntryPtr& entry, float from, float to, bool includeEnd) {
    for (const AnimationEvent& event : entry->Animation().events) {
        if (event.t < from) continue;
        if (event.t > to || (event.t == to && !includeEnd)) break;
        events_.Notify(*entry, event.name);
        if (!IsCurrent(entry)) return false;
    }
    return true;
}

bool AnimationState::FireComplete(const TrackEntryPtr& entry) {
    // Every listener hears a completion that happened, even after one of them replaced the entry.
    if (entry->onComplete_) {
        // Moved out while it runs, since the callback may replace itself; put back unless it did.
        auto fn = std::move(entry->onComplete_);
        const uint32_t sets = entry->onCompleteSets_;
        fn(*entry);
        if (entry->onCompleteSets_ == sets) entry->onComplete_ = std::move(fn);
    }
    complete_.Notify(*entry);
    return IsCurrent(entry);
}

// A cleared track counts as replaced too, as GetCurrent then gives null.
bool AnimationState::IsCurrent(const TrackEntryPtr& entry) const {
    return GetCurrent(entry->track_) == entry;
}

void AnimationState::Apply(SkeletonPose& pose) const {
    pose.SetToSetupPose();
    for (const TrackEntryPtr& entry : tracks_) {
        // Tracks are applied in rising order, so higher ones key over lower ones. Entries of
        // another rig than the pose's are skipped.
        if (entry && entry->rig_.get() == &pose.Rig()) pose.Apply(entry->Animation(), entry->Time());
    }
    pose.UpdateWorld();
}

// Animations are captured by address without sharing ownership, so the rig must outlive the
// captured list.
void AnimationState::CaptureTracks(const SkeletonData& rig, std::vector<TrackPose>& out) const {
    out.clear();
    for (const TrackEntryPtr& entry : tracks_) {
        if (entry && entry->rig_.get() == &rig) out.push_back({&entry->Animation(), entry->Time()});
    }
}

} // namespace zc
