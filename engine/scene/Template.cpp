// Template parsing (cached per path), building into the scene, and the content check.
#include "engine/scene/Template.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Scene.h"

namespace zc {

using nlohmann::json;

namespace {

// Turns JSON templates into scene objects in two stages, so that the text is read and checked once
// and then built many times. Load returns a cached plan or has Parse make one, loading nested
// templates on the way. Builder then creates objects from the plan inside an open scene build, and
// binds references once the whole tree stands. Faults gather in a Problems list, and a tree with
// any fault is discarded before its components wake. The content check uses the same stages but
// collects every problem it meets, then follows asset fields into the templates they name.
struct TemplateFile;

struct ComponentPlan {
    std::string where; // "children[0].components[1] (Image)"
    std::string type;
    bool enabled = true;
    // Raw values by field name. Parsing checks just the names; the values are converted and
    // checked when ApplyField runs on a real component.
    json fields = json::object();
};

// Optional members tell "not written" from a written default. That matters where a node nests a
// template: a key left out keeps the value of the nested root.
struct NodePlan {
    std::string where; // "" for the root, "children[0].children[2]" below it
    std::optional<std::string> name, tag;
    std::optional<bool> active;
    std::optional<int> layer;
    std::optional<glm::vec3> position, rotation, scale;
    std::vector<std::pair<std::string, json>> extraKeys; // handled by registered node keys
    std::vector<ComponentPlan> components;
    std::vector<NodePlan> children;
    // Shared ownership keeps the nested plan alive as long as the plan using it, even if the cache
    // is cleared meanwhile.
    std::shared_ptr<const TemplateFile> nested;
};

struct TemplateFile {
    std::string path; // resource path, "Prefab/UI/Checkin"
    std::string file; // for messages, "Prefab/UI/Checkin.json"
    NodePlan root;
};

/// The problems found so far; Instantiate stops at the first, the content check collects all.
struct Problems {
    bool collectAll = false;
    std::vector<std::string> list;

    bool Stop() const { return !collectAll && !list.empty(); }
    // Gives, for example, "Prefab/UI/Checkin.json: children[0]: unknown key 'colour'"; with an
    // empty where the middle part drops out.
    void Add(const std::string& file, std::string_view where, const std::string& problem) {
        list.push_back(file + ": " + (where.empty() ? "" : std::string(where) + ": ") + problem);
    }
};

struct LoaderState {
    std::map<std::string, NodeKeyHandler, std::less<>> nodeKeys;
    std::map<std::string, AssetChecker, std::less<>> assetCheckers;
    struct Cached {
        std::shared_ptr<const TemplateFile> file;
        // The first problem found when file is null, empty otherwise. A failure is remembered like
        // a success.
        std::string error;
    };
    std::map<std::string, Cached> cache; // key: assets root + '\n' + resource path
};

// Built at the first call, so handlers can be registered during static initialization whatever the
// order of the source files.
LoaderState& State() {
    static LoaderState state;
    return state;
}

// Join("", "children[0]") gives "children[0]", and joining "components[1]" to that gives
// "children[0].components[1]".
std::string Join(const std::string& where, const std::string& part) {
    return where.empty() ? part : where + "." + part;
}

// Declared ahead because loading is mutually recursive: Load calls Parse, whose Parser calls Load
// for each nested template. The stack holds the paths being parsed, outermost first.
std::shared_ptr<const TemplateFile> Load(std::string_view path, std::vector<std::string>& stack);

// Parsing --------------------------------------------------------------------------------------------------

/// JSON text to a NodePlan tree; every key is checked, nested templates are loaded through the cache.
class Parser {
public:
    Parser(const TemplateFile& file, std::vector<std::string>& stack, Problems& problems)
        : file_(file), stack_(stack), problems_(problems) {}

    // Sets where first, since ParseKey takes the place for its messages from the node.
    // nlohmann::json keeps object keys sorted, so the first problem reported follows key order,
    // not the order in the file.
    void ParseNode(const json& j, const std::string& where, NodePlan& node) {
        node.where = where;
        if (!j.is_object()) return Fail(where, "a node must be an object");
        for (const auto& [key, value] : j.items()) {
            if (problems_.Stop()) return;
            ParseKey(key, value, node);
        }
    }

private:
    void Fail(const std::string& where, const std::string& problem) {
        problems_.Add(file_.file, where, problem);
    }

