// Start-up panels and the fast-forward key.
#include "game/frame/GameLauncher.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/frame/UISystem.h"

namespace zc {

void GameLauncher::Start() {
    Time::SetTargetFrameRate(200);
    auto& ui = GetSystem<UISystem>();
    ui.PushMe("TopMessage", 1);
    ui.PushMe("MainMenu", 0);
}

void GameLauncher::Update() {
    // W fast-forwards the game tenfold (a keyboard-only testing aid).
    if (Input::GetKeyDown(Key::W)) Time::SetTimeScale(Time::TimeScale() == 10.0f ? 1.0f : 10.0f);
}

} // namespace zc
