// Sizing and emptying of the key table: a power-of-two table kept at most half full.
#include "engine/physics/KeyTable.h"

#include <algorithm>
#include <bit>

namespace zc {

void KeyTable::Reset(size_t count) {
    size_t capacity = std::bit_ceil(std::max<size_t>(16, count * 2));
    if (capacity > slots_.size()) {
        slots_.assign(capacity, Slot{0, 0, 0});
        shift_ = 64 - std::countr_zero(capacity);
        stamp_ = 0;
    }
    if (++stamp_ == 0) { // wrapped: old stamps could match again
        for (Slot& slot : slots_) slot.stamp = 0;
        stamp_ = 1;
    }
}

} // namespace zc
