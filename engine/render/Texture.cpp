// Texture pixels: decoded from PNG through stb_image when first needed.
#include "engine/render/Texture.h"

#include <algorithm>
#include <stb/stb_image.h>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

namespace zc {

namespace {

// The fewest top rows after which every row repeats the last one (atlases end in empty space).
int RowsBeforeRepeatedTail(const std::vector<uint8_t>& rgba, int width, int height) {
    // Needs height of at least 1 and a buffer of width * height * 4 bytes; FitStoredHeight checks
    // both before calling.
    size_t stride = static_cast<size_t>(width) * 4;
    const uint8_t* last = &rgba[(height - 1) * stride];
    // Counts up from the bottom and keeps one copy of the repeated row: with 10 rows of which 6 to
    // 9 are equal, it stops at 7.
    int rows = height;
    while (rows > 1 && std::equal(last, last + stride, &rgba[(rows - 2) * stride])) --rows;
    return rows;
}

} // namespace

// Opens no file: the given size stands until Pixels decodes the image and replaces it with the
// real one.
Texture Texture::FromFile(std::string relativePath, int width, int height) {
    Texture t;
    t.file_ = std::move(relativePath);
    t.width_ = width;
    t.height_ = height;
    t.storedHeight_ = height;
    // Must follow the height, since the dirty range is taken from height_.
    t.MarkDirty();
    return t;
}

Texture Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    Texture t;
    t.width_ = width;
    t.height_ = height;
    t.storedHeight_ = height;
    t.pixels_ = std::move(rgba);
    // Keeps Pixels from trying to read a file, as there is none.
    t.decoded_ = true;
    t.MarkDirty();
    return t;
}

void Texture::DropFilePixels() {
    // Pixels made in code have no file to come back from, so their only copy stays.
    if (file_.empty()) return;
    std::vector<uint8_t>().swap(pixels_); // "= {}" would keep the capacity: the whole image
    decoded_ = false;
}

int Texture::FitStoredHeight() {
    storedHeight_ = height_;
    // Pixels not decoded, dropped or of another size cannot be compared, so the full height
    // stands.
    if (height_ <= 0 || pixels_.size() != static_cast<size_t>(width_) * height_ * 4) return storedHeight_;
    int rows = RowsBeforeRepeatedTail(pixels_, width_, height_);
    // 130 rows round up to 256; the min below then caps that at the texture's height.
    if (file_.empty()) rows = (rows + StoredRowStep - 1) / StoredRowStep * StoredRowStep;
    storedHeight_ = std::min(rows, height_);
    return storedHeight_;
}

void Texture::MarkRowsDirty(int first, int count) {
    int end = std::min(first + count, height_);
    first = std::max(first, 0);
    if (end <= first) return;
    // A clean texture holds the range 0 to 0; merging with it would stretch the new range up to
    // row 0.
    if (!Dirty()) {
        dirtyBegin_ = first;
        dirtyEnd_ = end;
        return;
    }
    // One range covers all changes: rows 10 to 20 and 50 to 60 become 10 to 60.
    dirtyBegin_ = std::min(dirtyBegin_, first);
    dirtyEnd_ = std::max(dirtyEnd_, end);
}

std::vector<uint8_t>& Texture::Pixels() {
    if (decoded_) return pixels_;
    // Set before reading, so a file that fails is logged once and not tried again on each call.
    decoded_ = true;
    std::string error;
    auto bytes = Assets::ReadFile(file_, &error);
    if (!bytes) {
        Log::Error("texture %s: %s", file_.c_str(), error.c_str());
        return pixels_;
    }
    int w = 0, h = 0, n = 0;
    // The final 4 asks for RGBA whatever the file holds, which the size computed below relies on.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                          static_cast<int>(bytes->size()), &w, &h, &n, 4);
    if (!data) {
        Log::Error("texture %s: cannot decode (%s)", file_.c_str(), stbi_failure_reason());
        return pixels_;
    }
    pixels_.assign(data, data + static_cast<size_t>(w) * h * 4);
    width_ = w;
    height_ = h;
    stbi_image_free(data);
    return pixels_;
}

} // namespace zc
