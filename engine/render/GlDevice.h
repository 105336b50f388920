// The GLES2 / WebGL 1 drawing backend: one shader, one streamed vertex buffer,
// a fixed 16-bit quad index buffer, lazy texture upload and an offscreen target
// for captures. Needs a current GL context; the Renderer keeps none without one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zc {

class QuadBatch;
class Texture;

class GlDevice {
public:
    /// Compiles the shader and makes the buffers; null (logged) when that fails.
    static std::unique_ptr<GlDevice> Create();
    ~GlDevice();

    /// Clears the bound target to the colour and draws the batch in a width x height pixel space.
    void Draw(const QuadBatch& batch, int width, int height, const float clearColor[4]);
    /// Draw calls of the last Draw.
    int LastDrawCalls() const { return drawCalls_; }

    /// Renders into an offscreen target of this size until EndOffscreen; false when unsupported.
    bool BeginOffscreen(int width, int height);
    /// Reads the offscreen target (RGBA rows top first) and returns to the window.
    std::vector<uint8_t> EndOffscreen();
    /// Blocks until the GPU has finished the submitted work (benchmarks).
    void Finish();
    /// Forgets a texture's upload (the texture is about to go away).
    void Release(Texture& texture);

private:
    GlDevice() = default;
    void Bind(Texture& texture);

    uint32_t program_ = 0;
    uint32_t vertexBuffer_ = 0;
    uint32_t indexBuffer_ = 0;
    int screenScaleLocation_ = -1;
    int samplerLocation_ = -1;
    int uvScaleLocation_ = -1;
    uint32_t framebuffer_ = 0;
    uint32_t colorBuffer_ = 0;
    int offscreenWidth_ = 0;
    int offscreenHeight_ = 0;
    int drawCalls_ = 0;
};

} // namespace zc
