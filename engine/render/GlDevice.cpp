// GLES2 implementation of the drawing backend (GLSL ES 1.00, no VAOs, 16-bit indices).
#include "engine/render/GlDevice.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Texture.h"

namespace zc {

namespace {

constexpr uint32_t MaxQuadsPerDraw = 65536 / 4; // 16-bit indices
// A big frame is drawn in three slices (more where a third would pass one draw's 16-bit limit), each
// flushed once drawn: a threaded software rasteriser (llvmpipe) starts on a flushed slice while this
// thread still sets up the next. Few and large: each flush costs a round of the rasteriser's threads,
// which on a busy machine may wait long for a core.
constexpr uint32_t SlicesPerFrame = 3;
constexpr uint32_t MinQuadsPerSlice = 1024;

// Each vertex names the texture slot it samples; uv rescaling is per slot because the device may
// store fewer rows of a texture than it has (vertex shaders may index uniform arrays freely).
// Compiled twice: with SLOTS 1 the slot is left unread.
const char* VertexSource = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
attribute float aSlot;
uniform vec2 uScreenScale;
uniform vec2 uUvScale[SLOTS];
varying vec2 vUv;
varying vec4 vColor;
varying float vSlot;
void main() {
#if SLOTS == 1
    vUv = aUv * uUvScale[0];
#else
    vUv = aUv * uUvScale[int(aSlot)];
    vSlot = aSlot;
#endif
    vColor = vec4(aColor.rgb * aColor.a, aColor.a); // textures are stored premultiplied too
    gl_Position = vec4(aPosition * uScreenScale - 1.0, 0.0, 1.0);
}
)";

// A command of one texture skips the slot choice: the common case stays one fetch and one multiply.
const char* SingleTextureFragmentSource = R"(
precision mediump float;
uniform sampler2D uTextures[SLOTS];
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTextures[0], vUv) * vColor;
}
)";

// Fragment shaders may index samplers by constants only: the slot picks one by halving the range.
const char* MultiTextureFragmentSource = R"(
precision mediump float;
uniform sampler2D uTextures[SLOTS];
varying vec2 vUv;
varying vec4 vColor;
varying float vSlot;
vec4 Sample() {
    if (vSlot < 3.5) {
        if (vSlot < 1.5) return vSlot < 0.5 ? texture2D(uTextures[0], vUv) : texture2D(uTextures[1], vUv);
        return vSlot < 2.5 ? texture2D(uTextures[2], vUv) : texture2D(uTextures[3], vUv);
    }
    if (vSlot < 5.5) return vSlot < 4.5 ? texture2D(uTextures[4], vUv) : texture2D(uTextures[5], vUv);
    return vSlot < 6.5 ? texture2D(uTextures[6], vUv) : texture2D(uTextures[7], vUv);
}
void main() {
    gl_FragColor = Sample() * vColor;
}
)";

