// A small open-addressing table from 64-bit keys to indices, emptied in constant time so
// that the structures rebuilt every fixed step allocate nothing once they have grown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zc {

class KeyTable {
public:
    static constexpr uint32_t NoValue = UINT32_MAX;

    /// Empties the table and makes room for up to count keys.
    void Reset(size_t count);
    /// The value stored for key, or NoValue.
    uint32_t Find(uint64_t key) const {
        if (slots_.empty()) return NoValue;
        for (size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[i];
            if (slot.stamp != stamp_) return NoValue;
            if (slot.key == key) return slot.value;
        }
    }
    /// Stores value for key unless the key is present; returns the value the table holds for it.
    /// At most the count given to the last Reset may be stored.
    uint32_t Insert(uint64_t key, uint32_t value) {
        for (size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[i];
            if (slot.stamp != stamp_) {
                slot = {key, value, stamp_};
                return value;
            }
            if (slot.key == key) return slot.value;
        }
    }

private:
    struct Slot {
        uint64_t key;
        uint32_t value;
        uint32_t stamp; // the slot is in use when it matches stamp_
    };
    size_t Home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_); }

    std::vector<Slot> slots_;
    uint32_t stamp_ = 0;
    int shift_ = 64;
};

} // namespace zc
