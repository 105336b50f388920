// Texture pixels: decoded from PNG through stb_image when first needed.
#include "engine/render/Texture.h"

#include <algorithm>
#include <stb/stb_image.h>

#include "engine/core/LargePages.h"
#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/render/Color.h"

namespace zc {

namespace {

// The fewest top rows after which every row repeats the last one (atlases end in empty space).
int RowsBeforeRepeatedTail(const std::vector<uint8_t>& rgba, int width, int height) {
    size_t stride = static_cast<size_t>(width) * 4;
    const uint8_t* last = &rgba[(height - 1) * stride];
    int rows = height;
    while (rows > 1 && std::equal(last, last + stride, &rgba[(rows - 2) * stride]))
        --rows;
    return rows;
}

/// The file's pixels (RGBA rows top first), or the reason they cannot be had. Touches no shared
/// state: safe on any thread.
bool DecodeFile(const std::string& file, std::vector<uint8_t>& pixels, int& width, int& height,
                std::string& error) {
    auto bytes = Assets::ReadFile(file, &error);
    if (!bytes) return false;
    int n = 0;
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                          static_cast<int>(bytes->size()), &width, &height, &n, 4);
    if (!data) {
        error = std::string("cannot decode (") + stbi_failure_reason() + ")";
        return false;
    }
    // Premultiplied on the way out of the decoder's buffer, on the decoding thread: the upload
    // that follows on the drawing thread is then a plain copy.
    size_t pixelCount = static_cast<size_t>(width) * height;
    pixels.reserve(pixelCount * 4);
    AdviseLargePages(pixels.data(), pixels.capacity());
    pixels.resize(pixelCount * 4);
    PremultiplyRgba(data, pixels.data(), pixelCount);
    stbi_image_free(data);
    return true;
}

} // namespace

void TextureDecode::Run() {
    {
        std::lock_guard lock(mutex_);
        if (claimed_) return;
        claimed_ = true;
    }
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
    std::string error;
    bool ok = DecodeFile(file_, pixels, w, h, error);
    std::lock_guard lock(mutex_);
    pixels_ = std::move(pixels);
    width_ = w;
    height_ = h;
    error_ = std::move(error);
    ok_ = ok;
    done_ = true;
    finished_.notify_all();
}

bool TextureDecode::Take(std::vector<uint8_t>& pixels, int& width, int& height, std::string& error) {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return done_; });
    pixels = std::move(pixels_);
    width = width_;
    height = height_;
    error = std::move(error_);
    return ok_;
}

std::shared_ptr<TextureDecode> Texture::DecodeJob() {
    // A texture already on the device has dropped its pixels and needs none until it is released.
    if (!job_ && !decoded_ && !file_.empty() && !deviceId) job_ = std::make_shared<TextureDecode>(file_);
    return job_;
}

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
    decoded_ = true;
    int w = 0, h = 0;
    std::string error;
    bool ok;
    if (job_) {
        job_->Run(); // nothing when a worker has begun it
        ok = job_->Take(pixels_, w, h, error);
        job_.reset();
    } else {
        ok = DecodeFile(file_, pixels_, w, h, error);
    }
    if (!ok) {
        Log::Error("texture %s: %s", file_.c_str(), error.c_str());
        return pixels_;
    }
    width_ = w;
    height_ = h;
    return pixels_;
}

} // namespace zc
