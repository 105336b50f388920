// Colours as linear RGBA floats 0..1, packed to bytes for the vertex stream.
#pragma once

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
uint32_t PackColor(Color color);
/// "#RRGGBB" or "#RRGGBBAA" (the '#' is required); false on anything else.
bool ParseHexColor(std::string_view text, Color& out);

} // namespace zc
