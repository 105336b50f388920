// Free lists by size class of 16 bytes; larger blocks go to the heap each time.
#include "engine/scene/RecycledMemory.h"

#include <algorithm>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ZC_RECYCLE_MEMORY 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZC_RECYCLE_MEMORY 0
#endif
#endif
#ifndef ZC_RECYCLE_MEMORY
#define ZC_RECYCLE_MEMORY 1
#endif

namespace zc::RecycledMemory {

namespace {

constexpr size_t Granule = 16;
constexpr size_t LargestKept = 4096;
constexpr size_t FirstRoom = 64; // blocks a free list has room for once it holds any

size_t ClassOf(size_t size) {
    return (size + Granule - 1) / Granule;
}

/// Per thread, so a scene on another thread (a test's) never shares a list; blocks are plain heap
/// memory, so one given back on another thread than it was taken on is fine too. The kept blocks
/// stay until the process ends: a component destroyed by a static's destructor may still give
/// one back then (and the leak checkers run under sanitizers, where nothing is kept).
std::vector<std::vector<void*>>& FreeLists() {
    thread_local std::vector<std::vector<void*>> lists(ClassOf(LargestKept) + 1);
    return lists;
}

} // namespace

bool Enabled() {
    return ZC_RECYCLE_MEMORY != 0;
}

void* Take(size_t size) {
    if (!Enabled() || size > LargestKept) return ::operator new(size);
    std::vector<void*>& list = FreeLists()[ClassOf(size)];
    if (list.empty()) {
        // The list gets its room with the first block of its size (made with what is built), so
        // that giving blocks back (destruction, mid-battle) does not grow it at first.
        if (list.capacity() == 0) list.reserve(FirstRoom);
        return ::operator new(ClassOf(size) * Granule);
    }
    void* block = list.back();
    list.pop_back();
    return block;
}

void Give(void* block, size_t size) {
    if (!block) return;
    if (!Enabled() || size > LargestKept) {
        ::operator delete(block);
        return;
    }
    std::vector<void*>& list = FreeLists()[ClassOf(size)];
    // A list that grows takes room for a good many at once: a battle gives back blocks of a size in
    // bursts (a wave's dead), and each growth is an allocation of its own.
    if (list.size() == list.capacity()) list.reserve(std::max<size_t>(FirstRoom, 2 * list.capacity()));
    list.push_back(block);
}

} // namespace zc::RecycledMemory
