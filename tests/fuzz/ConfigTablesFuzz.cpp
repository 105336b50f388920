// Fuzz target: the readers of the three configuration files (heroes, monster scaling, texts) on any
// JSON document; the first byte picks the reader. A reader either fills its table or names the fault.
#include <nlohmann/json.hpp>

#include "game/model/JsonDataClass.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zc;
    fuzz::QuietLog();
    if (size == 0) return 0;
    const nlohmann::json json = nlohmann::json::parse(fuzz::AsText(data + 1, size - 1), nullptr, false);
    if (json.is_discarded()) return 0;

    std::optional<std::string> error;
    switch (data[0] % 3) {
    case 0: {
        std::vector<HeroProperty> heroes;
        error = ReadHeroProperties(json, heroes);
        break;
    }
    case 1: {
        MonsterProperty monsters;
        error = ReadMonsterProperty(json, monsters);
        break;
    }
    default: {
        std::vector<Lang> texts;
        error = ReadLangs(json, texts);
        break;
    }
    }
    fuzz::Require(!error || !error->empty(), "a refused table has a reason");
    return 0;
}
