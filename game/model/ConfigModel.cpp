// Loading of the configuration files and the language lookup.
#include "game/model/ConfigModel.h"

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "game/frame/StorageUtility.h"
#include "game/tools/LocalizationText.h"

namespace zc {

namespace {

// Parses one configuration file with its reader; the error names the file and the fault.
template <class Out, class Reader>
std::optional<std::string> LoadFile(const char* resourcePath, Out& out, Reader reader) {
    const std::string file = std::string(resourcePath) + ".json";
    std::string readError;
    auto text = Assets::ReadJson(resourcePath, &readError);
    if (!text) return file + ": " + (readError.empty() ? "cannot be read" : readError);
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value and is reported like the other errors.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) return file + ": is not valid JSON";
    if (auto error = reader(json, out)) return file + ": " + *error;
    return std::nullopt;
}

} // namespace

void ConfigModel::OnInit() {
    Load();
    int stored = GetUtility<StorageUtility>().GetInt("LangIndex", 0);
    // 0 stands for no stored choice, whether the key is missing or holds 0, and becomes English
    // (2). Other values are kept as they are, even those without a language.
    LangIndex.SetValueWithoutEvent(stored == 0 ? English : stored);
    // Registered after the initial value is set, so loading refreshes no labels and only later
    // changes do.
    LangIndex.Register([](int) { LocalizationText::RefreshAll(); });
}

void ConfigModel::Load() {
    // All three files are attempted even when an early one fails. Each failure is logged, but
    // LoadError keeps only the first in this order: heroes, monsters, texts.
    std::optional<std::string> errors[] = {
        LoadFile("JsonData/HeroProperty", HeroPropertysData, ReadHeroProperties),
        LoadFile("JsonData/MonsterProperty", MonsterPropertyData, ReadMonsterProperty),
        LoadFile("JsonData/Langs", LangsData, ReadLangs),
    };
    for (const auto& error : errors) {
        if (!error) continue;
        Log::Error("ConfigModel: %s", error->c_str());
        if (!loadError_) loadError_ = error;
    }
}

std::optional<std::string> ConfigModel::GetLangs(int id) const {
    std::optional<std::string_view> text = LangView(id);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::optional<std::string_view> ConfigModel::LangView(int id) const {
    if (LangIndex != Chinese && LangIndex != English) return std::nullopt;
    // The id is used directly as a row position, so with 50 rows 0 to 49 are valid. The row's own
    // id member is not consulted.
    if (id < 0 || id >= LangCount()) return std::nullopt;
    const LangC& texts = LangsData[id].langC;
    return LangIndex == Chinese ? texts.China : texts.Engle;
}

nlohmann::json ConfigModel::Dump() const {
    // The tables are reported by row count only; LoadError is null when everything loaded.
    return {{"LangIndex", LangIndex.Value()},
            {"HeroPropertysData", HeroPropertysData.size()},
            {"LangsData", LangsData.size()},
            {"LoadError", loadError_ ? nlohmann::json(*loadError_) : nlohmann::json()}};
}

} // namespace zc
