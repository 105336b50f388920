// Builds each panel template without running it and lists where its reference fields point.
#include "apps/common/PanelFields.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/frame/BaseUI.h"

namespace zc {

namespace {

/// Template names directly under Prefab/UI, sorted.
std::vector<std::string> PanelTemplateNames() {
    std::vector<std::string> names;
    for (const std::filesystem::path file : Assets::ListFolder("Prefab/UI")) {
        // Takes the name without its extension: "MainMenu.json" gives "MainMenu". Other files in
        // the folder are skipped.
        if (file.extension() == ".json") names.push_back(file.stem().string());
    }
    // Makes the output independent of the order in which the folder is listed.
    std::sort(names.begin(), names.end());
    return names;
}

// Looks at the root's own components and not at its children. Null means the template is no panel,
// and PanelFieldLines passes over it.
BaseUI* PanelOf(GameObject& root) {
    for (const auto& component : root.Components()) {
        if (auto* panel = dynamic_cast<BaseUI*>(component.get())) return panel;
    }
    return nullptr;
}

/// The path of object below the holder the templates are built under.
std::string PathBelow(const GameObject& holder, const GameObject& object) {
    std::string path = object.GetTransform().Path();
    // Cuts off the holder's name and the slash: "PanelFields/MainMenu/Bottom/Start" loses 12
    // characters. The min keeps substr from throwing when the path is the holder's name alone.
    return path.substr(std::min(path.size(), holder.Name().size() + 1));
}

void AppendFieldLines(const GameObject& holder, const GameObject& root, const BaseUI& panel,
                      std::vector<std::string>& lines) {
    // typeid on a reference gives the object's actual class, so the fields found are those of the
    // concrete panel and not of BaseUI.
    const ComponentType* type = ComponentRegistry::Find(ComponentRegistry::NameOf(typeid(panel)));
    if (!type) return;
    for (const FieldInfo& field : type->fields) {
        // Fields that hold plain values have no references function.
        if (!field.references) continue;
        std::string name = root.Name() + "." + field.name;
        std::vector<GameObjectRef> refs = field.references(panel);
        if (refs.empty()) lines.push_back(name + "  (empty)");
        for (size_t i = 0; i < refs.size(); ++i) {
            // The index appears only when there are several references, so an array with one
            // element is listed like a single field.
            std::string shown = refs.size() > 1 ? name + "[" + std::to_string(i) + "]" : name;
            const GameObject* target = refs[i].Get();
            lines.push_back(shown + "  " + (target ? PathBelow(holder, *target) : "(none)"));
        }
    }
}

} // namespace

bool PanelFieldLines(Scene& scene, const std::string& only, std::vector<std::string>& lines,
                     std::string& error) {
    GameObject& holder = scene.CreateGameObject("PanelFields");
    // Must come before the first Instantiate, or the templates would be built under an active
    // object.
    holder.SetActive(false);
    std::vector<std::string> panels;
    for (const std::string& name : PanelTemplateNames()) {
        GameObject* root = Instantiate("Prefab/UI/" + name, &holder.GetTransform());
        BaseUI* panel = root ? PanelOf(*root) : nullptr;
        // Every panel is noted, even one that `only` leaves out, so the message below can list the
        // valid names.
        if (panel) panels.push_back(root->Name());
        if (panel && (only.empty() || only == root->Name())) AppendFieldLines(holder, *root, *panel, lines);
    }
    // The lines are strings of their own and stay valid once the templates are gone.
    scene.Destroy(&holder);
    if (!only.empty() && std::find(panels.begin(), panels.end(), only) == panels.end()) {
        std::string known;
        for (const std::string& name : panels)
            known += (known.empty() ? "" : ", ") + name;
        error = "no panel '" + only + "' (the panels: " + known + ")";
        return false;
    }
    return true;
}

} // namespace zc