GLuint CompileShader(GLenum type, const char* prelude, const char* source) {
    GLuint shader = glCreateShader(type);
    const char* parts[] = {prelude, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("GL shader: %s", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint LinkProgram(const char* fragmentSource, int textureSlots) {
    std::string prelude = "#define SLOTS " + std::to_string(textureSlots) + "\n";
    GLuint vs = CompileShader(GL_VERTEX_SHADER, prelude.c_str(), VertexSource);
    GLuint fs = CompileShader(GL_FRAGMENT_SHADER, prelude.c_str(), fragmentSource);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aUv");
    glBindAttribLocation(program, 2, "aColor");
    glBindAttribLocation(program, 3, "aSlot");
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("GL program: link failed");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

GLint FilterOf(Sampling sampling) {
    return sampling == Sampling::Nearest ? GL_NEAREST : GL_LINEAR;
}

} // namespace

std::unique_ptr<GlDevice> GlDevice::Create() {
    if (!glGetString(GL_VERSION)) {
        Log::Error("GL: no current context");
        return nullptr;
    }
    std::unique_ptr<GlDevice> device(new GlDevice());
    if (!device->MakeProgram(device->single_, SingleTextureFragmentSource, 1) ||
        !device->MakeProgram(device->multi_, MultiTextureFragmentSource, MaxTextureUnits))
        return nullptr;

    std::vector<uint16_t> indices(MaxQuadsPerDraw * 6);
    for (uint32_t q = 0; q < MaxQuadsPerDraw; ++q) {
        uint16_t base = static_cast<uint16_t>(q * 4);
        uint16_t* i = &indices[q * 6];
        i[0] = base;
        i[1] = base + 1;
        i[2] = base + 2;
        i[3] = base;
        i[4] = base + 2;
        i[5] = base + 3;
    }
    glGenBuffers(1, &device->indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, device->indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &device->vertexBuffer_);
    Log::Info("GL: %s, %s", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return device;
}

bool GlDevice::MakeProgram(Program& program, const char* fragmentSource, int textureSlots) {
    program.id = LinkProgram(fragmentSource, textureSlots);
    if (!program.id) return false;
    program.textureSlots = textureSlots;
    program.screenScaleLocation = glGetUniformLocation(program.id, "uScreenScale");
    program.uvScaleLocation = glGetUniformLocation(program.id, "uUvScale");
    // Slot i samples texture unit i, for good.
    GLint units[MaxTextureUnits] = {0, 1, 2, 3, 4, 5, 6, 7};
    glUseProgram(program.id);
    glUniform1iv(glGetUniformLocation(program.id, "uTextures"), textureSlots, units);
    return true;
}

GlDevice::~GlDevice() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colorBuffer_) glDeleteTextures(1, &colorBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteProgram(single_.id);
    glDeleteProgram(multi_.id);
}

void GlDevice::BindToUnit(int unit, Texture& texture) {
    if (bound_[unit] == &texture && !texture.Dirty()) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    Bind(texture);
    bound_[unit] = &texture;
}

const uint8_t* GlDevice::StoredRows(Texture& texture, int first, int count) {
    std::vector<uint8_t>& pixels = texture.Pixels();
    size_t offset = static_cast<size_t>(first) * texture.Width() * 4;
    if (texture.IsFile()) return &pixels[offset]; // premultiplied where it was decoded
    size_t pixelCount = static_cast<size_t>(count) * texture.Width();
    premultiplied_.resize(pixelCount * 4);
    PremultiplyRgba(&pixels[offset], premultiplied_.data(), pixelCount);
    return premultiplied_.data();
}

void GlDevice::Bind(Texture& texture) {
    if (texture.deviceId) {
        glBindTexture(GL_TEXTURE_2D, texture.deviceId);
        if (!texture.Dirty()) return;
        // Only the changed rows (new glyphs on a font page) go up again, while the rows left out
        // still repeat the last stored one; otherwise the texture is stored again, refitted.
        std::vector<uint8_t>& pixels = texture.Pixels();
        size_t stride = static_cast<size_t>(texture.Width()) * 4;
        if (texture.DirtyEnd() < texture.StoredHeight() || texture.StoredHeight() == texture.Height()) {
            if (pixels.size() == stride * texture.Height()) {
                int rows = texture.DirtyEnd() - texture.DirtyBegin();
                glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.DirtyBegin(), texture.Width(), rows, GL_RGBA,
                                GL_UNSIGNED_BYTE, StoredRows(texture, texture.DirtyBegin(), rows));
            }
            texture.ClearDirty();
            return;
        }
    } else {
        GLuint id = 0;
        glGenTextures(1, &id);
        texture.deviceId = id;
        glBindTexture(GL_TEXTURE_2D, id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, FilterOf(texture.sampling));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, FilterOf(texture.sampling));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    std::vector<uint8_t>& pixels = texture.Pixels();
    bool complete = pixels.size() == static_cast<size_t>(texture.Width()) * texture.Height() * 4;
    int rows = texture.FitStoredHeight();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.Width(), rows, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 complete ? StoredRows(texture, 0, rows) : nullptr);
    texture.ClearDirty();
    texture.DropFilePixels();
    std::vector<uint8_t>().swap(premultiplied_); // a whole texture's worth: not kept
}

void GlDevice::Finish() {
    glFinish();
}

// Clearing deviceId and marking the texture dirty makes the next Bind create and fill it anew, so
// a released texture may be drawn again. Calling this twice does nothing more.
void GlDevice::Release(Texture& texture) {
    if (!texture.deviceId) return;
    GLuint id = texture.deviceId;
    glDeleteTextures(1, &id);
    texture.deviceId = 0;
    texture.MarkDirty();
}

void GlDevice::ClearTo(const BackgroundFill& background, int width, int height, const float clearColor[4]) {
    glDisable(GL_SCISSOR_TEST);
    const glm::ivec4& r = background.rect;
    bool fillsTarget = r.z > 0 && r.x <= 0 && r.y <= 0 && r.x + r.z >= width && r.y + r.w >= height;
    if (!fillsTarget) {
        glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        if (r.z <= 0) return;
        glEnable(GL_SCISSOR_TEST);
        glScissor(r.x, r.y, r.z, r.w);
    }
    // The colour as if blended over the clear colour (a translucent background lets it through).
    const Color& c = background.color;
    float a = std::clamp(c.a, 0.0f, 1.0f), keep = 1.0f - a;
    glClearColor(c.r * a + clearColor[0] * keep, c.g * a + clearColor[1] * keep,
                 c.b * a + clearColor[2] * keep, a + clearColor[3] * keep);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::Draw(const QuadBatch& batch, int width, int height, const float clearColor[4]) {
    drawCalls_ = 0;
    glViewport(0, 0, width, height);
    ClearTo(batch.Background(), width, height, clearColor);
    if (batch.Commands().empty() || width <= 0 || height <= 0) return;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Premultiplied colour: one factor fewer per fragment, and no dark fringes where linear
    // sampling mixes a visible texel with a clear one.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    bound_.fill(nullptr);

    const std::vector<Vertex>& vertices = batch.Vertices();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    for (GLuint attribute = 0; attribute < 4; ++attribute)
        glEnableVertexAttribArray(attribute);

    uint32_t slice =
        std::clamp((static_cast<uint32_t>(batch.QuadCount()) + SlicesPerFrame - 1) / SlicesPerFrame,
                   MinQuadsPerSlice, MaxQuadsPerDraw);
    const Program* current = nullptr;
    for (const DrawCommand& command : batch.Commands()) {
        const Program& program = command.textureCount == 1 ? single_ : multi_;
        if (&program != current) {
            current = &program;
            glUseProgram(program.id);
            glUniform2f(program.screenScaleLocation, 2.0f / static_cast<float>(width),
                        2.0f / static_cast<float>(height));
        }
        // Texture coordinates span the whole image; the device may store fewer rows of it.
        float uvScales[MaxTextureUnits * 2];
        for (int slot = 0; slot < command.textureCount; ++slot) {
            Texture& texture = *command.textures[slot];
            BindToUnit(slot, texture);
            uvScales[slot * 2] = 1.0f;
            uvScales[slot * 2 + 1] =
                static_cast<float>(texture.Height()) / static_cast<float>(texture.StoredHeight());
        }
        glUniform2fv(program.uvScaleLocation, command.textureCount, uvScales);
        if (command.clip.z > 0) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(command.clip.x, command.clip.y, command.clip.z, command.clip.w);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        for (uint32_t done = 0; done < command.quadCount;) {
            uint32_t first = command.firstQuad + done;
            uint32_t sliceEnd = (first / slice + 1) * slice;
            uint32_t count = std::min(command.quadCount - done, sliceEnd - first);
            // Attribute pointers start at the draw's first vertex so indices stay 16-bit.
            const char* base =
                reinterpret_cast<const char*>(static_cast<uintptr_t>(first) * 4 * sizeof(Vertex));
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, x));
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, u));
            glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                                  base + offsetof(Vertex, rgba));
            glVertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(Vertex),
                                  base + offsetof(Vertex, slot));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
            ++drawCalls_;
            done += count;
            if (first + count == sliceEnd) glFlush();
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    // The rest starts now, while the game goes on with the next frame before this one is shown.
    glFlush();
}

