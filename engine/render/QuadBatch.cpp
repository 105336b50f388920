// Quad collection: a command takes quads while the clip stays the same and it
// has a texture slot for them; draw order is never changed.
#include "engine/render/QuadBatch.h"

namespace zc {

// Packs quads into one vertex array and splits them into commands that can each be drawn in one
// go. Adding a quad goes through Next, which reserves four vertices and picks the command and
// texture slot, and the caller then fills in the rest. Each command covers an unbroken run of
// quads, because only the last one is ever extended.
int DrawCommand::SlotOf(const Texture* texture) const {
    for (int i = 0; i < textureCount; ++i) {
        if (textures[i] == texture) return i;
    }
    return -1;
}

Vertex* QuadBatch::Next(Texture* texture) {
    uint32_t quad = static_cast<uint32_t>(vertices_.size() / 4);
    int slot = -1;
    // Joining an earlier command would draw the quad beneath ones added before it.
    if (!commands_.empty() && commands_.back().clip == clip_) {
        DrawCommand& open = commands_.back();
        slot = open.SlotOf(texture);
        if (slot < 0 && open.textureCount < DrawCommand::MaxTextures) {
            slot = open.textureCount++;
            open.textures[slot] = texture;
        }
    }
    // Reached when there is no command yet, the clip changed, or a ninth texture is needed.
    if (slot < 0) {
        DrawCommand& command = commands_.emplace_back();
        command.textures[0] = texture;
        command.textureCount = 1;
        command.clip = clip_;
        command.firstQuad = quad;
        slot = 0;
    }
    ++commands_.back().quadCount;
    vertices_.resize(vertices_.size() + 4);
    // Valid only until the next resize, which may move the array.
    Vertex* v = &vertices_[vertices_.size() - 4];
    for (int i = 0; i < 4; ++i)
        v[i].slot = static_cast<uint8_t>(slot);
    return v;
}

void QuadBatch::Add(Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
                    uint32_t rgba) {
    Vertex* v = Next(texture);
    for (int i = 0; i < 4; ++i) {
        v[i].x = corners[i].x;
        v[i].y = corners[i].y;
        v[i].u = uvs[i].x;
        v[i].v = uvs[i].y;
        v[i].rgba = rgba;
    }
}

void QuadBatch::AddRect(Texture* texture, glm::vec2 min, glm::vec2 max, glm::vec4 uv, uint32_t rgba) {
    Add(texture, {min, {max.x, min.y}, max, {min.x, max.y}},
        {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}}, rgba);
}

void QuadBatch::Clear() {
    vertices_.clear();
    commands_.clear();
    clip_ = glm::ivec4(0);
    background_ = {};
}

} // namespace zc
