// The game's first scene and its frame, shared by the desktop game and the
// headless sim: systems, the tagged root objects, the launcher, saves, seed.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "apps/common/AppOptions.h"
#include "engine/scene/Scene.h"

namespace zc {

class Platform;
class Renderer;

class GameApp {
public:
    /// Builds the scene and the context. False with a message when start-up
    /// cannot go on (a configuration file missing or malformed, a bad option).
    bool Start(const AppOptions& options, bool headless, std::string& error);
    /// One frame of realDelta seconds; saves are flushed at its end.
    void Frame(float realDelta);
    /// Saves pending changes (also at quit).
    void Shutdown();
    /// Passes the platform's focus changes on to the scene (OnApplicationFocus); after Start.
    void FollowFocus(Platform& platform);

    Scene& GetScene() { return *scene_; }
    /// Draws nothing until a GL context is attached (AttachGl on it).
    Renderer& GetRenderer() { return *renderer_; }
    /// The JSON of the sim's dump: panels, time scale, every model and system.
    nlohmann::json Dump() const;

private:
    void BuildRoots();

    std::unique_ptr<Scene> scene_;
    Renderer* renderer_ = nullptr;
};

/// The default assets folder: next to the executable's build tree, else the source tree's.
std::string DefaultAssetsDir();
/// The images the first screen (the main menu) draws, decoded at start-up before the others.
inline constexpr std::string_view FirstScreenImages[] = {"Atlas/menu_bg.png", "Atlas/ui.png",
                                                         "Atlas/characters.png"};
/// The assets folder a run uses: --assets, else the default.
std::string AssetsDirOf(const AppOptions& options);

} // namespace zc
