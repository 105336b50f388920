// Linear probing over a power-of-two table kept at most half full.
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

uint32_t KeyTable::Find(uint64_t key) const {
    if (slots_.empty()) return NoValue;
    const size_t mask = slots_.size() - 1;
    for (size_t i = Home(key);; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.stamp != stamp_) return NoValue;
        if (slot.key == key) return slot.value;
    }
}

uint32_t KeyTable::Insert(uint64_t key, uint32_t value) {
    const size_t mask = slots_.size() - 1;
    for (size_t i = Home(key);; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.stamp != stamp_) {
            slot = {key, value, stamp_};
            return value;
        }
        if (slot.key == key) return slot.value;
    }
}

} // namespace zc
