// Every meta panel template passes the content check: components, fields, references,
// sprites, rigs and nested templates all resolve.
#include "tests/game/ui/MetaScene.h"

namespace zc::test {
namespace {

using PanelTemplates = MetaScene;

TEST_F(PanelTemplates, PassTheContentCheck) {
    for (const char* path :
         {"Prefab/UI/MainMenu", "Prefab/UI/GamingSetting", "Prefab/UI/TopMessage", "Prefab/UI/EnergyShop",
          "Prefab/UI/Shop", "Prefab/UI/Checkin", "Prefab/UI/Raffle", "Prefab/UI/Characters",
          "Prefab/UI/Setting", "Prefab/UI/Item/CheckinItem"}) {
        EXPECT_EQ(ValidateTemplate(path), Strings{}) << path;
    }
}

} // namespace
} // namespace zc::test
