// The configuration tables (heroes, monster scaling, texts) and the current language.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Architecture.h"
#include "engine/core/Observable.h"
#include "game/model/JsonDataClass.h"

namespace zc {

class ConfigModel : public IModel {
public:
    static constexpr int Chinese = 1;
    static constexpr int English = 2;

    /// Heroes in hero-index order; loaded once at start, never changed.
    std::vector<HeroProperty> HeroPropertysData;
    MonsterProperty MonsterPropertyData;
    /// 1 Chinese, 2 English; any other value means no localized text. Every change refreshes every
    /// localized label of the scene, hidden ones included.
    Observable<int> LangIndex;

    /// The text with that id in the current language; none for another language index or an id
    /// outside the table.
    std::optional<std::string> GetLangs(int id) const;
    /// The same text read in place (it lives as long as the model): for texts shown during a battle.
    std::optional<std::string_view> LangView(int id) const;
    int LangCount() const { return static_cast<int>(LangsData.size()); }

    /// What went wrong loading the files ("JsonData/HeroProperty.json: ..."); none when all loaded.
    const std::optional<std::string>& LoadError() const { return loadError_; }

    nlohmann::json Dump() const;

protected:
    void OnInit() override;

private:
    void Load();

    std::vector<Lang> LangsData;
    std::optional<std::string> loadError_;
};

} // namespace zc
