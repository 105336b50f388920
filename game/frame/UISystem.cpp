// Panel stack operations.
#include "game/frame/UISystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace zc {

// Keeps open panels in stackUI, bottom to top, and created panels in stackDic by name, so a closed
// panel can be shown again without being rebuilt. Pushing pauses the old top and shows the new
// one; popping exits the top and resumes the one below. Initialisation empties both containers and
// looks up the canvases in the current scene, so the tagged canvases must exist by then or new
// panels get no parent.
void UISystem::OnInit() {
    stackUI.clear();
    stackDic.clear();
    Scene* scene = Scene::Current();
    uiCanvas_0 = scene ? scene->FindWithTag("UpCanvas_0") : nullptr;
    uiCanvas_1 = scene ? scene->FindWithTag("UpCanvas_1") : nullptr;
}

void UISystem::PushMe(const std::string& name, int layer) {
    auto cached = stackDic.find(name);
    BaseUI* panel = cached != stackDic.end() ? cached->second.Get() : nullptr;

    if (!stackUI.empty()) {
        BaseUI* top = stackUI.back().Get();
        // Pushing the panel already on top changes nothing: it gets neither OnPause nor a second
        // OnShow.
        if (panel && top == panel) return;
        if (top) top->OnPause();
    }

    if (!panel) {
        GameObject* parent = layer == 0 ? uiCanvas_0.Get() : layer == 1 ? uiCanvas_1.Get() : nullptr;
        GameObject* object = Instantiate("Prefab/UI/" + name, parent ? &parent->GetTransform() : nullptr);
        panel = object ? object->GetComponent<BaseUI>() : nullptr;
        if (!panel) {
            // A packaging fault: say so once per push and leave the stack as it was.
            Log::Error("panel '%s' cannot be opened: Prefab/UI/%s %s", name.c_str(), name.c_str(),
                       object ? "has no panel component" : "could not be instantiated");
            if (object) Scene::Current()->Destroy(object);
            if (!stackUI.empty()) {
                // Undoes the OnPause sent above, since the old top stays on top after a failed
                // creation.
                if (BaseUI* top = stackUI.back().Get()) top->OnResume();
            }
            return;
        }
        object->SetName(name);
        panel->Init();
        // Cached only after Init, so Init runs once per created object. The assignment also
        // replaces an entry whose panel has been destroyed.
        stackDic[name] = ComponentRef<BaseUI>(panel);
    }

    panel->OnShow();
    // Added after OnShow, so during OnShow Top() still gives the previous panel.
    stackUI.push_back(ComponentRef<BaseUI>(panel));
}

void UISystem::PopMe() {
    if (stackUI.empty()) return;
    BaseUI* top = stackUI.back().Get();
    stackUI.pop_back();
    if (top) top->OnExit();
    if (!stackUI.empty()) {
        if (BaseUI* next = stackUI.back().Get()) next->OnResume();
    }
}

void UISystem::PopAll() {
    while (!stackUI.empty()) {
        BaseUI* top = stackUI.back().Get();
        stackUI.pop_back();
        if (top) top->OnExit();
    }
}

void UISystem::PopMe(const std::string& name) {
    while (true) {
        // Looked up afresh on each turn, because PopMe() runs panel callbacks that may change the
        // cache or the stack. With A, B, C open, PopMe("A") closes C and then B, and B is briefly
        // resumed in between. A name missing from the cache closes nothing.
        auto cached = stackDic.find(name);
        if (cached == stackDic.end() || stackUI.empty()) return;
        if (stackUI.back() == cached->second) return;
        PopMe();
    }
}

std::vector<GameObject*> UISystem::PopAllHideUI() {
    std::vector<GameObject*> hidden;
    for (auto it = stackDic.begin(); it != stackDic.end();) {
        bool open = std::find(stackUI.begin(), stackUI.end(), it->second) != stackUI.end();
        if (open) {
            ++it;
            continue;
        }
        if (BaseUI* panel = it->second.Get()) hidden.push_back(&panel->GetGameObject());
        // erase returns the next entry, which keeps the loop valid. The objects are not destroyed
        // here, and the next push of such a name creates a new panel.
        it = stackDic.erase(it);
    }
    return hidden;
}

std::vector<std::string> UISystem::StackNames() const {
    std::vector<std::string> names;
    for (const auto& entry : stackUI) {
        BaseUI* panel = entry.Get();
        names.push_back(panel ? panel->GetGameObject().Name() : std::string("<destroyed>"));
    }
    return names;
}

BaseUI* UISystem::Top() const {
    return stackUI.empty() ? nullptr : stackUI.back().Get();
}

BaseUI* UISystem::Find(const std::string& name) const {
    auto it = stackDic.find(name);
    return it == stackDic.end() ? nullptr : it->second.Get();
}

} // namespace zc