    void ParseKey(const std::string& key, const json& value, NodePlan& node) {
        const std::string& where = node.where;
        if (key == "name" || key == "tag") {
            if (!value.is_string()) return Fail(where, "'" + key + "' expects a text");
            (key == "name" ? node.name : node.tag) = value.get<std::string>();
        } else if (key == "active") {
            if (!value.is_boolean()) return Fail(where, "'active' expects true or false");
            node.active = value.get<bool>();
        } else if (key == "layer") {
            // A number written as 3.0 is a float to the JSON library and is refused here.
            if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 31) {
                return Fail(where, "'layer' expects a whole number from 0 to 31");
            }
            node.layer = value.get<int>();
        } else if (key == "transform") {
            ParseTransform(value, node);
        } else if (key == "components") {
            ParseComponents(value, node);
        } else if (key == "children") {
            if (!value.is_array()) return Fail(where, "'children' expects an array of nodes");
            // Sized before the loop so that the recursion fills each child in place, with no
            // reallocation under the reference it is given.
            node.children.resize(value.size());
            for (size_t i = 0; i < value.size() && !problems_.Stop(); ++i) {
                ParseNode(value[i], Join(where, "children[" + std::to_string(i) + "]"), node.children[i]);
            }
        } else if (key == "template") {
            ParseNested(value, node);
        } else if (State().nodeKeys.count(key)) {
            // Kept as raw JSON: the handler needs the real object, so it runs during the build.
            node.extraKeys.emplace_back(key, value);
        } else {
            Fail(where, "unknown key '" + key + "'");
        }
    }

    void ParseTransform(const json& value, NodePlan& node) {
        if (!value.is_object()) return Fail(node.where, "'transform' expects an object");
        FieldContext ctx;
        for (const auto& [key, v] : value.items()) {
            glm::vec3 read(0);
            if (key == "rotation" && v.is_number()) {
                node.rotation = glm::vec3(0, 0, v.get<float>()); // a lone angle turns about z
                continue;
            }
            if (key != "position" && key != "rotation" && key != "scale") {
                return Fail(node.where, "transform has no '" + key + "' (position, rotation, scale)");
            }
            if (!FieldCodec<glm::vec3>::Read(v, read, ctx))
                return Fail(node.where, "transform." + key + " " + ctx.Error());
            // A scale of two elements gets depth 1, so [2, 3] becomes (2, 3, 1). A position or
            // rotation keeps the z that was read.
            if (key == "scale" && v.size() == 2) read.z = 1;
            (key == "position" ? node.position : key == "rotation" ? node.rotation : node.scale) = read;
        }
    }

    void ParseComponents(const json& value, NodePlan& node) {
        if (!value.is_array()) return Fail(node.where, "'components' expects an array");
        for (size_t i = 0; i < value.size() && !problems_.Stop(); ++i) {
            const json& entry = value[i];
            ComponentPlan plan;
            // The index is the entry's place in the JSON array, not in node.components, so
            // messages still point at the right entry after a bad one was skipped.
            plan.where = Join(node.where, "components[" + std::to_string(i) + "]");
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                Fail(plan.where, "a component must be an object with a \"type\" text");
                continue;
            }
            plan.type = entry["type"].get<std::string>();
            plan.where += " (" + plan.type + ")";
            const ComponentType* type = ComponentRegistry::Find(plan.type);
            if (!type) {
                Fail(plan.where, "unknown component type '" + plan.type + "' (not registered)");
                continue;
            }
            ParseComponentKeys(entry, *type, plan);
            node.components.push_back(std::move(plan));
        }
    }

