// Where the UI is on the page: every active UI object's path and its box in page
// pixels, for the browser test to press real buttons and for people checking the layout.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>

#include <glm/vec2.hpp>

namespace zc {

class Scene;

/// [{"path":"UpCanvas_0/MainMenu/StartGameBtn","x":..,"y":..,"width":..,"height":..}, ...] in
/// scene order; toPage maps screen pixels (origin bottom-left) to page pixels (origin top-left).
nlohmann::json PageLayout(const Scene& scene, const std::function<glm::vec2(glm::vec2)>& toPage);

} // namespace zc
