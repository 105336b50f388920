// The win panel: the defeat panel's reward needle with the win sound and analytics,
// and, on closing after the newest level, the next level unlocked.
#pragma once

#include "game/model/GameModel.h"
#include "game/ui/outcome/Defeat.h"

namespace zc {

class Win : public Defeat {
public:
    /// The last level index that can be unlocked.
    static constexpr int LastLevel = GameModel::LastLevel;

    void OnShow() override;
    void OnExit() override;

protected:
    const char* Advertiser() const override { return "Win"; }
};

} // namespace zc