    // Does not ask Stop between keys, so one component can add several problems even when the
    // first is enough; Load then keeps the front one.
    void ParseComponentKeys(const json& entry, const ComponentType& type, ComponentPlan& plan) {
        for (const auto& [key, v] : entry.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                if (!v.is_boolean())
                    Fail(plan.where, "'enabled' expects true or false");
                else
                    plan.enabled = v.get<bool>();
                continue;
            }
            if (!type.FindField(key)) {
                Fail(plan.where, "unknown field '" + key + "'");
                continue;
            }
            plan.fields[key] = v;
        }
    }

    void ParseNested(const json& value, NodePlan& node) {
        if (!value.is_string()) return Fail(node.where, "'template' expects a resource path");
        std::string path = value.get<std::string>();
        // Must come before Load: a template enters the cache only after it is parsed, so a cycle
        // would find no entry and recurse without end. With A and B on the stack and B nesting A,
        // the message ends in "A -> B -> A".
        if (std::find(stack_.begin(), stack_.end(), path) != stack_.end()) {
            std::string cycle;
            for (const std::string& p : stack_)
                cycle += p + " -> ";
            return Fail(node.where, "nested templates form a cycle: " + cycle + path);
        }
        std::shared_ptr<const TemplateFile> nested = Load(path, stack_);
        // Load has just stored an entry under this key, so the lookup finds the nested file's own
        // first problem, which already names that file.
        if (!nested)
            return Fail(node.where,
                        "template '" + path + "': " + State().cache[Assets::Root() + '\n' + path].error);
        node.nested = std::move(nested);
    }

    const TemplateFile& file_;
    std::vector<std::string>& stack_;
    Problems& problems_;
};

// Returns null as soon as the list holds anything, so it must be handed an empty one. It bypasses
// the cache for this file, though not for the templates nested in it.
std::shared_ptr<TemplateFile> Parse(std::string_view path, std::vector<std::string>& stack,
                                    Problems& problems) {
    auto file = std::make_shared<TemplateFile>();
    file->path = std::string(path);
    file->file = file->path + ".json";
    std::string readError;
    std::optional<std::string> text = Assets::ReadJson(path, &readError);
    if (!text) {
        problems.Add(file->file, "", readError);
        return nullptr;
    }
    // Any JSON fault (syntax, a number beyond double range, a value of the wrong type) is one problem of
    // this file, never an escaping exception.
    const size_t depth = stack.size();
    try {
        json document = json::parse(*text);
        stack.push_back(file->path);
        Parser(*file, stack, problems).ParseNode(document, "", file->root);
    } catch (const json::exception& e) {
        // The library's messages begin with a bracketed id, which is cut:
        // "[json.exception.type_error.302] type must be string, but is number" is reported as "bad
        // JSON: type must be string, but is number".
        std::string what = e.what();
        size_t bracket = what.find("] ");
        problems.Add(file->file, "",
                     "bad JSON: " + (bracket == std::string::npos ? what : what.substr(bracket + 2)));
    }
    // Takes this file's path off again on both ways out. After a syntax error the path was never
    // pushed, and the resize changes nothing.
    stack.resize(depth);
    return problems.list.empty() ? file : nullptr;
}

std::shared_ptr<const TemplateFile> Load(std::string_view path, std::vector<std::string>& stack) {
    static std::string key; // a kept buffer: finding a parsed template allocates nothing
    key.assign(Assets::Root()).append(1, '\n').append(path);
    auto& cache = State().cache;
    // A cached failure returns null here without reading the file again, until ClearCache.
    if (auto it = cache.find(key); it != cache.end()) return it->second.file;
    std::string parsedKey = key; // parsing loads nested templates through the same buffer
    Problems problems;
    std::shared_ptr<const TemplateFile> file = Parse(path, stack, problems);
    cache[parsedKey] = {file, problems.list.empty() ? std::string() : problems.list.front()};
    return file;
}

// Building -------------------------------------------------------------------------------------------------

/// Creates the objects and components of a parsed tree inside an open scene build.
class Builder {
public:
    Builder(Scene& scene, Problems& problems) : scene_(scene), problems_(problems) {
        // The buffers of an earlier build (one builds inside another's Awake only after it ends).
        std::swap(deferred_, Spare().deferred);
        std::swap(ctx_, Spare().ctx);
    }
    // Hands the buffers back emptied but with their capacity. Clearing matters because the
    // deferred entries point at objects and plans that may be gone by the next build.
    ~Builder() {
        deferred_.clear();
        ctx_.Reset();
        std::swap(deferred_, Spare().deferred);
        std::swap(ctx_, Spare().ctx);
    }
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    /// The root, with every field and reference bound; check the problems before keeping it.
    GameObject& Build(const TemplateFile& file, Transform* parent) {
        // References wait until the whole tree exists, so one may name an object that is built
        // later than the component holding it.
        GameObject& root = BuildNode(file, file.root, parent, nullptr);
        if (!problems_.Stop()) ResolveReferences();
        return root;
    }

private:
    // Borrows from the plans and from the objects under construction. The caller must hold the
    // TemplateFile for the whole build; it in turn holds the files it nests.
    struct Deferred {
        const TemplateFile* file;
        std::string_view where; // the template's own text, as the reference's views
        GameObject* scope;      // the root of the template the reference is written in
        PendingReference reference;
    };
    struct Buffers {
        std::vector<Deferred> deferred;
        FieldContext ctx;
    };
    static Buffers& Spare() {
        thread_local Buffers spare;
        return spare;
    }

