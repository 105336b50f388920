// Keyed values over an animation's time, linear or stepped between keys.
#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <vector>

namespace zc {

template <class T> struct Keyframe {
    float t = 0;
    T value{};
    bool stepped = false; // holds its value until the next key
};

/// Keys sorted by time.
template <class T> using Timeline = std::vector<Keyframe<T>>;

/// The last key at or before t (the first key before the first one); keys must not be empty.
template <class T> const Keyframe<T>& KeyAt(const Timeline<T>& keys, float t) {
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const Keyframe<T>& k) { return time < k.t; });
    return next == keys.begin() ? *next : *(next - 1);
}

/// The interpolated value at t; keys must not be empty.
template <class T> T Sample(const Timeline<T>& keys, float t) {
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const Keyframe<T>& k) { return time < k.t; });
    if (next == keys.begin()) return next->value;
    const Keyframe<T>& from = *(next - 1);
    if (next == keys.end() || from.stepped) return from.value;
    return glm::mix(from.value, next->value, (t - from.t) / (next->t - from.t));
}

} // namespace zc
