// Glyph rasterising (stb_truetype), dilation and page packing.
#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <stb/stb_truetype.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

namespace zc {

namespace {

constexpr int Padding = 1;

// The transparent std::less<> lets Get look up a string_view without building a std::string.
std::map<std::string, std::unique_ptr<Font>, std::less<>>& Fonts() {
    static std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
    return fonts;
}

/// What numbers are written with; first met at a size, they are rasterised together.
constexpr std::string_view NumberGlyphs = "0123456789+-.,%:";

// The range check comes before the cast: U+0137 cut to a char would be 0x37 and pass for '7'.
bool IsNumberGlyph(uint32_t codepoint) {
    return codepoint < 128 && NumberGlyphs.find(static_cast<char>(codepoint)) != std::string_view::npos;
}

// Dilate takes bits 0 to 7, the size bits 8 to 23 and the code point the bits from 24 up. GetGlyph
// clamps size and dilate first, so the fields cannot run into each other and distinct requests get
// distinct keys.
uint64_t KeyOf(uint32_t codepoint, int pixelSize, int dilate) {
    return (static_cast<uint64_t>(codepoint) << 24) | (static_cast<uint64_t>(pixelSize) << 8) |
           static_cast<uint64_t>(dilate);
}

/// Grows coverage by radius pixels (a disc): the outline and faux-bold shape.
void Dilate(const std::vector<uint8_t>& src, std::vector<uint8_t>& out, int w, int h, int radius) {
    out.assign(src.size(), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int best = 0;
            // Once a pixel reaches full coverage no neighbour can raise it, so the remaining rows
            // are skipped.
            for (int dy = -radius; dy <= radius && best < 255; ++dy) {
                int sy = y + dy;
                if (sy < 0 || sy >= h) continue;
                for (int dx = -radius; dx <= radius; ++dx) {
                    int sx = x + dx;
                    // The added radius rounds the disc outwards. Radius 1 allows up to 2, so
                    // diagonals (1 + 1) count and a dot becomes a 3 x 3 block; radius 2 allows up
                    // to 6, so (2, 1) counts but the corner (2, 2) does not.
                    if (sx < 0 || sx >= w || dx * dx + dy * dy > radius * radius + radius) continue;
                    best = std::max<int>(best, src[sy * w + sx]);
                }
            }
            out[y * w + x] = static_cast<uint8_t>(best);
        }
    }
}

uint32_t ReadU32(const std::string& bytes, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

/// The offset of the first font in the file when its table directory and every table it lists lie
/// inside the file; -1 otherwise. stb_truetype trusts these offsets, so a cut file must stop here.
int64_t CheckedFontOffset(const std::string& bytes) {
    const size_t size = bytes.size();
    if (size < 12) return -1;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // A collection header reads one offset beyond its 12 bytes.
    if (bytes.compare(0, 4, "ttcf") == 0 && size < 16) return -1;
    if (stbtt_GetNumberOfFonts(data) <= 0) return -1;
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || static_cast<uint64_t>(offset) + 12 > size) return -1;
    const auto* directory = data + offset;
    const uint64_t numTables = (uint64_t(directory[4]) << 8) | directory[5];
    // The directory is a 12-byte header followed by 16 bytes per table, and must fit before its
    // records are read.
    if (numTables == 0 || offset + 12 + 16 * numTables > size) return -1;
    for (uint64_t i = 0; i < numTables; ++i) {
        const size_t record = offset + 12 + 16 * i;
        // A record holds the table's offset at byte 8 and its length at byte 12. Added as 64-bit
        // values, two large 32-bit numbers cannot wrap round to a small sum.
        if (uint64_t(ReadU32(bytes, record + 8)) + ReadU32(bytes, record + 12) > size) return -1;
    }
    return offset;
}

} // namespace

Font::~Font() = default;

Font* Font::Get(std::string_view resourcePath) {
    auto& fonts = Fonts();
    auto it = fonts.find(resourcePath);
    if (it != fonts.end()) return it->second.get();
    std::unique_ptr<Font> font(new Font());
    auto file = Assets::Resolve(resourcePath, {".ttf", ".otf"});
    std::optional<std::string> bytes = file ? Assets::ReadFile(*file) : std::nullopt;
    if (!bytes || !font->Load(std::move(*bytes))) {
        Log::Error("font %.*s: missing or not a TrueType font", static_cast<int>(resourcePath.size()),
                   resourcePath.data());
        font.reset();
    }
    Font* result = font.get();
    // A failed font is stored as null too, so later calls for the path return null without reading
    // the file or logging again.
    fonts.emplace(std::string(resourcePath), std::move(font));
    return result;
}

// Destroys the fonts with their glyphs and pages, so pointers and references obtained from them
// earlier must not be used afterwards.
void Font::ResetAll() {
    Fonts().clear();
}

bool Font::Load(std::string bytes) {
    // stb_truetype keeps a pointer into the data instead of copying it, so the bytes must live in
    // the member, unchanged, as long as info_ is used.
    bytes_ = std::move(bytes);
    info_ = std::make_unique<stbtt_fontinfo>();
    const int64_t offset = CheckedFontOffset(bytes_);
    if (offset < 0) return false;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes_.data());
    if (!stbtt_InitFont(info_.get(), data, static_cast<int>(offset))) return false;
    stbtt_GetFontVMetrics(info_.get(), &ascent_, &descent_, &lineGap_);
    return true;
}