    // Creates the object even when a problem is already known, so Build has a root to return for
    // discarding. A nested template is built first, with a null scope so that its references
    // search from its own root; this node's values, components and children then go onto that same
    // object.
    GameObject& BuildNode(const TemplateFile& file, const NodePlan& node, Transform* parent,
                          GameObject* scope) {
        GameObject& object =
            node.nested
                ? BuildNode(*node.nested, node.nested->root, parent, nullptr)
                : scene_.CreateGameObject(node.name ? std::string_view(*node.name) : "GameObject", parent);
        // Scope is null just for the root of a template, which becomes the scope of everything
        // written in that template.
        if (!scope) scope = &object;
        // The node's lists are known: one allocation each, not one per doubling.
        object.ReserveComponents(object.Components().size() + node.components.size());
        if (!node.children.empty())
            object.GetTransform().ReserveChildren(object.GetTransform().Children().size() +
                                                  node.children.size());
        ApplyNodeValues(node, object);
        ApplyExtraKeys(file, node, object, scope);
        AddComponents(file, node, object, scope);
        for (const NodePlan& child : node.children) {
            if (problems_.Stop()) break;
            BuildNode(file, child, &object.GetTransform(), scope);
        }
        return object;
    }

    static void ApplyNodeValues(const NodePlan& node, GameObject& object) {
        // Repeats the name given at creation in the plain case. It counts for a nested root: one
        // created as "Panel" becomes "Shop" if the outer node says so.
        if (node.name) object.SetName(*node.name);
        if (node.tag) object.SetTag(*node.tag);
        if (node.layer) object.SetLayer(*node.layer);
        if (node.active) object.SetActive(*node.active);
        Transform& transform = object.GetTransform();
        if (node.position) transform.SetLocalPosition(*node.position);
        if (node.rotation) transform.SetLocalEulerAngles(*node.rotation);
        if (node.scale) transform.SetLocalScale(*node.scale);
    }

    void ApplyExtraKeys(const TemplateFile& file, const NodePlan& node, GameObject& object,
                        GameObject* scope) {
        for (const auto& [key, value] : node.extraKeys) {
            if (problems_.Stop()) return;
            ctx_.Reset();
            ctx_.SetLabel("", key);
            // Found for every parsed key, since the parser accepts registered keys alone and
            // handlers are replaced but not removed.
            auto it = State().nodeKeys.find(key);
            if (!it->second(object, value, ctx_))
                problems_.Add(file.file, node.where, "'" + key + "' " + ctx_.Error());
            Defer(file, node.where, scope);
        }
    }

    void AddComponents(const TemplateFile& file, const NodePlan& node, GameObject& object,
                       GameObject* scope) {
        for (const ComponentPlan& plan : node.components) {
            if (problems_.Stop()) return;
            // Looked up again because a cached plan stores the type's name, not a pointer to its
            // registration.
            const ComponentType* type = ComponentRegistry::Find(plan.type);
            if (!type) {
                problems_.Add(file.file, plan.where, "component type is no longer registered");
                continue;
            }
            Component& component = type->add(object);
            if (!plan.enabled) component.SetEnabled(false);
            ctx_.Reset();
            for (const auto& [key, value] : plan.fields.items()) {
                if (problems_.Stop()) break;
                if (!type->ApplyField(component, key, value, ctx_))
                    problems_.Add(file.file, plan.where, ctx_.Error());
            }
            // Collected after each component so that its references carry this component's place
            // for later messages.
            Defer(file, plan.where, scope);
        }
    }

