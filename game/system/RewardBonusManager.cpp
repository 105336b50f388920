// The card upgrade table and its weighted draw.
#include "game/system/RewardBonusManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/battle/hud/BulletCountUI.h"
#include "game/frame/Context.h"
#include "game/model/ConfigModel.h"
#include "game/model/FightModel.h"
#include "game/system/PlayerSystem.h"

namespace zc {
namespace {

using WeaponType = FightModel::WeaponType;

// Table positions the removals refer to.
constexpr int RecoveryIndex = 0;
// Must match the push order in RewardBonusDatas, where the three weapons take positions 5 to 7. An
// entry inserted before them shifts this value.
constexpr int FirstWeaponIndex = 5;

FightModel& Fight() {
    return Context::Interface().GetModel<FightModel>();
}
float MaxHp() {
    return Context::Interface().GetSystem<PlayerSystem>().Hp();
}

std::string LangText(int id) {
    return Context::Interface().GetModel<ConfigModel>().GetLangs(id).value_or("");
}

RewardBonusData Stat(float priority, const char* icon, const char* title, std::vector<int> values, int langId,
                     Observable<float> FightModel::*field) {
    // The action keeps only the member pointer and looks up the FightModel when it is applied.
    // Upgrades add up: 10 followed by 20 leaves the bonus 30 higher.
    return {priority, icon, title, std::move(values), LangText(langId), [field](int v) {
                Observable<float>& bonus = Fight().*field;
                bonus = bonus.Value() + float(v);
            }};
}

RewardBonusData Weapon(const char* icon, int langId, WeaponType kind) {
    // Priority 0 gives a weight of 1 at any position, since (i + 1) ^ 0 is 1.
    return {0, icon, "Weapon", {}, LangText(langId), [kind](int) {
                Fight().TreasureWeapon = kind;
                if (Scene* scene = Scene::Current()) {
                    if (auto* hud = scene->FindObjectOfType<BulletCountUI>()) hud->TreasureWeapon();
                }
            }};
}

} // namespace

const std::vector<RewardBonusData>& RewardBonusManager::RewardBonusDatas() {
    int lang = Context::Interface().GetModel<ConfigModel>().LangIndex.Value();
    // Entries handed out earlier point into table_, so it is rebuilt only when the language
    // differs; clearing it invalidates those pointers.
    if (lang == tableLang_) return table_;
    tableLang_ = lang;
    std::vector<RewardBonusData>& table = table_;
    table.clear();
    // The value is a percentage of full health, capped at the maximum: with 150 of 200 health,
    // drawing 30 adds 60 and ends at 200.
    table.push_back({1, "UISprite/icon/shuxing3", "Recovery", {30, 50, 100}, LangText(2), [](int v) {
                         float max = MaxHp();
                         Fight().Hp = std::min(max, Fight().Hp.Value() + float(v) / 100.0f * max);
                     }});
    table.push_back(Stat(0.5f, "UISprite/icon/shuxing1", "ATK", {5, 10, 15, 20}, 3, &FightModel::AddAtk));
    table.push_back(Stat(1, "UISprite/icon/shuxing2", "ATK", {10, 20, 30}, 4, &FightModel::AddCrt));
    table.push_back(Stat(1, "UISprite/icon/shuxing2", "ATK", {15, 30, 50}, 5, &FightModel::AddCrtDamage));
    table.push_back(Stat(1, "UISprite/icon/shuxing1", "ATK", {30, 40, 50}, 6, &FightModel::AddAtkSpeed));
    table.push_back(Weapon("UISprite/icon/weapons/w-2", 14, WeaponType::Weapon_2));
    table.push_back(Weapon("UISprite/icon/weapons/w-3", 15, WeaponType::Weapon_3));
    table.push_back(Weapon("UISprite/icon/weapons/w-4", 16, WeaponType::Weapon_4));
    table.push_back({1, "UISprite/icon/shuxing4", "Resupply", {50, 100, 150, 200}, LangText(7), [](int v) {
                         Fight().BulletCount = Fight().BulletCount.Value() + v;
                     }});
    return table_;
}

const RewardBonusManager::Entries& RewardBonusManager::OfferableBonuses() {
    const std::vector<RewardBonusData>& table = RewardBonusDatas();
    Entries& list = offerable_;
    list.clear();
    for (const RewardBonusData& entry : table)
        list.push_back(&entry);
    FightModel& fight = Fight();
    // Weapons are removed before Recovery, because erasing position 0 first would shift them all
    // down by one. Removing a single weapon relies on the enum following table order, with
    // Weapon_2 directly after Weapon_1.
    auto weapon = list.begin() + FirstWeaponIndex;
    if (fight.TreasureWeapon.Value() != WeaponType::Weapon_1) {
        // A treasure weapon is already held, so all three weapon entries go.
        list.erase(weapon, weapon + 3);
    } else if (fight.RandomWeapon.Value() != WeaponType::Weapon_1) {
        // The unlock gate already gives this one in this battle.
        list.erase(weapon + (int(fight.RandomWeapon.Value()) - 1));
    }
    // The earlier removals were at higher positions, so Recovery is still at its table position.
    if (fight.Hp.Value() >= MaxHp()) list.erase(list.begin() + RecoveryIndex);
    return list;
}

std::array<const RewardBonusData*, 3> RewardBonusManager::GetRandomRewardBonus() {
    // The draws erase from this copy, which leaves offerable_ whole.
    remaining_ = OfferableBonuses();
    std::array<const RewardBonusData*, 3> drawn{};
    // At least five entries remain after the removals, so the three draws never repeat one.
    for (const RewardBonusData*& pick : drawn) {
        // Weights follow the current positions, so they are computed again for each draw. Resupply
        // weighs 9 at position 8 of the full table, but 6 once the three weapons are gone.
        CreateWeights(remaining_, weights_);
        int index = RandomByWeights(weights_);
        // The pick points into table_, not into remaining_, so the erase below does not affect it.
        pick = remaining_[index];
        remaining_.erase(remaining_.begin() + index);
    }
    return drawn;
}

void RewardBonusManager::CreateWeights(const Entries& list, std::vector<float>& weights) {
    weights.clear();
    // For the full table this gives 1, 1.41, 3, 4, 5, 1, 1, 1 and 9, about 26.4 in total, so
    // Resupply comes up in roughly a third of first draws.
    for (size_t i = 0; i < list.size(); ++i)
        weights.push_back(float(std::pow(double(i + 1), double(list[i]->Priority))));
}

int RewardBonusManager::RandomByWeights(const std::vector<float>& weights) {
    float total = 0;
    for (float w : weights)
        total += w;
    float r = Random::Range(0.0f, total);
    float sum = 0;
    // Walks the running sum until it reaches r: with weights 1, 3 and 4 and r = 3.5, the sums 1
    // and 4 select index 1.
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (r <= sum) return int(i);
    }
    // An empty list would yield -1, so callers must pass at least one weight.
    return int(weights.size()) - 1;
}

} // namespace zc
