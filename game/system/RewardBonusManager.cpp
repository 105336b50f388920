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
constexpr int FirstWeaponIndex = 5;

FightModel& Fight() { return Context::Interface().GetModel<FightModel>(); }
float MaxHp() { return Context::Interface().GetSystem<PlayerSystem>().Hp(); }

std::string LangText(int id) {
    return Context::Interface().GetModel<ConfigModel>().GetLangs(id).value_or("");
}

RewardBonusData Stat(float priority, const char* icon, const char* title, std::vector<int> values, int langId,
                     Observable<float> FightModel::*field) {
    return {priority, icon, title, std::move(values), LangText(langId), [field](int v) {
                Observable<float>& bonus = Fight().*field;
                bonus = bonus.Value() + float(v);
            }};
}

RewardBonusData Weapon(const char* icon, int langId, WeaponType kind) {
    return {0, icon, "Weapon", {}, LangText(langId), [kind](int) {
                Fight().TreasureWeapon = kind;
                if (Scene* scene = Scene::Current()) {
                    if (auto* hud = scene->FindObjectOfType<BulletCountUI>()) hud->TreasureWeapon();
                }
            }};
}

} // namespace

std::vector<RewardBonusData> RewardBonusManager::RewardBonusDatas() const {
    std::vector<RewardBonusData> table;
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
    return table;
}

std::vector<RewardBonusData> RewardBonusManager::OfferableBonuses() const {
    std::vector<RewardBonusData> list = RewardBonusDatas();
    FightModel& fight = Fight();
    auto weapon = list.begin() + FirstWeaponIndex;
    if (fight.TreasureWeapon.Value() != WeaponType::Weapon_1) {
        list.erase(weapon, weapon + 3);
    } else if (fight.RandomWeapon.Value() != WeaponType::Weapon_1) {
        // The unlock gate already gives this one in this battle.
        list.erase(weapon + (int(fight.RandomWeapon.Value()) - 1));
    }
    if (fight.Hp.Value() >= MaxHp()) list.erase(list.begin() + RecoveryIndex);
    return list;
}

std::vector<RewardBonusData> RewardBonusManager::GetRandomRewardBonus() {
    std::vector<RewardBonusData> remaining = OfferableBonuses();
    std::vector<RewardBonusData> drawn;
    // At least five entries remain after the removals, so the three draws never repeat one.
    for (int i = 0; i < 3; ++i) {
        int index = RandomIndex(remaining);
        drawn.push_back(std::move(remaining[index]));
        remaining.erase(remaining.begin() + index);
    }
    return drawn;
}

std::vector<float> RewardBonusManager::CreateWeights(const std::vector<RewardBonusData>& list) {
    std::vector<float> weights;
    for (size_t i = 0; i < list.size(); ++i)
        weights.push_back(float(std::pow(double(i + 1), double(list[i].Priority))));
    return weights;
}

int RewardBonusManager::RandomByWeights(const std::vector<float>& weights) {
    float total = 0;
    for (float w : weights) total += w;
    float r = Random::Range(0.0f, total);
    float sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (r <= sum) return int(i);
    }
    return int(weights.size()) - 1;
}

int RewardBonusManager::RandomIndex(const std::vector<RewardBonusData>& list) {
    return RandomByWeights(CreateWeights(list));
}

} // namespace zc
