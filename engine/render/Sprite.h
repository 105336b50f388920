// The sprite index: every frame of every atlas under Atlas/, by resource path.
// The index reads only the JSON tables and PNG headers, so headless code can ask
// for sprite sizes; pixels are decoded when a GL device first draws them.
#pragma once

#include <deque>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace zc {

struct Sprite {
    std::string name;
    Texture* texture = nullptr;
    glm::vec4 rect{0};           // x, y, w, h in image pixels, origin top-left
    glm::vec2 pivot{0.5f, 0.5f}; // fraction of the size, origin bottom-left
    glm::vec4 border{0};         // 9-slice: left, bottom, right, top, pixels
    float ppu = 40;              // pixels per world unit for world sprites
    glm::vec4 uv{0, 0, 1, 1};    // u0, v0 (bottom-left), u1, v1 (top-right)
    glm::vec4 tone{1, 1, 1, 1};  // the art's main colour (a creature's body), for effects that match it
    /// The part holding every visible texel, as fractions of the size (left, bottom, right, top):
    /// a simple quad covers only it, the rest would draw nothing.
    glm::vec4 visiblePart{0, 0, 1, 1};

    glm::vec2 Size() const { return {rect.z, rect.w}; }
    bool HasBorder() const { return border != glm::vec4(0); }
    bool IsTrimmed() const { return visiblePart != glm::vec4(0, 0, 1, 1); }
};

class SpriteLibrary {
public:
    /// The process-wide index, built from Assets::Root() on first use.
    static SpriteLibrary& Get();
    ~SpriteLibrary();

    /// The sprite of a resource path ("UISprite/icon_Coins"), or null (logged once per path).
    const Sprite* Find(std::string_view name);
    /// Whether a sprite of that path exists (no warning when not).
    bool Contains(std::string_view name);
    /// Forgets everything; the next Find scans the asset root again (tests, root changes).
    void Reset();
    /// Adds the frames of one atlas table ("Atlas/ui.json"); false when it cannot be read or a frame
    /// was refused (logged, and the sound frames are still added).
    bool LoadAtlas(const std::string& jsonPath);
    /// Adds a sprite covering the whole of a texture made outside the atlases (benchmarks, tools).
    const Sprite& AddWholeTexture(std::string name, Texture texture, float ppu);
    /// Starts decoding atlas images on worker threads (desktop start-up): those of the files named in
    /// `only` ("Atlas/ui.png"), or with none named every one not decoded yet. A texture drawn before
    /// its worker got to it is decoded where it is drawn, one already under way is waited for.
    void DecodeInBackground(std::span<const std::string_view> only = {});
    /// A 1 x 1 white texture for untextured quads.
    Texture& WhiteTexture();

private:
    /// Lets the tables be searched by string_view without building a string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    template <class V> using ByName = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

    void EnsureScanned();
    /// Waits for the background decoders to finish.
    void JoinDecoders();

    bool scanned_ = false;
    std::deque<Texture> textures_; // stable addresses
    ByName<Sprite> sprites_;
    ByName<bool> reportedMissing_;
    std::unique_ptr<Texture> white_;
    std::vector<std::thread> decoders_;
};

} // namespace zc
