// The frame's draw list: textured, coloured quads in screen pixels (origin
// bottom-left), grouped into commands of up to eight textures sharing a clip
// rectangle, and the background the frame is cleared to. Filled on the CPU by
// the world and UI passes; the GL device draws it, the null path drops it.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/Color.h"

namespace zc {

class Texture;

struct Vertex {
    float x, y;
    float u, v;
    uint32_t rgba;
    uint8_t slot = 0; // which of its command's textures the quad samples
};

struct DrawCommand {
    /// Textures one command may sample (WebGL 1 promises eight fragment texture units).
    static constexpr int MaxTextures = 8;

    std::array<Texture*, MaxTextures> textures{};
    int textureCount = 0;
    glm::ivec4 clip{0}; // x, y, w, h in pixels; w == 0: no clipping
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;

    /// The slot of the texture in this command, or -1.
    int SlotOf(const Texture* texture) const;
};

/// A rectangle the frame is cleared to before any quad (the world camera's background).
struct BackgroundFill {
    glm::ivec4 rect{0}; // x, y, w, h in pixels; w == 0: none
    Color color{0};
};

class QuadBatch {
public:
    /// Corners in the order bottom-left, bottom-right, top-right, top-left; uv likewise.
    void Add(Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], uint32_t rgba);
    /// An axis-aligned quad from pixel min to max with uv rectangle (u0, v0, u1, v1).
    void AddRect(Texture* texture, glm::vec2 min, glm::vec2 max, glm::vec4 uv, uint32_t rgba);
    /// Clipping for the quads that follow (w == 0 turns it off).
    void SetClip(glm::ivec4 clip) { clip_ = clip; }
    /// Fills the rectangle with the colour under everything the frame draws.
    void SetBackground(glm::ivec4 rect, Color color) { background_ = {rect, color}; }
    void Clear();

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    const BackgroundFill& Background() const { return background_; }
    size_t QuadCount() const { return vertices_.size() / 4; }

private:
    /// Room for the next quad's four vertices, their slot set.
    Vertex* Next(Texture* texture);

    std::vector<Vertex> vertices_;
    std::vector<DrawCommand> commands_;
    glm::ivec4 clip_{0};
    BackgroundFill background_;
};

} // namespace zc
