// The GLES2 / WebGL 1 drawing backend: a shader for one texture and one for up
// to eight, one streamed vertex buffer, a fixed 16-bit quad index buffer, lazy
// texture upload and an offscreen target for captures. Needs a current GL context; the Renderer keeps none
// without one.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace zc {

class QuadBatch;
class Texture;
struct BackgroundFill;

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
    /// A linked shader and where its uniforms are.
    struct Program {
        uint32_t id = 0;
        int textureSlots = 0;
        int screenScaleLocation = -1;
        int uvScaleLocation = -1;
    };
    static constexpr int MaxTextureUnits = 8;

    GlDevice() = default;
    bool MakeProgram(Program& program, const char* fragmentSource, int textureSlots);
    /// Clears the target, then fills the background rectangle.
    void ClearTo(const BackgroundFill& background, int width, int height, const float clearColor[4]);
    /// Binds to the texture unit, uploading what changed.
    void BindToUnit(int unit, Texture& texture);
    /// Binds on the active unit, uploading what changed.
    void Bind(Texture& texture);
    /// Rows [first, first + count) as the device stores them: colour premultiplied by alpha. In
    /// place for a file's pixels (decoded so), else in a scratch copy.
    const uint8_t* StoredRows(Texture& texture, int first, int count);

    Program single_;
    Program multi_;
    uint32_t vertexBuffer_ = 0;
    uint32_t indexBuffer_ = 0;
    std::array<Texture*, MaxTextureUnits> bound_{}; // per unit, during one Draw
    std::vector<uint8_t> premultiplied_;            // rows on their way up
    uint32_t framebuffer_ = 0;
    uint32_t colorBuffer_ = 0;
    int offscreenWidth_ = 0;
    int offscreenHeight_ = 0;
    int drawCalls_ = 0;
};

} // namespace zc
