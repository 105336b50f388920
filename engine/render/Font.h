// A TrueType font with a glyph atlas built on demand: glyphs are rasterised per
// pixel size (crisp at phone sizes; above MaxRasterSize they are scaled up) and
// optionally dilated for outlines and bold, then packed into 1024 x 1024 pages
// that grow in number as needed. Metrics and rasterising need no GL.
#pragma once

#include <cstdint>
#include <deque>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

struct stbtt_fontinfo;

namespace zc {

struct Glyph {
    Texture* page = nullptr; // null for glyphs without pixels (spaces)
    glm::vec4 uv{0};         // u0, v0 (bottom-left), u1, v1
    glm::vec2 offset{0};     // bottom-left of the bitmap from the pen on the baseline, pixels
    glm::vec2 size{0};       // bitmap size, pixels
    float advance = 0;       // pixels
};

class Font {
public:
    static constexpr int MaxRasterSize = 96;
    static constexpr int PageSize = 1024;
    static constexpr const char* DefaultPath = "Fonts/NotoSansSC-Subset";

    /// A font by resource path (".ttf" or ".otf"), loaded once; null (logged once) when missing.
    static Font* Get(std::string_view resourcePath = DefaultPath);
    /// Forgets every loaded font (tests, asset root changes).
    static void ResetAll();

    /// The glyph of a code point rasterised at pixelSize (1..MaxRasterSize), dilated by dilate pixels.
    const Glyph& GetGlyph(uint32_t codepoint, int pixelSize, int dilate = 0);
    /// Whether the font has an outline for the code point (the content check asks this).
    bool HasGlyph(uint32_t codepoint) const;
    /// Baseline to top of the tallest glyph and to the bottom of the lowest, at pixelSize (descent < 0).
    float Ascent(float pixelSize) const { return ascent_ * Scale(pixelSize); }
    float Descent(float pixelSize) const { return descent_ * Scale(pixelSize); }
    float LineHeight(float pixelSize) const { return (ascent_ - descent_ + lineGap_) * Scale(pixelSize); }
    size_t PageCount() const { return pages_.size(); }

    ~Font();

private:
    struct Packer {
        int x = 0, y = 0, shelfHeight = 0;
    };
    Font() = default;
    bool Load(std::string bytes);
    float Scale(float pixelSize) const;
    Glyph Rasterise(uint32_t codepoint, int pixelSize, int dilate);
    /// A place for a w x h bitmap; adds a page when the last one is full.
    Texture* Allocate(int w, int h, int& x, int& y);

    std::string bytes_;
    std::unique_ptr<stbtt_fontinfo> info_;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
    std::deque<Texture> pages_;
    Packer packer_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::vector<uint8_t> coverage_, dilated_; // Rasterise's bitmaps, kept from glyph to glyph
};

} // namespace zc
