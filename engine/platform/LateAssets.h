// Assets that arrive after start: the web build fetches the battle's art and music while
// the main menu shows. Code that needs them runs its action through WhenReady; where
// nothing is late (desktop, sim, tests that do not say otherwise) it runs at once.
//
//   LateAssets::WhenReady([] { EnterBattle(); });     // the game
//   LateAssets::Expect(); ... SetProgress(0.4f); ... Arrive();   // the platform
#pragma once

#include <functional>

namespace zc::LateAssets {

/// Everything has arrived (or nothing was ever late).
bool Ready();
/// 0..1 of the late assets' bytes arrived; 1 when ready.
float Progress();
/// Runs action at once when ready; otherwise keeps it (replacing an earlier one) until Arrive.
void WhenReady(std::function<void()> action);
/// An action is waiting for the late assets.
bool Waiting();
/// Forgets the waiting action.
void CancelWaiting();

// The platform's side.
/// Late assets are on their way: Ready is false until Arrive.
void Expect();
void SetProgress(float fraction);
/// Runs before the waiting action when the assets arrive (registers them with the engine).
void OnArrival(std::function<void()> handler);
/// The late assets are there: runs the arrival handlers, then the waiting action.
void Arrive();
/// Nothing late, no handlers, nothing waiting (tests).
void Reset();

} // namespace zc::LateAssets
