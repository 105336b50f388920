// The autoplay bot's card choice: recognises a dealt card by its text and values it for the battle now.
#pragma once

#include <array>

namespace zc {

class CardChoose;
struct WeaponOption;

enum class CardKind {
    Recovery,
    Attack,
    CritChance,
    CritDamage,
    AttackSpeed,
    Resupply,
    Weapon2,
    Weapon3,
    Weapon4,
    Unknown
};

/// A dealt card as the player reads it: what it does and the number on it.
struct CardRead {
    CardKind kind = CardKind::Unknown;
    int value = 0;
};

/// Matches the card's description against the game's texts in the current language.
CardRead ReadCard(const WeaponOption& option);

/// What the card adds to the battle as it stands now (hero's health share, ammunition, bonuses so far).
float CardWorth(const CardRead& card, float hpShare, int ammo);

/// The three options the panel has dealt, in card order.
std::array<const WeaponOption*, 3> DealtOptions(const CardChoose& panel);

/// Index 0..2 of the card worth most now.
int PickCard(const std::array<const WeaponOption*, 3>& options, float hpShare, int ammo);

} // namespace zc
