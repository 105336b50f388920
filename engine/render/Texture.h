// A texture as the renderer sees it: RGBA pixels kept on the CPU until the GL
// device uploads them (lazily, on first draw), so headless code never needs GL.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zc {

/// Decoding one file texture's pixels, run once by whichever thread comes first.
class TextureDecode {
public:
    explicit TextureDecode(std::string file) : file_(std::move(file)) {}
    /// Decodes unless that has begun elsewhere (touches nothing shared: any thread may call it).
    void Run();
    /// Waits until the decode is done; true with the pixels and their size moved out.
    bool Take(std::vector<uint8_t>& pixels, int& width, int& height, std::string& error);

private:
    const std::string file_;
    std::mutex mutex_;
    std::condition_variable finished_;
    bool claimed_ = false;
    bool done_ = false;
    bool ok_ = false;
    std::vector<uint8_t> pixels_;
    int width_ = 0, height_ = 0;
    std::string error_;
};

/// How the device samples a texture: nearest for art drawn pixel for pixel, linear where it scales.
enum class Sampling : uint8_t { Linear, Nearest };

class Texture {
public:
    /// A texture decoded from an image file below the asset root on first use.
    static Texture FromFile(std::string relativePath, int width, int height);
    /// A texture from pixels (RGBA, rows top first).
    static Texture FromPixels(int width, int height, std::vector<uint8_t> rgba);

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Top rows the device stores: the bottom rows that only repeat the last stored one are left
    /// out (sampling clamped to the edge gives them back). Set by FitStoredHeight.
    int StoredHeight() const { return storedHeight_; }
    /// Before a full upload: fits StoredHeight to the pixels. Pixels made in code keep spare rows
    /// (whole steps of StoredRowStep), so that changes below (a font page's next glyphs) seldom
    /// make the device store the texture again.
    int FitStoredHeight();
    static constexpr int StoredRowStep = 128;
    /// RGBA rows top first; decodes the file on first call (empty on a decoding failure). A file's
    /// colours come premultiplied by alpha, as the device stores them; pixels made in code as given.
    std::vector<uint8_t>& Pixels();
    /// For a file texture not decoded yet: its decode as a job another thread may run (Run) from now
    /// on; Pixels runs it here unless it has begun, else waits for it. Null when there is none
    /// (decoded already, or uploaded and not released).
    std::shared_ptr<TextureDecode> DecodeJob();
    /// Marks the pixels changed; the device uploads them again before the next draw.
    void MarkDirty() { MarkRowsDirty(0, height_); }
    /// Marks rows [first, first + count) changed; only those are uploaded again (the whole
    /// texture when they reach its last stored row).
    void MarkRowsDirty(int first, int count);
    bool Dirty() const { return dirtyEnd_ > dirtyBegin_; }
    int DirtyBegin() const { return dirtyBegin_; }
    int DirtyEnd() const { return dirtyEnd_; }
    void ClearDirty() { dirtyBegin_ = dirtyEnd_ = 0; }

    /// Decoded from a file (its pixels can be had again), not made in code.
    bool IsFile() const { return !file_.empty(); }
    /// The image file below the asset root ("Atlas/ui.png"); empty for pixels made in code.
    const std::string& File() const { return file_; }
    /// After an upload: drops the CPU copy of a file texture (decoded again if ever needed).
    void DropFilePixels();
    /// Bytes of pixels held on the CPU now.
    size_t CpuBytes() const { return pixels_.capacity(); }

    /// The device's name for the uploaded texture (0: not uploaded yet).
    uint32_t deviceId = 0;
    /// Chosen where the texture is loaded, before its first upload.
    Sampling sampling = Sampling::Linear;

private:
    std::string file_;
    int width_ = 0;
    int height_ = 0;
    int storedHeight_ = 0;
    bool decoded_ = false;
    int dirtyBegin_ = 0; // rows still to upload
    int dirtyEnd_ = 0;
    std::vector<uint8_t> pixels_;
    std::shared_ptr<TextureDecode> job_; // a decode another thread may run, until Pixels takes it
};

} // namespace zc
