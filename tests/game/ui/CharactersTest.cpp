// The hero roster: first opening, wrap-around browsing, buying, upgrading with the truncated
// cost, putting a hero in use, and the hit effect's health label.
#include "game/ui/Characters.h"

#include "engine/anim/SkeletonInstance.h"
#include "tests/game/ui/MetaScene.h"

namespace zc::test {
namespace {

// Drives the hero roster through its buttons and checks that widgets, stored integers and the game
// model agree. A hero's stored Characters value is 0 while not owned, 1 when in use and 2 when
// owned but not in use; buying and choosing move heroes between these values. The roster's index
// is only the hero being looked at, separate from the HeroIndex in use. Slides and counts run over
// frames, so tests advance frames before reading the results.
class CharactersTest : public MetaScene {
protected:
    // The coins go into the store before Launch, so the game starts with that amount.
    Characters& OpenRoster(int coins = 0) {
        prefs->Put("Coin", coins);
        Launch();
        return Open<Characters>("Characters", 0);
    }
    static bool Shown(ComponentRef<BasicButton>& b) { return b.Get()->GetGameObject().ActiveSelf(); }
    // The search includes inactive children, so the label is found even while it is hidden.
    static std::string Price(ComponentRef<BasicButton>& b) {
        return b.Get()->GetGameObject().GetComponentInChildren<Text>(true)->text;
    }
    static bool Mark(Characters& roster, int hero, const char* child) {
        return roster.CharacterToggles[hero].Get()->GetTransform().Find(child)->GetGameObject().ActiveSelf();
    }
    const HeroProperty& Hero(int n) { return Ctx().GetModel<ConfigModel>().HeroPropertysData[n]; }
};

TEST_F(CharactersTest, FirstOpeningOwnsHeroZeroAtLevelOne) {
    Characters& roster = OpenRoster();
    const int heroes = static_cast<int>(roster.CharacterToggles.size());
    ASSERT_GE(heroes, 3);
    EXPECT_EQ(StoredInt("Characters0"), 1);
    for (int n = 1; n < heroes; ++n)
        EXPECT_EQ(StoredInt("Characters" + std::to_string(n)), 0);
    // Heroes not yet owned also get a stored level of 1, so a hero bought later has a level to
    // start from.
    for (int n = 0; n < heroes; ++n)
        EXPECT_EQ(StoredInt("Characters_Level" + std::to_string(n)), 1);
    EXPECT_EQ(roster.index, 0);
    EXPECT_TRUE(Shown(roster.UseBtn));
    EXPECT_TRUE(Shown(roster.UpBtn));
    EXPECT_FALSE(Shown(roster.BuyBtn));
    EXPECT_EQ(Price(roster.UpBtn), FormatNumber(Hero(0).exp));
    EXPECT_EQ(roster.nameText.Get()->text, "Panda");
    EXPECT_EQ(roster.Level_Text.Get()->text, "Level 1");
    EXPECT_EQ(roster.Atk.Get()->text, FormatNumber(Hero(0).Damage));
    EXPECT_TRUE(Mark(roster, 0, "Ison"));
    EXPECT_TRUE(Mark(roster, 1, "Mask"));
}

TEST_F(CharactersTest, BrowsingWrapsAroundBothEnds) {
    Characters& roster = OpenRoster();
    const int last = static_cast<int>(roster.CharacterToggles.size()) - 1;
    // One step back from index 0 lands on the last hero.
    Click(roster.LastButton);
    EXPECT_EQ(roster.index, last);
    EXPECT_TRUE(roster.CharacterToggles[last].Get()->IsOn());
    EXPECT_FALSE(roster.CharacterToggles[0].Get()->IsOn());
    EXPECT_TRUE(Shown(roster.BuyBtn));
    EXPECT_EQ(Price(roster.BuyBtn), std::to_string(Hero(last).UnlockNeedCoin));
    Click(roster.NextButton);
    EXPECT_EQ(roster.index, 0);
}

TEST_F(CharactersTest, SelectedToggleSlidesToWhereTheFirstStood) {
    Characters& roster = OpenRoster();
    Click(roster.NextButton);
    Click(roster.NextButton);
    Frames(40);
    // Each toggle takes up its width plus the spacing, so two steps move the row left by twice
    // that sum.
    EXPECT_NEAR(roster.parentRect.Get()->AnchoredPosition().x, -2 * (roster.parentSpace + roster.width),
                0.01f);
    // With a width of 0 the position check above could pass without the row having moved.
    EXPECT_GT(roster.width, 0);
}

// The row has no clipping, so at both ends of browsing every toggle, frames included,
// must stand inside the window that holds the row, and neighbours must not overlap.
TEST_F(CharactersTest, TheRowStaysInsideItsWindowAtBothEnds) {
    Characters& roster = OpenRoster();
    const UiRect box = roster.parentRect.Get()
                           ->GetTransform()
                           .Parent()
                           ->GetGameObject()
                           .GetComponent<RectTransform>()
                           ->CanvasRect();
    for (bool last : {false, true}) {
        // Browsing wraps, so a single click from the first hero reaches the other end of the row.
        if (last) Click(roster.LastButton);
        Frames(40);
        for (ComponentRef<Toggle>& toggle : roster.CharacterToggles) {
            // Inactive parts such as hidden marks are measured as well, since they can be shown
            // later.
            for (RectTransform* part :
                 toggle.Get()->GetGameObject().GetComponentsInChildren<RectTransform>(true)) {
                const UiRect r = part->CanvasRect();
                EXPECT_GE(r.min.x, box.min.x)
                    << part->GetGameObject().Name() << (last ? " at the last" : " at the first");
                EXPECT_LE(r.max.x, box.max.x)
                    << part->GetGameObject().Name() << (last ? " at the last" : " at the first");
            }
        }
    }
    // Spacing that is not negative keeps neighbouring toggles from overlapping.
    EXPECT_GE(roster.parentSpace, 0);
}

TEST_F(CharactersTest, BuyingOwnsTheHeroWithoutPuttingItInUse) {
    Characters& roster = OpenRoster(5000);
    const int price = Hero(1).UnlockNeedCoin;
    Click(roster.NextButton);
    Click(roster.BuyBtn);
    EXPECT_EQ(Game().Coin.Value(), 5000 - price);
    EXPECT_EQ(StoredInt("Characters1"), 2);
    // UsedBtn is the one shown for a hero that is owned but not in use; clicking it puts the hero
    // in use, after which UseBtn takes its place.
    EXPECT_TRUE(Shown(roster.UsedBtn));
    EXPECT_FALSE(Shown(roster.UseBtn));
    EXPECT_FALSE(Mark(roster, 1, "Mask"));

    Click(roster.UsedBtn);
    EXPECT_EQ(Game().HeroIndex.Value(), 1);
    // Both records change together: the former hero goes from 1 to 2 as the new one goes from 2 to
    // 1, so one hero stays marked as in use.
    EXPECT_EQ(StoredInt("Characters0"), 2);
    EXPECT_EQ(StoredInt("Characters1"), 1);
    EXPECT_TRUE(Mark(roster, 1, "Ison"));
    EXPECT_FALSE(Mark(roster, 0, "Ison"));
    EXPECT_TRUE(Shown(roster.UseBtn));
}

TEST_F(CharactersTest, TooFewCoinsOpenTheShop) {
    Characters& roster = OpenRoster(10);
    Click(roster.NextButton);
    Click(roster.BuyBtn);
    // A refused purchase puts the shop on top of the stack and leaves the coins and the ownership
    // record as they were.
    EXPECT_EQ(Stack().back(), "Shop");
    EXPECT_EQ(Game().Coin.Value(), 10);
    EXPECT_EQ(StoredInt("Characters1"), 0);
}

TEST_F(CharactersTest, UpgradeSpendsTheCostTruncated) {
    // The cost is exp times level. 150 coins fall short of 150.5 and open the shop, although the
    // truncated cost would be 150. 151 coins are enough, and paying the truncated 150 leaves 1.
    for (auto [coins, opensShop, left] : {std::tuple{150, true, 150}, {151, false, 1}}) {
        SCOPED_TRACE(coins);
        // Each case needs a new start, with the store and the hero's exp set before Launch.
        Restart();
        prefs->Put("Characters0", 1);
        prefs->Put("Characters_Level0", 3);
        prefs->Put("Coin", coins);
        Ctx().GetModel<ConfigModel>().HeroPropertysData[0].exp = 50.1666667f; // 150.5 at level 3
        Launch();
        Characters& roster = Open<Characters>("Characters", 0);
        EXPECT_EQ(Price(roster.UpBtn), "150.5");
        Click(roster.UpBtn);
        EXPECT_EQ(Stack().back() == "Shop", opensShop);
        EXPECT_EQ(Game().Coin.Value(), left);
        EXPECT_EQ(StoredInt("Characters_Level0"), opensShop ? 3 : 4);
        EXPECT_EQ(roster.Level_Text.Get()->text, opensShop ? "Level 3" : "Level 4");
    }
}

TEST_F(CharactersTest, HitEffectCountsTheHealthLabelBackInWholeNumbers) {
    Characters& roster = OpenRoster();
    // A fractional start shows that the count ends on the whole part, 100, not on 100.5.
    roster.Hp.Get()->SetText("100.5");
    roster.ClickImage();
    Frames(30);
    const std::string midway = roster.Hp.Get()->text;
    EXPECT_EQ(midway.find('.'), std::string::npos);
    roster.ClickImage(); // ignored while counting
    Frames(100);
    EXPECT_EQ(roster.Hp.Get()->text, "100");
    // The finished count must clear its tween, because a click is ignored while one is running.
    EXPECT_FALSE(roster.tween);
}

TEST_F(CharactersTest, MainMenuShowsTheChosenHeroWhenOnTopAgain) {
    Characters& roster = OpenRoster(5000);
    Click(roster.NextButton);
    Click(roster.BuyBtn);
    Click(roster.UsedBtn);
    Click(roster.CloseBtn);
    Transform* picture = Ui().Find("MainMenu")->GetTransform().Find("Hero");
    auto* skeleton = picture->GetGameObject().GetComponent<SkeletonInstance>();
    // Animation names count from 1, so hero index 1 plays player2.
    EXPECT_EQ(skeleton->State().GetCurrent(0)->Name(), "player2");
}

} // namespace
} // namespace zc::test
