// GLES2 implementation of the drawing backend (GLSL ES 1.00, no VAOs, 16-bit indices).
#include "engine/render/GlDevice.h"

#include <GLES2/gl2.h>
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Texture.h"

namespace zc {

namespace {

// Draws a batch of textured quads through one shader program, a shared static index buffer and a
// vertex buffer refilled on each Draw. Create needs a current GL context and prepares the program
// and buffers. Draw clears the target, uploads the vertices once, then goes through the commands
// in order, with Bind creating or refreshing each texture just before use. For a picture in
// memory, BeginOffscreen redirects drawing to a texture, and EndOffscreen reads it back and
// restores the default framebuffer.
constexpr uint32_t MaxQuadsPerDraw = 65536 / 4; // 16-bit indices

// Positions arrive in pixels with the origin bottom-left. uScreenScale is 2 / size, so at width
// 1080 pixel 0 maps to -1, 540 to 0 and 1080 to 1.
const char* VertexSource = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec2 uScreenScale;
uniform vec2 uUvScale;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = aUv * uUvScale;
    vColor = aColor;
    gl_Position = vec4(aPosition * uScreenScale - 1.0, 0.0, 1.0);
}
)";

// The texture is multiplied by the vertex colour, so white font pages take on the text colour and
// supply only their alpha.
const char* FragmentSource = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTexture, vUv) * vColor;
}
)";

