// Sweep and prune: boxes sorted by their low edge along one axis, swept for the pairs that
// overlap. The contact pass keeps the order from step to step, where shapes move little, so
// its insertion sort runs in about linear time.
#pragma once

#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "engine/physics/Shape2D.h"

namespace zc {

/// A box along the sweep axis (min, max) and across it (crossMin, crossMax).
struct SweepBox {
    float min, max, crossMin, crossMax;

    /// axis 0 sweeps along x, 1 along y.
    static SweepBox Of(const Aabb2D& box, int axis) {
        return {box.min[axis], box.max[axis], box.min[1 - axis], box.max[1 - axis]};
    }
    /// A box that sorts after every real one and overlaps nothing: an item left out of the sweep.
    static SweepBox Idle() {
        constexpr float Far = std::numeric_limits<float>::infinity();
        return {Far, -Far, Far, -Far};
    }
};

/// Sorts items (each with a SweepBox member `box`) by box.min, keeping the order of equal ones.
/// Linear on items nearly in order already; the boxes must not be NaN.
template <class T> void SortForSweep(std::vector<T>& items) {
    for (size_t i = 1; i < items.size(); ++i) {
        if (!(items[i].box.min < items[i - 1].box.min)) continue;
        T item = std::move(items[i]);
        size_t j = i;
        do {
            items[j] = std::move(items[j - 1]);
            --j;
        } while (j > 0 && item.box.min < items[j - 1].box.min);
        items[j] = std::move(item);
    }
}

/// Calls visit(i, j) for every i < j whose boxes overlap (touching counts), i ascending, then j.
/// The items must be sorted by SortForSweep.
template <class T, class Visit> void SweepPairs(const std::vector<T>& items, Visit&& visit) {
    const size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
        const SweepBox& a = items[i].box;
        for (size_t j = i + 1; j < count && items[j].box.min <= a.max; ++j) {
            const SweepBox& b = items[j].box;
            if (a.crossMin <= b.crossMax && b.crossMin <= a.crossMax) visit(i, j);
        }
    }
}

} // namespace zc
