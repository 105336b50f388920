// A renderer's copy of one drawable registry, kept in draw order. The registry
// itself is unordered (enabling and disabling are O(1)), so on a change the list
// is rebuilt in time linear in the registry: drawables it held keep their ranks
// from the last build, only the ones new to it are sorted, then the two merge.
#pragma once

#include <cstdint>
#include <vector>

namespace zc {

class Drawable;

class DrawOrderList {
public:
    /// Brings the list up to the registry (whose version grows on every change), in draw order.
    void Sync(const std::vector<Drawable*>& registry, uint64_t version);
    const std::vector<Drawable*>& Items() const { return items_; }

private:
    void Rebuild(const std::vector<Drawable*>& registry);

    std::vector<Drawable*> items_;
    std::vector<Drawable*> scratch_; // by last rank, then the merge's output
    std::vector<Drawable*> incoming_;
    uint64_t version_ = ~0ull;
    uint64_t build_ = 0; // the stamp this list's ranks carry
};

} // namespace zc
