// The card panel over a real level: the battle stands still while it is open, and a
// weapon card sends its weapon to the HUD.
#include <gtest/gtest.h>

#include "game/battle/Body.h"
#include "game/system/RewardBonusManager.h"
#include "game/ui/card/CardChoose.h"
#include "tests/game/battle/HeroSideFixture.h"

namespace zc::test {

class CardInBattleTest : public HeroSideFixture {
protected:
    std::vector<glm::vec3> SegmentPositions() {
        std::vector<glm::vec3> positions;
        for (Body* body : scene->FindObjectsOfType<Body>())
            positions.push_back(body->GetTransform().Position());
        return positions;
    }
};

TEST_F(CardInBattleTest, TheBattleStandsStillWhileTheCardsAreOpen) {
    LoadLevel(1);
    Frames(100);
    std::vector<glm::vec3> before = SegmentPositions();
    ASSERT_FALSE(before.empty());
    Context::Interface().GetSystem<UISystem>().PushMe("Card", 0);
    Frames(50);
    EXPECT_EQ(SegmentPositions(), before);
    Context::Interface().GetSystem<UISystem>().PopMe();
    Frames(5);
    EXPECT_NE(SegmentPositions(), before);
}

TEST_F(CardInBattleTest, AWeaponCardFliesItsWeaponToTheHud) {
    LoadLevel(1);
    Frames(1);
    int weapons = Fight().unlockWeaponCount;
    std::vector<RewardBonusData> table =
        Context::Interface().GetSystem<RewardBonusManager>().RewardBonusDatas();
    table[7].UAction(0);
    EXPECT_EQ(Fight().TreasureWeapon.Value(), FightModel::WeaponType::Weapon_4);
    EXPECT_EQ(Fight().unlockWeaponCount.Value(), weapons + 1);
    Frames(60); // the one-second flight
    EXPECT_TRUE(Object("Player/Hero/Weapons/Weapon4").ActiveSelf());
}

} // namespace zc::test
