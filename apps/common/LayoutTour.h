// The layout check over the whole game: every panel and panel state (signed check-in, each hero
// of the roster, the card panel with each card kind, both outcome panels, the revive offer, the
// reward popup with and without its double button, the battle HUD, the advertisement overlay),
// each opened in a freshly started game, at several window sizes and in both languages.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/common/AppOptions.h"

namespace zc {

class GameApp;

struct LayoutState {
    std::string name;
    /// Brings a game standing at the main menu into the state; the check then lets it settle.
    std::function<void(GameApp&)> open;
};

struct LayoutWindow {
    int width, height;
};

struct LayoutTourDef {
    std::vector<LayoutWindow> windows{{1080, 1920}, {412, 915}, {768, 1024}, {1600, 900}};
    std::vector<int> languages{1, 2}; // 1 Chinese, 2 English
    AppOptions options;               // assets and the like; window, language, clock and seed are set per run
};

/// Every state the check opens, in a fixed order.
const std::vector<LayoutState>& LayoutStates();

/// Opens the named state in a game just started (its first frame not yet run) and lets it
/// settle; false with the reason (an unknown name lists the known ones).
bool OpenLayoutState(GameApp& app, const std::string& name, std::string& error);

/// Lines "[412x915 zh] Checkin signed: UpCanvas_1/Checkin/...: covered by ..."; empty when clean.
/// A state that cannot be opened is a problem of its own.
std::vector<std::string> CheckLayout(const LayoutTourDef& def);

} // namespace zc