    void Defer(const TemplateFile& file, std::string_view where, GameObject* scope) {
        for (PendingReference& reference : ctx_.References()) {
            deferred_.push_back({&file, where, scope, std::move(reference)});
        }
        // The entries were moved from, so leaving them would let the next call defer hollow
        // references.
        ctx_.References().clear();
    }

    void ResolveReferences() {
        for (Deferred& d : deferred_) {
            if (problems_.Stop()) return;
            const std::string_view path = d.reference.path;
            // An empty path means the scope's root itself; otherwise the search starts there, so
            // "@Panel/Button" looks for Panel/Button below the root of the template it was written
            // in.
            Transform* found = path.empty() ? &d.scope->GetTransform() : d.scope->GetTransform().Find(path);
            ctx_.Reset();
            if (!found) {
                problems_.Add(d.file->file, d.where,
                              d.reference.Label() + " refers to '@" + std::string(path) +
                                  "', which is not in the template");
            } else if (!d.reference.bind(found->GetGameObject(), ctx_)) {
                problems_.Add(d.file->file, d.where, d.reference.Label() + " " + ctx_.Error());
            }
        }
    }

    Scene& scene_;
    Problems& problems_;
    std::vector<Deferred> deferred_;
    FieldContext ctx_;
};

// Content check ---------------------------------------------------------------------------------------------

/// Runs the asset checkers over every asset-marked field of a tree and of the templates it nests.
class AssetWalker {
public:
    explicit AssetWalker(Problems& problems) : problems_(problems) {}

    void Walk(const TemplateFile& file, const NodePlan& node) {
        // Marked as visited before the walk, so a template used in several places is walked once
        // as a nested one, and templates whose asset fields name each other do not recurse
        // forever.
        if (node.nested && visited_.insert(node.nested->path).second) Walk(*node.nested, node.nested->root);
        for (const ComponentPlan& plan : node.components) {
            const ComponentType* type = ComponentRegistry::Find(plan.type);
            for (const auto& [key, value] : plan.fields.items()) {
                // Fields without an asset kind are passed over, as are those of a type the
                // registry does not know.
                const FieldInfo* field = type ? type->FindField(key) : nullptr;
                if (!field || field->assetKind.empty()) continue;
                if (value.is_array()) {
                    for (const json& element : value)
                        Check(file, plan.where, key, field->assetKind, element);
                } else {
                    Check(file, plan.where, key, field->assetKind, value);
                }
            }
        }
        for (const NodePlan& child : node.children)
            Walk(file, child);
    }

private:
    void Check(const TemplateFile& file, const std::string& where, const std::string& field,
               const std::string& kind, const json& value) {
        // Text alone can name an asset; an empty one means that none is set, which is no problem.
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) return;
        const std::string& path = value.get_ref<const std::string&>();
        // The kind "template" is handled here, so a checker registered under that name is not
        // consulted.
        std::optional<std::string> problem =
            kind == "template" ? CheckTemplate(path) : RunChecker(kind, path);
        if (problem) problems_.Add(file.file, where, "field '" + field + "' " + *problem);
    }

    std::optional<std::string> CheckTemplate(const std::string& path) {
        // Starts with an empty stack because naming a template in a field is not nesting it: two
        // templates may name each other this way without counting as a cycle.
        std::vector<std::string> stack;
        std::shared_ptr<const TemplateFile> nested = Load(path, stack);
        if (!nested)
            return "names template '" + path + "': " + State().cache[Assets::Root() + '\n' + path].error;
        if (visited_.insert(path).second) Walk(*nested, nested->root);
        return std::nullopt;
    }

    // A kind without a registered checker passes.
    static std::optional<std::string> RunChecker(const std::string& kind, const std::string& path) {
        auto it = State().assetCheckers.find(kind);
        return it == State().assetCheckers.end() ? std::nullopt : it->second(path);
    }

    Problems& problems_;
    std::set<std::string> visited_;
};

