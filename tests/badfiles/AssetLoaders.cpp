// The real loaders behind the bad-file table. Each kind joins the table once its loader is in the build
// (tests/badfiles/CMakeLists.txt defines ZC_BADFILES_<part> for each part present).
#include "tests/badfiles/AssetLoaders.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/badfiles/LogCapture.h"

#ifdef ZC_BADFILES_CONFIG
#include "engine/core/Architecture.h"
#include "game/frame/StorageUtility.h"
#include "game/model/ConfigModel.h"
#endif
#ifdef ZC_BADFILES_TEMPLATES
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#endif
#ifdef ZC_BADFILES_RENDER
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#endif
#ifdef ZC_BADFILES_AUDIO
#include "engine/audio/AudioClip.h"
#endif
#include "engine/platform/Assets.h"

namespace zc::badfiles {

namespace {

std::string ResourcePath(const std::string& relativePath) {
    return std::filesystem::path(relativePath).replace_extension().generic_string();
}

#ifdef ZC_BADFILES_CONFIG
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

#ifdef ZC_BADFILES_TEMPLATES
Outcome LoadTemplate(const std::string& relativePath) {
    LogCapture log;
    TemplateLoader::ClearCache();
    Scene scene;
    GameObject* root = Instantiate(ResourcePath(relativePath));
    return {root == nullptr, log.text};
}
#endif

#ifdef ZC_BADFILES_RENDER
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

#ifdef ZC_BADFILES_AUDIO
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
#ifdef ZC_BADFILES_CONFIG
    kinds.push_back({"Config", "JsonData", ".json", LoadConfig});
#endif
#ifdef ZC_BADFILES_TEMPLATES
    kinds.push_back({"Template", "Prefab", ".json", LoadTemplate});
#endif
#ifdef ZC_BADFILES_RENDER
    kinds.push_back({"AtlasTable", "Atlas", ".json", LoadAtlasTable});
    kinds.push_back({"AtlasImage", "Atlas", ".png", LoadAtlasImage});
    kinds.push_back({"Font", "Fonts", ".ttf", LoadFont});
#endif
#ifdef ZC_BADFILES_AUDIO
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
