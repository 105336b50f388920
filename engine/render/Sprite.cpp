// Atlas tables (docs/FORMATS.md) into the sprite index.
#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

namespace zc {

namespace {

glm::vec2 ReadVec2(const nlohmann::json& j, const char* key, glm::vec2 fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 2) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

glm::vec4 ReadVec4(const nlohmann::json& j, const char* key, glm::vec4 fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 4) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
}

std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

SpriteLibrary& SpriteLibrary::Get() {
    static SpriteLibrary library;
    return library;
}

void SpriteLibrary::Reset() {
    scanned_ = false;
    sprites_.clear();
    textures_.clear();
    reportedMissing_.clear();
}

void SpriteLibrary::EnsureScanned() {
    if (scanned_) return;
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
    nlohmann::json table = nlohmann::json::parse(*text, nullptr, false);
    if (table.is_discarded() || !table.contains("image") || !table.contains("frames")) {
        Log::Error("atlas %s: not an atlas table (needs \"image\" and \"frames\")", jsonPath.c_str());
        return false;
    }
    std::string imagePath = FolderOf(jsonPath) + table["image"].get<std::string>();
    auto image = Assets::ReadFile(imagePath, &error);
    int w = 0, h = 0, n = 0;
    if (!image || !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(image->data()),
                                         static_cast<int>(image->size()), &w, &h, &n)) {
        Log::Error("atlas %s: image %s unreadable", jsonPath.c_str(), imagePath.c_str());
        return false;
    }
    Texture& texture = textures_.emplace_back(Texture::FromFile(imagePath, w, h));
    for (const auto& frame : table["frames"]) {
        Sprite s;
        s.name = frame.value("name", "");
        s.texture = &texture;
        s.rect = {frame.value("x", 0.0f), frame.value("y", 0.0f), frame.value("w", 0.0f), frame.value("h", 0.0f)};
        s.pivot = ReadVec2(frame, "pivot", {0.5f, 0.5f});
        s.border = ReadVec4(frame, "border", glm::vec4(0));
        s.ppu = frame.value("ppu", 40.0f);
        float fw = static_cast<float>(w), fh = static_cast<float>(h);
        // Pixel rows are uploaded top first, so v grows downwards in the image.
        s.uv = {s.rect.x / fw, (s.rect.y + s.rect.w) / fh, (s.rect.x + s.rect.z) / fw, s.rect.y / fh};
        sprites_[s.name] = std::move(s);
    }
    return true;
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    EnsureScanned();
    auto it = sprites_.find(std::string(name));
    if (it != sprites_.end()) return &it->second;
    if (!reportedMissing_[std::string(name)]) {
        reportedMissing_[std::string(name)] = true;
        Log::Warning("sprite %.*s: not in any atlas under Atlas/", static_cast<int>(name.size()), name.data());
    }
    return nullptr;
}

bool SpriteLibrary::Contains(std::string_view name) {
    EnsureScanned();
    return sprites_.count(std::string(name)) > 0;
}

Texture& SpriteLibrary::WhiteTexture() {
    if (!white_) white_ = std::make_unique<Texture>(Texture::FromPixels(1, 1, {255, 255, 255, 255}));
    return *white_;
}

} // namespace zc
