// Template registration of the card panel, the battle outcome panels and the reward popup.
#pragma once

namespace zc {

/// Registers CardChoose, CardItem, Defeat, Win, Resurgence and Reward; the app calls it once.
void RegisterOutcomeComponents();

} // namespace zc
