// Quad collection with command merging on equal texture and clip.
#include "engine/render/QuadBatch.h"

namespace zc {

// Appends quads to a vertex list and a command list that must stay in step, four vertices to a
// quad. Next extends the last command only while texture and clip both match, so submission order
// is kept. Its pointer lasts only until the vertex vector grows again, so callers fill all four
// vertices at once.
Vertex* QuadBatch::Next(Texture* texture) {
    uint32_t quad = static_cast<uint32_t>(vertices_.size() / 4);
    if (commands_.empty() || commands_.back().texture != texture || commands_.back().clip != clip_) {
        commands_.push_back({texture, clip_, quad, 0});
    }
    ++commands_.back().quadCount;
    vertices_.resize(vertices_.size() + 4);
    return &vertices_[vertices_.size() - 4];
}

void QuadBatch::Add(Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], uint32_t rgba) {
    Vertex* v = Next(texture);
    for (int i = 0; i < 4; ++i) v[i] = {corners[i].x, corners[i].y, uvs[i].x, uvs[i].y, rgba};
}

void QuadBatch::AddRect(Texture* texture, glm::vec2 min, glm::vec2 max, glm::vec4 uv, uint32_t rgba) {
    Vertex* v = Next(texture);
    v[0] = {min.x, min.y, uv.x, uv.y, rgba};
    v[1] = {max.x, min.y, uv.z, uv.y, rgba};
    v[2] = {max.x, max.y, uv.z, uv.w, rgba};
    v[3] = {min.x, max.y, uv.x, uv.w, rgba};
}

void QuadBatch::Clear() {
    vertices_.clear();
    commands_.clear();
    // A clip left set must not carry over into the next frame.
    clip_ = glm::ivec4(0);
}

} // namespace zc
