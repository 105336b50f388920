// Checks the font subset the way the engine reads it: every wanted character has a glyph, and a sample
// renders. Usage: FontCheck <font.ttf> <charset.txt> <out.png>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty vector, not an error; main tests for that before
// parsing the font.
std::vector<unsigned char> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Decodes UTF-8 into code points; the inputs are our own files, so malformed bytes are skipped.
std::vector<int> DecodeUtf8(const std::string& text) {
    std::vector<int> codes;
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = text[i];
        // The lead byte gives the length, and the mask keeps its payload bits: 0x1F, 0x0F or 0x07
        // for two, three or four bytes. For E4 BD 93 the length is 3, the lead leaves 4, and the
        // two following bytes make it 0x13D, then 0x4F53.
        int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        int code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // The bound on i + k keeps a sequence cut off at the end of the text from reading past it.
        for (int k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (text[i + k] & 0x3F);
        codes.push_back(code);
        i += length;
    }
    return codes;
}

int CountMissing(const stbtt_fontinfo& font, const std::vector<int>& codes) {
    int missing = 0;
    for (int code : codes) {
        int glyph = stbtt_FindGlyphIndex(&font, code);
        if (glyph == 0 || (code != ' ' && stbtt_IsGlyphEmpty(&font, glyph))) {
            std::printf("missing U+%04X\n", code);
            ++missing;
        }
    }
    return missing;
}

// Draws each line of text into an 8-bit coverage image, the way the engine's text atlas would.
void RenderLines(const stbtt_fontinfo& font, const std::vector<std::string>& lines, float pixelHeight,
                 std::vector<unsigned char>& image, int width) {
    float scale = stbtt_ScaleForPixelHeight(&font, pixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
    // The descent is negative below the baseline, so subtracting it adds height. The scale maps
    // ascent minus descent to pixelHeight: at 56 pixels and no line gap, rows are about 64 apart.
    int lineHeight = int((ascent - descent + gap) * scale) + 8;
    // The height follows from the buffer, so its size must be a whole number of rows: 504000 /
    // 1200 = 420.
    int height = int(image.size()) / width;
    for (size_t row = 0; row < lines.size(); ++row) {
        float x = 16;
        int baseline = 16 + int(row) * lineHeight + int(ascent * scale);
        for (int code : DecodeUtf8(lines[row])) {
            int advance = 0, bearing = 0, x0, y0, x1, y1;
            stbtt_GetCodepointHMetrics(&font, code, &advance, &bearing);
            stbtt_GetCodepointBitmapBox(&font, code, scale, scale, &x0, &y0, &x1, &y1);
            // The box is relative to the pen and baseline, with y growing downwards, so y0 is
            // negative for the part above the baseline. x0 already includes the left bearing.
            int px = int(x) + x0, py = baseline + y0;
            // stb gets a pointer and a stride but no image bounds, so a glyph that does not fit
            // whole is left out; the pen still advances.
            if (px >= 0 && py >= 0 && px + (x1 - x0) < width && py + (y1 - y0) < height)
                stbtt_MakeCodepointBitmap(&font, &image[py * width + px], x1 - x0, y1 - y0, width, scale,
                                          scale, code);
            // The pen stays fractional and is cut to whole pixels only when drawing, so rounding
            // errors do not add up along a line.
            x += advance * scale;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: FontCheck <font.ttf> <charset.txt> <out.png>\n");
        return 2;
    }
    std::vector<unsigned char> data = ReadFile(argv[1]);
    stbtt_fontinfo font;
    // The empty test must come first, because finding the offset already reads the header. The
    // font keeps pointing into data, which must therefore outlive every use of it.
    if (data.empty() || !stbtt_InitFont(&font, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        std::fprintf(stderr, "FontCheck: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<unsigned char> charset = ReadFile(argv[2]);
    std::vector<int> codes = DecodeUtf8(std::string(charset.begin(), charset.end()));
    int missing = CountMissing(font, codes);

    const int width = 1200, height = 420;
    std::vector<unsigned char> image(width * height, 0);
    RenderLines(font,
                {"开始游戏 胜利！失败 复活 领取双倍奖励", "Zindlecrawl: Level 12 - 9999 coins (x2)",
                 "清空签到 体力9999 点击伤害《音效》…", "Banana rifle, Watermelon laser 100%"},
                56.0f, image, width);
    stbi_write_png(argv[3], width, height, 1, image.data(), width);
    std::printf("FontCheck: %zu characters checked, %d missing, sample in %s\n", codes.size(), missing,
                argv[3]);
    // Missing characters fail the run only here, after the sample is drawn, so the picture can
    // still be inspected. Status 1 also means an unreadable font, and 2 wrong usage.
    return missing == 0 ? 0 : 1;
}