// Returns 0 after logging the compiler's message; 0 is never a valid shader name, so the caller
// can test for it.
GLuint CompileShader(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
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

GLuint LinkProgram() {
    GLuint vs = CompileShader(GL_VERTEX_SHADER, VertexSource);
    GLuint fs = CompileShader(GL_FRAGMENT_SHADER, FragmentSource);
    if (!vs || !fs) return 0;
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Locations take effect at link time, so they are bound before glLinkProgram. Draw relies on
    // the numbers 0, 1 and 2.
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aUv");
    glBindAttribLocation(program, 2, "aColor");
    glLinkProgram(program);
    // Attached shaders are only flagged here; GL frees them together with the program.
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

} // namespace

std::unique_ptr<GlDevice> GlDevice::Create() {
    if (!glGetString(GL_VERSION)) {
        Log::Error("GL: no current context");
        return nullptr;
    }
    std::unique_ptr<GlDevice> device(new GlDevice());
    device->program_ = LinkProgram();
    if (!device->program_) return nullptr;
    device->screenScaleLocation_ = glGetUniformLocation(device->program_, "uScreenScale");
    device->samplerLocation_ = glGetUniformLocation(device->program_, "uTexture");
    device->uvScaleLocation_ = glGetUniformLocation(device->program_, "uUvScale");

    // Every quad uses the same pattern over its four vertices, so the indices are built once: quad
    // 1 gets 4, 5, 6 and 4, 6, 7. The last quad starts at 65532 and ends at 65535, the largest
    // 16-bit value.
    std::vector<uint16_t> indices(MaxQuadsPerDraw * 6);
    for (uint32_t q = 0; q < MaxQuadsPerDraw; ++q) {
        uint16_t base = static_cast<uint16_t>(q * 4);
        uint16_t* i = &indices[q * 6];
        i[0] = base; i[1] = base + 1; i[2] = base + 2;
        i[3] = base; i[4] = base + 2; i[5] = base + 3;
    }
    glGenBuffers(1, &device->indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, device->indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &device->vertexBuffer_);
    Log::Info("GL: %s, %s", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return device;
}

// Needs the context still current. Textures uploaded by Bind are not deleted here; Release does
// that for each one.
GlDevice::~GlDevice() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colorBuffer_) glDeleteTextures(1, &colorBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteProgram(program_);
}

// Leaves the texture bound and up to date. A clean one is only bound, a dirty one has its changed
// rows or its whole image sent, and one without a deviceId first gets a GL name and its sampling
// settings.
void GlDevice::Bind(Texture& texture) {
    if (texture.deviceId) {
        glBindTexture(GL_TEXTURE_2D, texture.deviceId);
        if (!texture.Dirty()) return;
        // Only the changed rows (new glyphs on a font page) go up again, while the rows left out
        // still repeat the last stored one; otherwise the texture is stored again, refitted.
        std::vector<uint8_t>& pixels = texture.Pixels();
        size_t stride = static_cast<size_t>(texture.Width()) * 4;
        if (texture.DirtyEnd() < texture.StoredHeight() || texture.StoredHeight() == texture.Height()) {
            // The row upload reads from the pixel vector, so it runs only when the vector holds
            // the whole image.
            if (pixels.size() == stride * texture.Height()) {
                glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.DirtyBegin(), texture.Width(),
                                texture.DirtyEnd() - texture.DirtyBegin(), GL_RGBA, GL_UNSIGNED_BYTE,
                                &pixels[texture.DirtyBegin() * stride]);
            }
            texture.ClearDirty();
            return;
        }
    } else {
        GLuint id = 0;
        glGenTextures(1, &id);
        texture.deviceId = id;
        glBindTexture(GL_TEXTURE_2D, id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    std::vector<uint8_t>& pixels = texture.Pixels();
    // With an incomplete pixel vector the storage is still allocated, from a null pointer, and its
    // contents are undefined.
    bool complete = pixels.size() == static_cast<size_t>(texture.Width()) * texture.Height() * 4;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.Width(), texture.FitStoredHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 complete ? pixels.data() : nullptr);
    texture.ClearDirty();
    texture.DropFilePixels();
}

void GlDevice::Finish() { glFinish(); }

// Clearing deviceId and marking the texture dirty makes the next Bind create and fill it anew, so
// a released texture may be drawn again. Calling this twice does nothing more.
void GlDevice::Release(Texture& texture) {
    if (!texture.deviceId) return;
    GLuint id = texture.deviceId;
    glDeleteTextures(1, &id);
    texture.deviceId = 0;
    texture.MarkDirty();
}

void GlDevice::Draw(const QuadBatch& batch, int width, int height, const float clearColor[4]) {
    drawCalls_ = 0;
    glViewport(0, 0, width, height);
    // The scissor test also limits glClear, so it goes off first. The clear comes before the early
    // return, so an empty batch still paints the background.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    glClear(GL_COLOR_BUFFER_BIT);
    if (batch.Commands().empty() || width <= 0 || height <= 0) return;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage adds up properly: alpha 0.5 over an
    // opaque pixel gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75 and leave a
    // see-through spot in an offscreen picture.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(screenScaleLocation_, 2.0f / static_cast<float>(width), 2.0f / static_cast<float>(height));
    glUniform1i(samplerLocation_, 0);
    glActiveTexture(GL_TEXTURE0);

    const std::vector<Vertex>& vertices = batch.Vertices();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);

    for (const DrawCommand& command : batch.Commands()) {
        // Bind comes before the scale below, since storing the texture again can change its
        // StoredHeight.
        Bind(*command.texture);
        // Texture coordinates span the whole image; the device may store fewer rows of it.
        glUniform2f(uvScaleLocation_, 1.0f,
                    static_cast<float>(command.texture->Height()) / static_cast<float>(command.texture->StoredHeight()));
        // A clip width of zero or less means no clipping, so the test is switched off again after
        // a clipped command.
        if (command.clip.z > 0) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(command.clip.x, command.clip.y, command.clip.z, command.clip.w);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // A command of 20000 quads becomes two draws, of 16384 and 3616.
        for (uint32_t done = 0; done < command.quadCount; done += MaxQuadsPerDraw) {
            uint32_t count = std::min(MaxQuadsPerDraw, command.quadCount - done);
            // Attribute pointers start at the chunk's first vertex so indices stay 16-bit.
            const char* base = reinterpret_cast<const char*>(static_cast<uintptr_t>(command.firstQuad + done) * 4 * sizeof(Vertex));
            // base is a byte offset into the bound vertex buffer, not an address. Each vertex has
            // its position at byte 0, texture coordinates at 8 and colour at 16, four bytes that
            // GL scales to 0..1; a change to Vertex must be matched here.
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base);
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + 8);
            glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), base + 16);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
            ++drawCalls_;
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

// On true the offscreen target stays bound until EndOffscreen, so a Draw in between should use the
// same size. Storage is kept between calls and made again only when the size changes.
bool GlDevice::BeginOffscreen(int width, int height) {
    if (!framebuffer_ || offscreenWidth_ != width || offscreenHeight_ != height) {
        // An 8-bit RGBA texture target: renderbuffers in GLES2 only promise 16-bit formats.
        if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
        if (!colorBuffer_) glGenTextures(1, &colorBuffer_);
        glBindTexture(GL_TEXTURE_2D, colorBuffer_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE); // NPOT sizes need clamping in GLES2
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        offscreenWidth_ = width;
        offscreenHeight_ = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorBuffer_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Puts the default framebuffer back, so that after a failure drawing goes to the screen
        // and EndOffscreen need not be called.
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
