// Colours as linear RGBA floats 0..1, packed to bytes for the vertex stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec4.hpp>
#include <string_view>

namespace zc {

using Color = glm::vec4;

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

/// Packs to bytes R, G, B, A in memory order (clamped).
inline uint32_t PackColor(Color color) {
    auto byte = [](float v) { return static_cast<uint32_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f); };
    return byte(color.r) | (byte(color.g) << 8) | (byte(color.b) << 16) | (byte(color.a) << 24);
}
/// RGBA bytes with colour times alpha, rounded, as the device stores textures (from and to may be
/// the same pixels).
void PremultiplyRgba(const uint8_t* from, uint8_t* to, size_t pixelCount);
/// "#RRGGBB" or "#RRGGBBAA" (the '#' is required); false on anything else.
bool ParseHexColor(std::string_view text, Color& out);

} // namespace zc