float Font::Scale(float pixelSize) const {
    // pixelSize is the height of the em square, not the distance from ascent to descent.
    return stbtt_ScaleForMappingEmToPixels(info_.get(), pixelSize);
}

const Glyph& Font::GetGlyph(uint32_t codepoint, int pixelSize, int dilate) {
    pixelSize = std::clamp(pixelSize, 1, MaxRasterSize);
    dilate = std::clamp(dilate, 0, 255);
    uint64_t key = KeyOf(codepoint, pixelSize, dilate);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    if (IsNumberGlyph(codepoint)) {
        // A label showing one number soon shows others (scores, damage, counters): the whole set
        // comes in at once, so that a count first reaching 7 mid-battle finds its glyph ready.
        for (char c : NumberGlyphs) {
            const uint32_t other = static_cast<unsigned char>(c);
            const uint64_t otherKey = KeyOf(other, pixelSize, dilate);
            if (!glyphs_.contains(otherKey)) glyphs_.emplace(otherKey, Rasterise(other, pixelSize, dilate));
        }
        // Looked up afresh, since the set just added includes this code point. Growing an
        // unordered_map moves no elements, so references returned earlier stay valid.
        return glyphs_.find(key)->second;
    }
    return glyphs_.emplace(key, Rasterise(codepoint, pixelSize, dilate)).first->second;
}

Glyph Font::Rasterise(uint32_t codepoint, int pixelSize, int dilate) {
    Glyph glyph;
    float scale = Scale(static_cast<float>(pixelSize));
    int index = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(info_.get(), index, &advance, &bearing);
    glyph.advance = advance * scale;
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(info_.get(), index, scale, scale, &x0, &y0, &x1, &y1);
    int gw = x1 - x0, gh = y1 - y0;
    // A space leaves here with its advance set and no page.
    if (gw <= 0 || gh <= 0) return glyph;
    int w = gw + 2 * dilate, h = gh + 2 * dilate;
    coverage_.assign(static_cast<size_t>(w) * h, 0);
    // Drawn dilate pixels in from each edge, with the full width w as stride, so the shape has
    // room to grow on all sides.
    stbtt_MakeGlyphBitmap(info_.get(), &coverage_[dilate * w + dilate], gw, gh, w, scale, scale, index);
    if (dilate > 0) {
        Dilate(coverage_, dilated_, w, h, dilate);
        coverage_.swap(dilated_);
    }

    int px = 0, py = 0;
    Texture* page = Allocate(w, h, px, py);
    // A bitmap too big for a page still gives its advance, so the text after it keeps its
    // position.
    if (!page) return glyph;
    std::vector<uint8_t>& pixels = page->Pixels();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &pixels[(static_cast<size_t>(py + y) * PageSize + px + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = coverage_[y * w + x];
        }
    }
    page->MarkRowsDirty(py, h);
    float inv = 1.0f / PageSize;
    glyph.page = page;
    // Rows are stored top first, so the bottom edge has the larger v: a glyph 20 high at py 1 has
    // v0 = 21/1024 and v1 = 1/1024.
    glyph.uv = {px * inv, (py + h) * inv, (px + w) * inv, py * inv};
    // stb's y grows downwards and the offset's upwards, hence the sign. With y1 = 3 (3 pixels
    // below the baseline) and dilate 2, the bottom lies at -5.
    glyph.offset = {static_cast<float>(x0 - dilate), static_cast<float>(-y1 - dilate)};
    glyph.size = {static_cast<float>(w), static_cast<float>(h)};
    return glyph;
}

// Fills shelves from left to right, each as tall as its tallest bitmap. Only the last page takes
// new glyphs; space left on earlier shelves and pages is not revisited.
Texture* Font::Allocate(int w, int h, int& x, int& y) {
    if (w + 2 * Padding > PageSize || h + 2 * Padding > PageSize) return nullptr;
    if (pages_.empty() || packer_.x + w + Padding > PageSize) {
        packer_.x = Padding;
        packer_.y += packer_.shelfHeight + Padding;
        packer_.shelfHeight = 0;
    }
    if (pages_.empty() || packer_.y + h + Padding > PageSize) {
        // White with zero alpha, so filtering at glyph edges never pulls in black.
        std::vector<uint8_t> blank(PageSize * PageSize * 4, 255);
        for (size_t i = 3; i < blank.size(); i += 4)
            blank[i] = 0;
        // A deque keeps its elements in place on push_back, so the page pointers held by cached
        // glyphs stay valid as pages are added.
        pages_.push_back(Texture::FromPixels(PageSize, PageSize, std::move(blank)));
        packer_ = {Padding, Padding, 0};
    }
    x = packer_.x;
    y = packer_.y;
    packer_.x += w + Padding;
    packer_.shelfHeight = std::max(packer_.shelfHeight, h);
    return &pages_.back();
}

// Index 0 is the font's missing-glyph shape. Rasterise does not test for it, so GetGlyph draws
// that shape for an unknown code point.
bool Font::HasGlyph(uint32_t codepoint) const {
    return info_ && stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint)) != 0;
}

} // namespace zc
