// A texture as the renderer sees it: RGBA pixels kept on the CPU until the GL
// device uploads them (lazily, on first draw), so headless code never needs GL.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zc {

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
    /// RGBA rows top first; decodes the file on first call (empty on a decoding failure).
    std::vector<uint8_t>& Pixels();
    /// Marks the pixels changed; the device uploads them again before the next draw.
    void MarkDirty() { MarkRowsDirty(0, height_); }
    /// Marks rows [first, first + count) changed; only those are uploaded again (the whole
    /// texture when they reach its last stored row).
    void MarkRowsDirty(int first, int count);
    bool Dirty() const { return dirtyEnd_ > dirtyBegin_; }
    int DirtyBegin() const { return dirtyBegin_; }
    int DirtyEnd() const { return dirtyEnd_; }
    void ClearDirty() { dirtyBegin_ = dirtyEnd_ = 0; }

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
};

} // namespace zc
