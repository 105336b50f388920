// The process-wide late-asset state; everything runs on the main thread.
#include "engine/platform/LateAssets.h"

#include <algorithm>
#include <vector>

namespace zc::LateAssets {
namespace {

// Holds back one action until late assets are in. The shared state starts ready, so WhenReady runs
// its action at once; after Expect it stores the action instead. Arrive marks the state ready
// first, then runs the handlers and the stored action.
struct State {
    bool ready = true;
    float progress = 1;
    std::function<void()> waiting;
    std::vector<std::function<void()>> arrivalHandlers;
};

State& Get() {
    static State state;
    return state;
}

} // namespace

bool Ready() {
    return Get().ready;
}

float Progress() {
    return Get().progress;
}

void WhenReady(std::function<void()> action) {
    if (Get().ready) {
        action();
        return;
    }
    Get().waiting = std::move(action);
}

bool Waiting() {
    return static_cast<bool>(Get().waiting);
}

void CancelWaiting() {
    Get().waiting = nullptr;
}

void Expect() {
    Get().ready = false;
    Get().progress = 0;
}

void SetProgress(float fraction) {
    // A report that comes after Arrive is ignored, so progress stays 1.
    if (!Get().ready) Get().progress = std::clamp(fraction, 0.0f, 1.0f);
}

void OnArrival(std::function<void()> handler) {
    Get().arrivalHandlers.push_back(std::move(handler));
}

void Arrive() {
    State& state = Get();
    if (state.ready) return;
    state.ready = true;
    state.progress = 1;
    // Handlers stay registered: a second Expect and Arrive runs them again.
    for (const auto& handler : state.arrivalHandlers)
        handler();
    // Moved out before the call, so an action that calls Expect and WhenReady can leave a new one
    // waiting.
    if (std::function<void()> waiting = std::move(state.waiting)) {
        state.waiting = nullptr;
        waiting();
    }
}

void Reset() {
    Get() = State{};
}

} // namespace zc::LateAssets
