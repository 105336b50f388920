// A small open-addressing table from keys to indices, emptied in constant time so that the
// structures rebuilt every fixed step allocate nothing once they have grown.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zc {

/// The hash of a plain 64-bit key; other key types give theirs by a KeyHash found beside them.
inline uint64_t KeyHash(uint64_t key) {
    return key;
}

/// Key: equality-comparable and trivially copyable, with a KeyHash(key).
template <class Key> class KeyTable {
public:
    static constexpr uint32_t NoValue = UINT32_MAX;

    /// Empties the table and makes room for up to count keys (a power-of-two table kept at most half full).
    void Reset(size_t count) {
        size_t capacity = std::bit_ceil(std::max<size_t>(16, count * 2));
        if (capacity > slots_.size()) {
            slots_.assign(capacity, Slot{});
            shift_ = 64 - std::countr_zero(capacity);
            stamp_ = 0;
        }
        if (++stamp_ == 0) { // wrapped: old stamps could match again
            for (Slot& slot : slots_)
                slot.stamp = 0;
            stamp_ = 1;
        }
        size_ = 0;
    }
    /// Keys stored since the last Reset.
    size_t Size() const { return size_; }
    /// How many keys the table takes before it must be Reset: at least the count given to Reset.
    size_t Room() const { return slots_.size() / 2; }
    /// The value stored for key, or NoValue.
    uint32_t Find(const Key& key) const {
        if (slots_.empty()) return NoValue;
        for (size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[i];
            if (slot.stamp != stamp_) return NoValue;
            if (slot.key == key) return slot.value;
        }
    }
    /// Stores value for key unless the key is present; returns the value the table holds for it.
    /// At most the count given to the last Reset may be stored.
    uint32_t Insert(const Key& key, uint32_t value) {
        Slot& slot = SlotFor(key);
        if (slot.stamp != stamp_) {
            slot = {key, value, stamp_};
            ++size_;
        }
        return slot.value;
    }
    /// Stores value for key; returns the value it replaced, or NoValue when the key is new. Room() counts.
    uint32_t Exchange(const Key& key, uint32_t value) {
        Slot& slot = SlotFor(key);
        const bool fresh = slot.stamp != stamp_;
        uint32_t old = fresh ? NoValue : slot.value;
        size_ += fresh;
        slot = {key, value, stamp_};
        return old;
    }

private:
    struct Slot {
        Key key{};
        uint32_t value = 0;
        uint32_t stamp = 0; // the slot is in use when it matches stamp_
    };
    /// The slot holding key, or the empty one where it would go.
    Slot& SlotFor(const Key& key) {
        for (size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[i];
            if (slot.stamp != stamp_ || slot.key == key) return slot;
        }
    }
    size_t Home(const Key& key) const {
        return static_cast<size_t>((KeyHash(key) * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    std::vector<Slot> slots_;
    uint32_t stamp_ = 0;
    int shift_ = 64;
    size_t size_ = 0;
};

} // namespace zc
