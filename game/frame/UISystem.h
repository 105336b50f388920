// The panel stack: opens and closes panels by name on two layers, creates each
// panel from its template on first use and keeps it, and calls the panels'
// lifecycle (Init, OnShow, OnPause, OnResume, OnExit).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Architecture.h"
#include "engine/scene/GameObject.h"
#include "game/frame/BaseUI.h"

namespace zc {

class UISystem : public ISystem {
public:
    /// Opens the named panel on top; layer 0 or 1 picks the canvas on first creation.
    void PushMe(const std::string& name, int layer);
    /// Closes the top panel.
    void PopMe();
    /// Closes every open panel (no OnResume).
    void PopAll();
    /// Closes panels until the named one is on top (all of them if it is not open).
    void PopMe(const std::string& name);
    /// Takes every created panel that is not open out of the cache and returns their objects.
    std::vector<GameObject*> PopAllHideUI();

    /// Names of the open panels, bottom to top.
    std::vector<std::string> StackNames() const;
    /// The open panel on top, or null.
    BaseUI* Top() const;
    /// A created panel by name (open or not), or null.
    BaseUI* Find(const std::string& name) const;

protected:
    void OnInit() override;

private:
    std::vector<ComponentRef<BaseUI>> stackUI;
    std::map<std::string, ComponentRef<BaseUI>> stackDic;
    GameObjectRef uiCanvas_0;
    GameObjectRef uiCanvas_1;
};

} // namespace zc
