// Screens the game builds in code rather than from a template (the simulated advertisement,
// the battle's loading card): a root on its own canvas above the game's two layers with a
// full-screen backdrop that takes the pointer, and the images and labels put on it.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zc::overlay {

/// Canvas order above the game's layers "UpCanvas_0" and "UpCanvas_1".
constexpr int SortingOrder = 100;

/// A root object with its own canvas and a dark backdrop over the whole screen: nothing of the game
/// below takes the pointer while it exists.
GameObject& Root(const std::string& name);
/// An image of the game's UI atlas (sliced when asked); an empty sprite is a plain colour.
Image& AddImage(GameObject& parent, const std::string& name, const std::string& sprite, glm::vec2 position,
                glm::vec2 size, ImageType type = ImageType::Simple);
/// Dark text on a cream card; white outlined text (onCard false) on a coloured button.
Text& AddLabel(GameObject& parent, const std::string& name, const std::string& text, float size,
               glm::vec2 position, glm::vec2 box, bool onCard = true);

} // namespace zc::overlay
