// The label that sums up the four bonuses won from upgrade cards in this battle.
#pragma once

#include "game/frame/BaseController.h"

namespace zc {

class BuffUIShow : public BaseController {
public:
    /// Language text that lays out the bonuses: {0} stream speed, {1} attack, {2} critical chance,
    /// {3} critical damage.
    static constexpr int SummaryText = 12;

    void Start() override;

private:
    void Refresh();
};

} // namespace zc
