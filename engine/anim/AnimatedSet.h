// Every live Animator and SkeletonInstance that has woken, kept in creation order as they
// come and go, so that the animation phase visits them without sweeping the scene's components.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace zc {

class Animator;
class SkeletonInstance;

namespace AnimatedSet {

/// A list of one kind, in creation order (component serials rise with creation).
template <class T> using Entries = std::vector<std::pair<uint64_t, T*>>;

/// Adds the woken animator at its creation place (once; again is harmless).
void Add(Animator& animator);
/// Drops it (its destructor); one never added is ignored. True if it was there.
bool Remove(Animator& animator);
void Add(SkeletonInstance& skeleton);
void Remove(SkeletonInstance& skeleton);

/// Those of every scene, in creation order; valid until the next Add or Remove.
const Entries<Animator>& Animators();
const Entries<SkeletonInstance>& Skeletons();

} // namespace AnimatedSet

} // namespace zc
