// Hex colour parsing.
#include "engine/render/Color.h"

namespace zc {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Zero is a valid digit, so failure needs a negative value.
    return -1;
}

} // namespace

void PremultiplyRgba(const uint8_t* from, uint8_t* to, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount * 4; i += 4) {
        // Alpha is read before anything is written, so from and to may be the same buffer.
        uint32_t a = from[i + 3];
        for (int c = 0; c < 3; ++c)
            to[i + c] = static_cast<uint8_t>((from[i + c] * a + 127) / 255);
        // Adding 127 above rounds to nearest: 255 at alpha 128 gives 128, and opaque pixels keep
        // their values.
        to[i + 3] = static_cast<uint8_t>(a);
    }
}

bool ParseHexColor(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Alpha starts at 1 for the seven-character form: "#ff8000" gives about (1, 0.5, 0, 1). out is
    // untouched on failure.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

} // namespace zc
