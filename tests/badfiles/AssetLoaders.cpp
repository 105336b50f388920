// The real loaders behind the bad-file table. Each kind joins the table once its loader is in the build.
#include "tests/badfiles/AssetLoaders.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/badfiles/LogCapture.h"

#if __has_include("game/model/ConfigModel.h")
#include "engine/core/Architecture.h"
#include "game/frame/StorageUtility.h"
#include "game/model/ConfigModel.h"
#endif
#if __has_include("engine/scene/Template.h")
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#endif
#if __has_include("engine/render/Sprite.h")
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#endif
#if __has_include("engine/audio/AudioClip.h")
#include "engine/audio/AudioClip.h"
#endif
#include "engine/platform/Assets.h"

namespace zc::badfiles {

namespace {

std::string ResourcePath(const std::string& relativePath) {
    return std::filesystem::path(relativePath).replace_extension().generic_string();
}

#if __has_include("game/model/ConfigModel.h")
/// Just the configuration model and the store it reads the language from.
class ConfigArchitecture : public Architecture<ConfigArchitecture> {
  public:
    void Init() override {
        RegisterUtility(std::make_unique<StorageUtility>());
        RegisterModel(std::make_unique<ConfigModel>());
    }
};

Outcome LoadConfig(const std::string&) {
    LogCapture log;
    ConfigArchitecture::ResetForTests();
    const std::optional<std::string> error =
        ConfigArchitecture::Interface().GetModel<ConfigModel>().LoadError();
    ConfigArchitecture::ResetForTests();
    return {error.has_value(), error.value_or("") + "\n" + log.text};
}
#endif

#if __has_include("engine/scene/Template.h")
Outcome LoadTemplate(const std::string& relativePath) {
    LogCapture log;
    TemplateLoader::ClearCache();
    Scene scene;
    GameObject* root = Instantiate(ResourcePath(relativePath));
    return {root == nullptr, log.text};
}
#endif

#if __has_include("engine/render/Sprite.h")
Outcome LoadAtlasTable(const std::string& relativePath) {
    LogCapture log;
    SpriteLibrary library;
    const bool loaded = library.LoadAtlas(relativePath);
    return {!loaded, log.text};
}

// An atlas image is read twice: its header when the table loads, its pixels on the first draw.
Outcome LoadAtlasImage(const std::string& relativePath) {
    LogCapture log;
    SpriteLibrary library;
    const std::string table = ResourcePath(relativePath) + ".json";
    const nlohmann::json frames =
        nlohmann::json::parse(std::ifstream(std::filesystem::path(Assets::Root()) / table))["frames"];
    if (!library.LoadAtlas(table)) return {true, log.text};
    const Sprite* sprite = library.Find(frames.at(0).at("name").get<std::string>());
    const bool decoded = sprite && sprite->texture && !sprite->texture->Pixels().empty();
    return {!decoded, log.text};
}

// A font is read whole at first use; glyphs are looked up and rasterised later, on demand.
Outcome LoadFont(const std::string& relativePath) {
    LogCapture log;
    Font::ResetAll();
    Font* font = Font::Get(ResourcePath(relativePath));
    if (font) {
        font->GetGlyph('A', 32);
        font->GetGlyph(U'关', 48, 2);
    }
    Font::ResetAll();
    return {font == nullptr, log.text};
}
#endif

#if __has_include("engine/audio/AudioClip.h")
// The game loads its clip folder at once; a damaged clip is left out of it.
Outcome LoadClipFolder(const std::string& relativePath) {
    LogCapture log;
    const std::string folder = std::filesystem::path(relativePath).parent_path().generic_string();
    const std::string name = std::filesystem::path(relativePath).stem().string();
    bool present = false;
    for (const AudioClipPtr& clip : LoadClipsFromFolder(folder))
        present = present || clip->Name() == name;
    return {!present, log.text};
}
#endif

std::vector<AssetKind> MakeKinds() {
    std::vector<AssetKind> kinds;
#if __has_include("game/model/ConfigModel.h")
    kinds.push_back({"Config", "JsonData", ".json", LoadConfig});
#endif
#if __has_include("engine/scene/Template.h")
    kinds.push_back({"Template", "Prefab", ".json", LoadTemplate});
#endif
#if __has_include("engine/render/Sprite.h")
    kinds.push_back({"AtlasTable", "Atlas", ".json", LoadAtlasTable});
    kinds.push_back({"AtlasImage", "Atlas", ".png", LoadAtlasImage});
    kinds.push_back({"Font", "Fonts", ".ttf", LoadFont});
#endif
#if __has_include("engine/audio/AudioClip.h")
    kinds.push_back({"Clip", "音效", ".ogg", LoadClipFolder});
#endif
    return kinds;
}

} // namespace

const std::vector<AssetKind>& AssetKinds() {
    static const std::vector<AssetKind> kinds = MakeKinds();
    return kinds;
}

const AssetKind* FindAssetKind(const std::string& name) {
    for (const AssetKind& kind : AssetKinds()) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

} // namespace zc::badfiles
