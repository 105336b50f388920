// A texture as the renderer sees it: RGBA pixels kept on the CPU until the GL
// device uploads them (lazily, on first draw), so headless code never needs GL.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zc {

class Texture {
public:
    /// A texture decoded from an image file below the asset root on first use.
    static Texture FromFile(std::string relativePath, int width, int height);
    /// A texture from pixels (RGBA, rows top first).
    static Texture FromPixels(int width, int height, std::vector<uint8_t> rgba);

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// RGBA rows top first; decodes the file on first call (empty on a decoding failure).
    std::vector<uint8_t>& Pixels();
    /// Marks the pixels changed; the device uploads them again before the next draw.
    void MarkDirty() { dirty_ = true; }
    bool Dirty() const { return dirty_; }
    void ClearDirty() { dirty_ = false; }

    /// The device's name for the uploaded texture (0: not uploaded yet).
    uint32_t deviceId = 0;

private:
    std::string file_;
    int width_ = 0;
    int height_ = 0;
    bool decoded_ = false;
    bool dirty_ = true;
    std::vector<uint8_t> pixels_;
};

} // namespace zc
