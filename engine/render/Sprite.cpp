// Atlas tables (docs/FORMATS.md) into the sprite index.
#include "engine/render/Sprite.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/render/Color.h"

namespace zc {

namespace {

// The largest texture side the game uploads; anything bigger in a table is damage, not art.
constexpr float MaxTextureSide = 8192.0f;

/// A JSON number that fits a float; false for anything else.
bool AsFloat(const nlohmann::json& value, float& out) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    // The range is checked while still a double: 1e39 is beyond the largest float (about 3.4e38),
    // and converting it would be undefined.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(number);
    return true;
}

/// Reads an optional number member into out; false when it is present but not a float.
bool ReadFloat(const nlohmann::json& j, const char* key, float& out) {
    // A missing key leaves out as it was, so the caller must set the default first.
    auto it = j.find(key);
    return it == j.end() || AsFloat(*it, out);
}

/// Reads an optional array of N floats into out; false when it is present but malformed.
template <int N> bool ReadFloats(const nlohmann::json& j, const char* key, glm::vec<N, float>& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array() || it->size() != N) return false;
    for (int i = 0; i < N; ++i) {
        if (!AsFloat((*it)[i], out[i])) return false;
    }
    return true;
}

/// Fills a sprite from one frame entry; the problem, or empty when the frame is sound.
std::string ReadFrame(const nlohmann::json& frame, int imageWidth, int imageHeight, Sprite& s) {
    if (!frame.is_object()) return "not an object";
    auto name = frame.find("name");
    if (name == frame.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
        return "needs a \"name\" text";
    s.name = name->get<std::string>();
    // Defaults go in before the reads, which skip missing members. The rectangle starts at zero,
    // so a frame without "w" or "h" fails the size check below, while a missing "x" or "y" means
    // 0.
    s.pivot = {0.5f, 0.5f};
    s.border = glm::vec4(0);
    s.ppu = 40.0f;
    if (!ReadFloat(frame, "x", s.rect.x) || !ReadFloat(frame, "y", s.rect.y) ||
        !ReadFloat(frame, "w", s.rect.z) || !ReadFloat(frame, "h", s.rect.w) ||
        !ReadFloats(frame, "pivot", s.pivot) || !ReadFloats(frame, "border", s.border) ||
        !ReadFloat(frame, "ppu", s.ppu))
        return "a member is not a number of the float range";
    const glm::vec4& r = s.rect;
    if (!(r.z > 0 && r.w > 0 && r.z <= MaxTextureSide && r.w <= MaxTextureSide)) return "size out of range";
    // The far edge may touch the image's edge: in an image 100 wide, x 60 with w 40 passes and x
    // 61 does not.
    if (!(r.x >= 0 && r.y >= 0 && r.x + r.z <= imageWidth && r.y + r.w <= imageHeight))
        return "outside the image";
    if (!(s.ppu > 0)) return "\"ppu\" must be positive";
    s.tone = glm::vec4(1);
    if (auto tone = frame.find("tone"); tone != frame.end()) {
        if (!tone->is_string() || !ParseHexColor(tone->get_ref<const std::string&>(), s.tone))
            return "\"tone\" must be a colour such as \"#3FAE2E\"";
    }
    return {};
}

/// The fractions of an image (left, bottom, right, top) outside which every texel is clear. Linear
/// sampling reaches one texel further, so one clear texel stays around what is kept.
glm::vec4 VisiblePartOf(const std::vector<uint8_t>& rgba, int width, int height, Sampling sampling) {
    // The bounds start inside out, so the first visible texel sets all four, and right stays -1
    // when there is none. Rows count from the top.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The cast comes before the multiplication so the index is computed as size_t rather
            // than int; the 3 picks the alpha byte.
            if (rgba[(static_cast<size_t>(y) * width + x) * 4 + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {0, 0, 1, 1}; // nothing visible: left as it is
    int margin = sampling == Sampling::Linear ? 1 : 0;
    left = std::max(left - margin, 0);
    top = std::max(top - margin, 0);
    // The + 1 turns the last visible texel into an exclusive edge. With width 10, visible columns
    // 3 to 5 and linear sampling, left becomes 2 and right 7, giving the fractions 0.2 and 0.7.
    right = std::min(right + 1 + margin, width);
    bottom = std::min(bottom + 1 + margin, height);
    float w = static_cast<float>(width), h = static_cast<float>(height);
    // Rows run downwards but the fractions run upwards, hence the subtraction from height: a
    // bottom edge at row 8 of 10 becomes 0.2.
    return {left / w, (height - bottom) / h, right / w, (height - top) / h};
}

// The slash is kept so that a file name can be appended directly: "Atlas/ui.json" gives "Atlas/".
std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

SpriteLibrary& SpriteLibrary::Get() {
    static SpriteLibrary library;
    return library;
}

SpriteLibrary::~SpriteLibrary() {
    // Destroying a std::thread that is still joinable ends the program, so the workers must be
    // joined before decoders_ goes.
    JoinDecoders();
}

void SpriteLibrary::JoinDecoders() {
    for (std::thread& decoder : decoders_)
        decoder.join();
    decoders_.clear();
}

void SpriteLibrary::DecodeInBackground(std::span<const std::string_view> only) {
    EnsureScanned();
    // A second call waits here for the earlier batch to finish, so it can block the caller.
    JoinDecoders();
    // Shared ownership, because the workers go on using the list and the counter after this
    // function has returned.
    auto jobs = std::make_shared<std::vector<std::shared_ptr<TextureDecode>>>();
    for (Texture& texture : textures_) {
        if (!only.empty() && std::find(only.begin(), only.end(), texture.File()) == only.end()) continue;
        if (auto job = texture.DecodeJob()) jobs->push_back(std::move(job));
    }
    // One thread an image, up to the cores beside the main thread's: the first screen's images
    // are then all under way at once, whichever they are.
    unsigned cores = std::max(2u, std::thread::hardware_concurrency()) - 1;
    // Never more threads than jobs, and none without jobs. hardware_concurrency may report 0 when
    // it cannot tell; the floor of 2 above still leaves one worker then.
    size_t threads = std::min<size_t>(jobs->size(), cores);
    auto next = std::make_shared<std::atomic<size_t>>(0);
    for (size_t i = 0; i < threads; ++i) {
        decoders_.emplace_back([jobs, next] {
            // The atomic increment hands each index to exactly one worker; a worker ends when it
            // draws an index past the list.
            for (size_t j = (*next)++; j < jobs->size(); j = (*next)++)
                (*jobs)[j]->Run();
        });
    }
}

void SpriteLibrary::Reset() {
    // The workers are joined first, so none is running while the textures are cleared. Sprite
    // pointers and references handed out earlier dangle after this call; the white texture is
    // kept.
    JoinDecoders();
    scanned_ = false;
    sprites_.clear();
    textures_.clear();
    reportedMissing_.clear();
}

void SpriteLibrary::EnsureScanned() {
    if (scanned_) return;
    // Set before the loading, so a table that fails is not tried again on each lookup, only after
    // Reset.
    scanned_ = true;
    for (const std::string& file : Assets::ListFolder("Atlas")) {
        if (file.size() > 5 && file.ends_with(".json")) LoadAtlas(file);
    }
}

bool SpriteLibrary::LoadAtlas(const std::string& jsonPath) {
    std::string error;
    auto text = Assets::ReadFile(jsonPath, &error);
    if (!text) {
        Log::Error("atlas %s: %s", jsonPath.c_str(), error.c_str());
        return false;
    }
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // check catches.
    nlohmann::json table = nlohmann::json::parse(*text, nullptr, false);
    if (table.is_discarded() || !table.is_object() || !table.contains("image") || !table.contains("frames") ||
        !table["image"].is_string() || !table["frames"].is_array()) {
        Log::Error("atlas %s: not an atlas table (needs an \"image\" text and a \"frames\" array)",
                   jsonPath.c_str());
        return false;
    }
    // The image is named relative to the folder of its table.
    std::string imagePath = FolderOf(jsonPath) + table["image"].get<std::string>();
    auto image = Assets::ReadFile(imagePath, &error);
    int w = 0, h = 0, n = 0;
    if (!image || !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(image->data()),
                                         static_cast<int>(image->size()), &w, &h, &n)) {
        Log::Error("atlas %s: image %s unreadable", jsonPath.c_str(), imagePath.c_str());
        return false;
    }
    if (w <= 0 || h <= 0 || w > MaxTextureSide || h > MaxTextureSide) {
        Log::Error("atlas %s: image %s is %d x %d, beyond the largest texture", jsonPath.c_str(),
                   imagePath.c_str(), w, h);
        return false;
    }
    // Added only once the image has passed its checks. Sprites keep the address of their texture,
    // which holds because a deque does not move its elements when it grows at the end.
    Texture& texture = textures_.emplace_back(Texture::FromFile(imagePath, w, h));
    bool allTaken = true;
    const nlohmann::json& frames = table["frames"];
    for (size_t i = 0; i < frames.size(); ++i) {
        Sprite s;
        if (std::string problem = ReadFrame(frames[i], w, h, s); !problem.empty()) {
            Log::Error("atlas %s: frame %zu skipped: %s", jsonPath.c_str(), i, problem.c_str());
            allTaken = false;
            continue;
        }
        s.texture = &texture;
        float fw = static_cast<float>(w), fh = static_cast<float>(h);
        // Pixel rows are uploaded top first, so v grows downwards in the image.
        s.uv = {s.rect.x / fw, (s.rect.y + s.rect.w) / fh, (s.rect.x + s.rect.z) / fw, s.rect.y / fh};
        // A name that is already indexed is overwritten in place, so the table loaded last wins
        // and pointers from an earlier Find see the new frame.
        sprites_[s.name] = std::move(s);
    }
    return allTaken;
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
    // An empty name is answered at once, without a scan or a warning.
    if (name.empty()) return nullptr;
    EnsureScanned();
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return &it->second;
    // The lookup itself inserts a false entry for a new name, which is then set so that the
    // warning is not repeated until Reset.
    if (!reportedMissing_[std::string(name)]) {
        reportedMissing_[std::string(name)] = true;
        Log::Warning("sprite %.*s: not in any atlas under Atlas/", static_cast<int>(name.size()),
                     name.data());
    }
    return nullptr;
}

bool SpriteLibrary::Contains(std::string_view name) {
    EnsureScanned();
    // Leaves reportedMissing_ alone, so a later Find of the same name still warns.
    return sprites_.find(name) != sprites_.end();
}

const Sprite& SpriteLibrary::AddWholeTexture(std::string name, Texture texture, float ppu) {
    // Scanning first matters: a scan run later would overwrite this sprite if an atlas had a frame
    // of the same name.
    EnsureScanned();
    Sprite s;
    s.name = name;
    s.texture = &textures_.emplace_back(std::move(texture));
    s.rect = {0, 0, s.texture->Width(), s.texture->Height()};
    s.ppu = ppu;
    // v is 1 at the bottom and 0 at the top, the same orientation as the atlas frames.
    s.uv = {0, 1, 1, 0};
    // Only sprites added here are trimmed; atlas frames keep the default full rectangle.
    s.visiblePart =
        VisiblePartOf(s.texture->Pixels(), s.texture->Width(), s.texture->Height(), s.texture->sampling);
    return sprites_[std::move(name)] = std::move(s);
}

Texture& SpriteLibrary::WhiteTexture() {
    if (!white_) white_ = std::make_unique<Texture>(Texture::FromPixels(1, 1, {255, 255, 255, 255}));
    return *white_;
}

} // namespace zc