bool GlDevice::BeginOffscreen(int width, int height) {
    if (!framebuffer_ || offscreenWidth_ != width || offscreenHeight_ != height) {
        // An 8-bit RGBA texture target: renderbuffers in GLES2 only promise 16-bit formats.
        if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
        if (!colorBuffer_) glGenTextures(1, &colorBuffer_);
        glBindTexture(GL_TEXTURE_2D, colorBuffer_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S,
                        GL_CLAMP_TO_EDGE); // NPOT sizes need clamping in GLES2
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        offscreenWidth_ = width;
        offscreenHeight_ = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorBuffer_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Log::Error("GL: offscreen target %d x %d incomplete", width, height);
        return false;
    }
    return true;
}

// Uses the size remembered by BeginOffscreen and must follow a successful call of it, while the
// target is still bound.
std::vector<uint8_t> GlDevice::EndOffscreen() {
    std::vector<uint8_t> rows(static_cast<size_t>(offscreenWidth_) * offscreenHeight_ * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, offscreenWidth_, offscreenHeight_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL reads bottom row first; images store the top row first.
    std::vector<uint8_t> flipped(rows.size());
    size_t stride = static_cast<size_t>(offscreenWidth_) * 4;
    for (int y = 0; y < offscreenHeight_; ++y) {
        // With a height of 4, row 0 lands in row 3 and row 1 in row 2.
        std::copy_n(&rows[y * stride], stride, &flipped[(offscreenHeight_ - 1 - y) * stride]);
    }
    return flipped;
}

} // namespace zc
