// The win panel.
#include "game/ui/outcome/Win.h"

#include <algorithm>

#include "game/model/GameModel.h"
#include "game/system/AudioSystem.h"

namespace zc {

// Adds the win sound to the opening shared with Defeat, and level progress to its closing.
void Win::OnShow() {
    Show();
    GetSystem<AudioSystem>().OnPlayOnceSoundEffect("Win");
}

void Win::OnExit() {
    Defeat::OnExit();
    GameModel& game = GetModel<GameModel>();
    // Replaying an older level changes nothing; at 19 the clamp holds PassLevel.
    if (game.NowLevelIndex.Value() == game.PassLevel.Value())
        game.PassLevel = std::clamp(game.PassLevel.Value() + 1, 0, LastLevel);
}

} // namespace zc
