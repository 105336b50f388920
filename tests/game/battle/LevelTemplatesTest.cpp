// Every level template loads and holds what a battle needs, with its path on the upper
// screen and its gates under the hero.
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/SplinePath.h"
#include "game/battle/PlayerController.h"
#include "game/battle/gates/BulletMultiplier.h"
#include "game/battle/gates/BulletRecovery.h"
#include "game/battle/gates/BulletTreasure.h"
#include "game/battle/gates/BulletUnlockWeapon.h"
#include "game/battle/hud/BulletCountUI.h"
#include "game/battle/weapon/WeaponManager.h"
#include "tests/game/battle/HeroSideFixture.h"

namespace zc::test {

// Walks levels 0 to 19 in one test, checking each template as data first and then as a live scene.
// A level is destroyed before the next is made, since the searches for the hero, the counter and
// the gates cover the whole scene and expect one level's worth. Only the set of paths carries
// over, so a repeated path is caught at its second use.
class LevelTemplatesTest : public HeroSideFixture {};

TEST_F(LevelTemplatesTest, EveryLevelHoldsAPlayableBattle) {
    std::set<std::vector<float>> paths;
    for (int index = 0; index < 20; ++index) {
        SCOPED_TRACE("Level" + std::to_string(index));
        EXPECT_TRUE(ValidateTemplate("Prefab/Word/Level" + std::to_string(index)).empty());
        GameObject& lvl = LoadLevel(index);
        auto* chain = lvl.GetComponent<SplineBlockController>();
        ASSERT_NE(chain, nullptr);
        ASSERT_NE(chain->spline.Get(), nullptr);
        ASSERT_NE(chain->spline_Boss.Get(), nullptr);
        EXPECT_GT(chain->moveSpeed, 0);

        // Flattened to x, y pairs, because a vector of floats has the ordering std::set needs. The
        // comparison is exact: paths that differ slightly in one point count as different.
        std::vector<float> flat;
        const auto& points = chain->spline.Get()->points;
        for (size_t i = 1; i < points.size(); ++i) { // the first point is the entry, at or off the edge
            EXPECT_LE(std::abs(points[i].x), 11.6f);
            EXPECT_LE(points[i].y, 22.5f);
            EXPECT_GE(points[i].y, -7.5f); // well above the hero (y -15) and its weapons' icons
            flat.push_back(points[i].x);
            flat.push_back(points[i].y);
        }
        EXPECT_TRUE(paths.insert(flat).second) << "a path shared with another level";

        EXPECT_EQ(scene->FindObjectsOfType<BulletCountUI>().size(), 1u);
        EXPECT_EQ(scene->FindObjectsOfType<PlayerController>().size(), 1u);
        EXPECT_EQ(scene->FindObjectsOfType<WeaponManager>()[0]->weapons.size(), 4u);
        EXPECT_EQ(scene->FindObjectsOfType<BulletUnlockWeapon>().size(), 1u);
        EXPECT_EQ(scene->FindObjectsOfType<BulletRecovery>().size(), 1u);
        EXPECT_GE(scene->FindObjectsOfType<BulletTreasure>().size(), 1u);
        EXPECT_GE(scene->FindObjectsOfType<BulletMultiplier>().size(), 1u);
        float heroY =
            scene->FindObjectsOfType<PlayerController>()[0]->GetGameObject().GetTransform().Position().y;
        // With the hero at y -15, a gate at -16 fails and one at -16.5 passes.
        for (Transform* gate : lvl.GetTransform().Find("Gates")->Children())
            EXPECT_LT(gate->Position().y, heroY - 1) << gate->GetGameObject().Name();
        // Destruction completes with the frame; without it the next level's searches would still
        // find this hero.
        Destroy(&lvl);
        Frames(1);
    }
}

} // namespace zc::test