GameObject* InstantiateWith(std::string_view resourcePath, Transform* parent,
                            const std::function<void(Transform&)>& place) {
    Scene* scene = Scene::Current();
    if (!scene) {
        Log::Error("%.*s.json: no scene to instantiate into", static_cast<int>(resourcePath.size()),
                   resourcePath.data());
        return nullptr;
    }
    std::vector<std::string> stack;
    // Held until the return, so the plan outlives the build even if an Awake clears the cache.
    std::shared_ptr<const TemplateFile> file = Load(resourcePath, stack);
    if (!file) {
        Log::Error("%s", State().cache[Assets::Root() + '\n' + std::string(resourcePath)].error.c_str());
        return nullptr;
    }
    Problems problems;
    scene->BeginBuild();
    // The Builder is a temporary that ends with this statement, so its buffers are back in Spare
    // before EndBuild wakes components that may instantiate templates themselves.
    GameObject* root = &Builder(*scene, problems).Build(*file, parent);
    if (problems.list.empty()) {
        // Placed while the build is still open, so Awake and OnEnable already see the final
        // position.
        if (place) place(root->GetTransform());
    } else {
        scene->DiscardUnbuilt(*root); // nothing of a broken template stays in the scene
        root = nullptr;
    }
    // Reached on both branches, since each BeginBuild needs its EndBuild. Inside an outer build
    // the waking waits for the outer one to end.
    scene->EndBuild(); // Awake and OnEnable run here, after binding
    if (!root) Log::Error("%s", problems.list.front().c_str());
    return root;
}

} // namespace

// Register before loading templates that use the key: one parsed earlier is cached as failed with
// "unknown key" until ClearCache. Registering a key again replaces its handler.
void TemplateLoader::RegisterNodeKey(std::string key, NodeKeyHandler handler) {
    State().nodeKeys[std::move(key)] = std::move(handler);
}

void TemplateLoader::RegisterAssetChecker(std::string kind, AssetChecker checker) {
    State().assetCheckers[std::move(kind)] = std::move(checker);
}

// Forgets failures as well as plans, so the next load reads the files anew. Plans still held by a
// running build stay alive.
void TemplateLoader::ClearCache() {
    State().cache.clear();
}

// Logs nothing on failure; the error stays in the cache and is logged when the template is
// instantiated.
void TemplateLoader::Preload(std::string_view resourcePath) {
    std::vector<std::string> stack;
    Load(resourcePath, stack);
}

GameObject* Instantiate(std::string_view resourcePath, Transform* parent) {
    return InstantiateWith(resourcePath, parent, nullptr);
}

GameObject* Instantiate(std::string_view resourcePath, glm::vec3 position, glm::quat rotation,
                        Transform* parent) {
    // Sets world position and rotation after the template's own local values, and so overrides
    // those of the root. Capturing by reference is fine because the call runs before Instantiate
    // returns.
    return InstantiateWith(resourcePath, parent, [&](Transform& transform) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
    });
}

GameObject* InstantiateAhead(std::string_view resourcePath, Transform* parent) {
    Scene* scene = Scene::Current();
    if (!scene) return Instantiate(resourcePath, parent); // reports the missing scene
    scene->BeginBuild(); // switched off before the build's end wakes anything
    GameObject* root = Instantiate(resourcePath, parent);
    if (root) {
        // Must precede MarkMadeAhead, which sets its mark from the current activity: on a root
        // still active in the hierarchy the mark would come out false.
        root->SetActive(false);
        scene->MarkMadeAhead(*root);
    }
    scene->EndBuild();
    return root;
}

// Parses the file afresh and gathers all its problems, while a nested template comes through the
// cache and contributes its first one. Building starts only if parsing found nothing.
std::vector<std::string> ValidateTemplate(std::string_view resourcePath) {
    Problems problems;
    problems.collectAll = true;
    std::vector<std::string> stack;
    std::shared_ptr<const TemplateFile> file = Parse(resourcePath, stack, problems);
    if (!file) return problems.list;

    // With no current scene a temporary one is made, which is Scene::Current() for handlers and
    // bindings during the check and goes away on return.
    std::optional<Scene> scratch;
    Scene* scene = Scene::Current();
    if (!scene) scene = &scratch.emplace();
    scene->BeginBuild();
    GameObject& root = Builder(*scene, problems).Build(*file, nullptr);
    // Discarded before the build closes, so no component of the trial tree ever wakes.
    scene->DiscardUnbuilt(root);
    scene->EndBuild();

    // Walks the plan rather than the objects, so it still works after the tree is gone, and adds
    // its problems after those of the build.
    AssetWalker(problems).Walk(*file, file->root);
    return problems.list;
}

} // namespace zc
