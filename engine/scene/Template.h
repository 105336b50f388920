// Templates: JSON object trees addressed by resource path ("Prefab/UI/Checkin") and
// instantiated into the current scene. The schema is in docs/TEMPLATES.md.
//
// A whole tree is built inside one Scene build, so Awake and OnEnable run only after every
// field and reference is bound. A missing or malformed template logs one error naming the
// file and the problem and instantiates nothing.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentRegistry.h"

namespace zc {

/// Applies a node key the engine does not know itself ("rect" for UI layout) to the node's object.
using NodeKeyHandler = std::function<bool(GameObject&, const nlohmann::json&, FieldContext&)>;
/// Checks one asset a template names; answers the problem ("no sprite 'UISprite/x'") or none.
using AssetChecker = std::function<std::optional<std::string>(std::string_view resourcePath)>;

namespace TemplateLoader {

void RegisterNodeKey(std::string key, NodeKeyHandler handler);
/// Asset kinds come from ReflectBuilder::Asset; "template" is checked by the loader itself.
void RegisterAssetChecker(std::string kind, AssetChecker checker);
/// Templates are parsed once per assets root and path; tools and tests may drop the cache.
void ClearCache();
/// Parses a template into the cache now (and the templates it nests), so that its first
/// Instantiate need not; a broken one is reported when it is instantiated.
void Preload(std::string_view resourcePath);

} // namespace TemplateLoader

/// Builds the template under parent (its root keeps the template's local transform).
/// Returns the root, or null after logging the problem.
GameObject* Instantiate(std::string_view resourcePath, Transform* parent = nullptr);
/// As above, with the root placed at a world position and rotation.
GameObject* Instantiate(std::string_view resourcePath, glm::vec3 position, glm::quat rotation,
                        Transform* parent = nullptr);

/// Builds the template under parent for a pool, inactive and not woken: its components' Awake and
/// OnEnable wait for its first activation, which also gives them the frame-call turns of an object
/// made at that moment (Scene::MarkMadeAhead). Returns the root, or null after logging the problem.
GameObject* InstantiateAhead(std::string_view resourcePath, Transform* parent);

/// Every problem of a template and of the templates and assets it names (the content check).
/// Builds it in the current scene (or a scratch one) and leaves nothing behind.
std::vector<std::string> ValidateTemplate(std::string_view resourcePath);

} // namespace zc
