// The reference fields of every panel and the objects they point to: the names a script's
// `tap PANEL.FIELD` takes and the paths a `tap PATH` takes, without reading the templates.
#pragma once

#include <string>
#include <vector>

namespace zc {

class Scene;

/// One line per reference of each panel template under Prefab/UI, sorted by panel:
/// "MainMenu.StartGameBtn  MainMenu/Bottom/Start" (the path below the panel's canvas); arrays
/// list each element ("Characters.CharacterToggles[2]  ..."); an empty one says so.
/// Only the panel named by `only` when it is not empty; false with a message when there is no such panel.
/// The templates are built under an inactive object of the scene, so none of their code runs.
bool PanelFieldLines(Scene& scene, const std::string& only, std::vector<std::string>& lines,
                     std::string& error);

} // namespace zc
