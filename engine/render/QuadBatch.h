// The frame's draw list: textured, coloured quads in screen pixels (origin
// bottom-left), grouped into commands by texture and clip rectangle. Filled on
// the CPU by the world and UI passes; the GL device draws it, the null path drops it.
#pragma once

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
};

struct DrawCommand {
    Texture* texture;
    glm::ivec4 clip; // x, y, w, h in pixels; w == 0: no clipping
    uint32_t firstQuad;
    uint32_t quadCount;
};

class QuadBatch {
public:
    /// Corners in the order bottom-left, bottom-right, top-right, top-left; uv likewise.
    void Add(Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], uint32_t rgba);
    /// An axis-aligned quad from pixel min to max with uv rectangle (u0, v0, u1, v1).
    void AddRect(Texture* texture, glm::vec2 min, glm::vec2 max, glm::vec4 uv, uint32_t rgba);
    /// Clipping for the quads that follow (w == 0 turns it off).
    void SetClip(glm::ivec4 clip) { clip_ = clip; }
    void Clear();

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    size_t QuadCount() const { return vertices_.size() / 4; }

private:
    Vertex* Next(Texture* texture);

    std::vector<Vertex> vertices_;
    std::vector<DrawCommand> commands_;
    glm::ivec4 clip_{0};
};

} // namespace zc
