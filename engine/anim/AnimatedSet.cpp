// The process-wide creation-ordered lists of animators and skeletons.
#include "engine/anim/AnimatedSet.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonInstance.h"

namespace zc::AnimatedSet {

namespace {

// Both lists stay sorted by serial, which the binary search in Find relies on.
struct Lists {
    Entries<Animator> animators;
    Entries<SkeletonInstance> skeletons;
};

Lists& Get() {
    // Never destroyed: components of a scene that outlives static destruction still remove themselves.
    static Lists* lists = new Lists;
    return *lists;
}

// Gives the first entry whose serial is not below the one asked for: among 3, 7 and 9, serial 8
// stops at 9 and serial 10 at the end.
template <class T> auto Find(Entries<T>& entries, uint64_t serial) {
    return std::lower_bound(entries.begin(), entries.end(), serial,
                            [](const std::pair<uint64_t, T*>& entry, uint64_t s) { return entry.first < s; });
}

template <class T> void Insert(Entries<T>& entries, uint64_t serial, T* item) {
    auto it = Find(entries, serial);
    if (it == entries.end() || it->second != item) entries.insert(it, {serial, item});
}

template <class T> bool Erase(Entries<T>& entries, uint64_t serial, T* item) {
    auto it = Find(entries, serial);
    // The place found may belong to a neighbour, so the pointer decides whether the item is really
    // listed.
    if (it == entries.end() || it->second != item) return false;
    entries.erase(it);
    return true;
}

} // namespace

void Add(Animator& animator) {
    Insert(Get().animators, animator.Serial(), &animator);
}
bool Remove(Animator& animator) {
    return Erase(Get().animators, animator.Serial(), &animator);
}
void Add(SkeletonInstance& skeleton) {
    // Filed under the owning component's serial, which must be the same at removal or the entry is
    // not found.
    Insert(Get().skeletons, skeleton.Owner().Serial(), &skeleton);
}
void Remove(SkeletonInstance& skeleton) {
    Erase(Get().skeletons, skeleton.Owner().Serial(), &skeleton);
}

const Entries<Animator>& Animators() {
    return Get().animators;
}
const Entries<SkeletonInstance>& Skeletons() {
    return Get().skeletons;
}

} // namespace zc::AnimatedSet
