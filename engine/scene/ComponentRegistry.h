// Component types by registered name, each with a table of fields bound from
// template JSON values by name.
//
//   Reflect<Body>("Body").Field("type", &Body::type).Field("speed", &Body::speed);
//   Reflect<Image>("Image").Field("sprite", &Image::sprite).Asset("sprite").Field("color", &Image::color);
//
// Each module registers its components in one explicit function (RegisterUiComponents(),
// ...) that the app calls at start-up: static registration objects in static libraries
// are dropped by the linker. Registering a name again replaces it.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"

namespace zc {

/// A reference written as "@Path/From/Root", bound once the whole tree exists.
/// Its views point into the template being built, which outlives the binding.
struct PendingReference {
    std::string_view path;                // below the template root, "" for the root itself
    std::string_view labelKind, labelKey; // what holds it, for messages ("field", "CloseButton")
    std::function<bool(GameObject&, class FieldContext&)> bind;

    std::string Label() const; // "field 'CloseButton'"
};

/// What binding one value needs: a way to report why it does not fit, and references.
class FieldContext {
public:
    /// Records the problem ("expects a number"); returns false so that readers can `return ctx.Fail(..)`.
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }
    const std::string& Error() const { return error_; }
    /// Names what is being read now, for messages about its references: the kind ("field", or
    /// none) and the key, quoted ("field 'sprite'"). The key is kept as a view: it must outlive the
    /// reading, as the template's own keys do.
    void SetLabel(std::string_view kind, std::string_view key) {
        labelKind_ = kind;
        labelKey_ = key;
    }
    std::string Label() const;
    /// Back to a fresh context, keeping its buffers (one context serves a whole template build).
    void Reset() {
        error_.clear();
        labelKind_ = labelKey_ = {};
        references_.clear();
    }

    /// Reads "@Path" (or "@" for the template root); null or "" binds nothing. bind runs after
    /// the tree is built with the named object and may Fail.
    bool Reference(const nlohmann::json& value, std::function<bool(GameObject&, FieldContext&)> bind);
    /// The references read since the last Reset; a builder moves them out.
    std::vector<PendingReference>& References() { return references_; }

private:
    std::string error_;
    std::string_view labelKind_, labelKey_; // a label built only for a reference that needs it
    std::vector<PendingReference> references_;
};

/// Display names of an enum's values for templates (they may also give the number).
template <class E> struct EnumNames {
    static std::vector<std::pair<std::string, E>>& List() {
        static std::vector<std::pair<std::string, E>> names;
        return names;
    }
};
template <class E> void RegisterEnumNames(std::initializer_list<std::pair<const char*, E>> names) {
    auto& list = EnumNames<E>::List();
    list.clear();
    for (const auto& [name, value] : names)
        list.emplace_back(name, value);
}

// Readers of one JSON value into a field type. Add a specialisation for a new field type,
// or use ReflectBuilder::Setter for a one-off.
template <class V> struct FieldCodec {
    static_assert(sizeof(V) == 0, "no template reader for this field type: add a FieldCodec or use Setter()");
};
template <> struct FieldCodec<int> {
    static bool Read(const nlohmann::json& j, int& out, FieldContext& ctx);
};
template <> struct FieldCodec<float> {
    static bool Read(const nlohmann::json& j, float& out, FieldContext& ctx);
};
template <> struct FieldCodec<bool> {
    static bool Read(const nlohmann::json& j, bool& out, FieldContext& ctx);
};
template <> struct FieldCodec<std::string> {
    static bool Read(const nlohmann::json& j, std::string& out, FieldContext& ctx);
};
/// [x, y]
template <> struct FieldCodec<glm::vec2> {
    static bool Read(const nlohmann::json& j, glm::vec2& out, FieldContext& ctx);
};
/// [x, y, z]; [x, y] gives z = 0
template <> struct FieldCodec<glm::vec3> {
    static bool Read(const nlohmann::json& j, glm::vec3& out, FieldContext& ctx);
};
/// [r, g, b, a], "#RRGGBB" or "#RRGGBBAA" (colours, 0..1 per channel)
template <> struct FieldCodec<glm::vec4> {
    static bool Read(const nlohmann::json& j, glm::vec4& out, FieldContext& ctx);
};
template <> struct FieldCodec<GameObjectRef> {
    static bool Read(const nlohmann::json& j, GameObjectRef& out, FieldContext& ctx);
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static bool Read(const nlohmann::json& j, E& out, FieldContext& ctx) {
        const auto& names = EnumNames<E>::List();
        if (j.is_number_integer()) {
            out = static_cast<E>(j.get<int>());
            return true;
        }
        if (j.is_string()) {
            for (const auto& [name, value] : names) {
                if (name == j.get_ref<const std::string&>()) {
                    out = value;
                    return true;
                }
            }
        }
        std::string expected = "expects a whole number";
        for (size_t i = 0; i < names.size(); ++i)
            expected += (i == 0 ? " or one of " : ", ") + names[i].first;
        return ctx.Fail(expected);
    }
};

template <class E> struct FieldCodec<std::vector<E>> {
    static bool Read(const nlohmann::json& j, std::vector<E>& out, FieldContext& ctx) {
        if (!j.is_array()) return ctx.Fail("expects an array");
        out.assign(j.size(), E{}); // sized once: references bind into the elements later
        for (size_t i = 0; i < j.size(); ++i) {
            if (!FieldCodec<E>::Read(j[i], out[i], ctx))
                return ctx.Fail("element " + std::to_string(i) + " " + ctx.Error());
        }
        return true;
    }
};

class ComponentType;

/// Type names and field tables of every registered component.
namespace ComponentRegistry {

/// Creates or replaces the entry; the returned type stays at the same address for the process.
ComponentType& Register(std::string name, std::type_index type, std::function<Component&(GameObject&)> add);
const ComponentType* Find(std::string_view name);
/// The registered name of a C++ component type, or "component" when it has none.
std::string NameOf(std::type_index type);

} // namespace ComponentRegistry

template <class T>
requires std::derived_from<T, Component>
struct FieldCodec<ComponentRef<T>> {
    static bool Read(const nlohmann::json& j, ComponentRef<T>& out, FieldContext& ctx) {
        // j is the template's own value, alive until its references are bound.
        return ctx.Reference(j, [&out, &j](GameObject& object, FieldContext& c) {
            T* component = object.GetComponent<T>();
            if (!component)
                return c.Fail("refers to '" + j.get<std::string>() + "', which has no " +
                              ComponentRegistry::NameOf(typeid(T)));
            out = ComponentRef<T>(component);
            return true;
        });
    }
};

/// The objects a reference field points at now (one, or one per element of an array).
using ReferenceGetter = std::function<std::vector<GameObjectRef>(const Component&)>;

struct FieldInfo {
    std::string name;
    std::function<bool(Component&, const nlohmann::json&, FieldContext&)> set;
    /// Non-empty: the value names assets of this kind (a resource path or an array of them).
    std::string assetKind{};
    /// Set for reference fields: scripts and tools read where they point.
    ReferenceGetter references{};
};

/// Reads the objects a field value refers to, for the field types that are references.
template <class V> struct ReferenceReader { static constexpr bool IsReference = false; };
template <> struct ReferenceReader<GameObjectRef> {
    static constexpr bool IsReference = true;
    static void Append(const GameObjectRef& value, std::vector<GameObjectRef>& out) { out.push_back(value); }
};
template <class T> struct ReferenceReader<ComponentRef<T>> {
    static constexpr bool IsReference = true;
    static void Append(const ComponentRef<T>& value, std::vector<GameObjectRef>& out) {
        out.push_back(value.Owner());
    }
};
template <class E> struct ReferenceReader<std::vector<E>> {
    static constexpr bool IsReference = ReferenceReader<E>::IsReference;
    static void Append(const std::vector<E>& value, std::vector<GameObjectRef>& out) {
        for (const E& element : value)
            ReferenceReader<E>::Append(element, out);
    }
};

class ComponentType {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component&(GameObject&)> add;
    std::vector<FieldInfo> fields;

    const FieldInfo* FindField(std::string_view fieldName) const;
    /// Binds one field by name; a problem is left in ctx as "field 'x' expects ...".
    bool ApplyField(Component& component, const std::string& key, const nlohmann::json& value,
                    FieldContext& ctx) const;
    /// Binds every key of a JSON object, stopping at the first problem.
    bool ApplyFields(Component& component, const nlohmann::json& object, FieldContext& ctx) const;
};

/// Fluent registration of one component type's fields.
template <class T> class ReflectBuilder {
public:
    explicit ReflectBuilder(ComponentType& type) : type_(&type) {}

    /// A data member of T or of one of its bases.
    template <class C, class V> ReflectBuilder& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>,
                      "the member belongs to a class that is not a base of the component");
        type_->fields.push_back(
            {std::move(name), [member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
                 return FieldCodec<V>::Read(j, static_cast<T&>(c).*member, ctx);
             }});
        if constexpr (ReferenceReader<V>::IsReference) {
            type_->fields.back().references = [member](const Component& c) {
                std::vector<GameObjectRef> out;
                ReferenceReader<V>::Append(static_cast<const T&>(c).*member, out);
                return out;
            };
        }
        return *this;
    }
    /// A reference list that is not read from templates (items a panel creates at run
    /// time), named for scripts and tools.
    ReflectBuilder& References(std::string name, std::function<std::vector<GameObjectRef>(const T&)> get) {
        FieldInfo info{std::move(name), [](Component&, const nlohmann::json&, FieldContext& ctx) {
                           return ctx.Fail("is filled at run time and cannot be set in a template");
                       }};
        info.references = [get = std::move(get)](const Component& c) {
            return get(static_cast<const T&>(c));
        };
        type_->fields.push_back(std::move(info));
        return *this;
    }
    /// A custom reader for a field no codec fits; it reports problems through ctx.Fail.
    ReflectBuilder& Setter(std::string name,
                           std::function<bool(T&, const nlohmann::json&, FieldContext&)> set) {
        type_->fields.push_back(
            {std::move(name),
             [set = std::move(set)](Component& c, const nlohmann::json& j, FieldContext& ctx) {
                 return set(static_cast<T&>(c), j, ctx);
             }});
        return *this;
    }
    /// Marks the field registered last as naming assets of a kind ("sprite", "clip", "template").
    ReflectBuilder& Asset(std::string kind) {
        if (!type_->fields.empty()) type_->fields.back().assetKind = std::move(kind);
        return *this;
    }

private:
    ComponentType* type_;
};

/// Registers (or re-registers) T under name; chain Field() calls on the result.
template <class T>
requires std::derived_from<T, Component> ReflectBuilder<T> Reflect(std::string name) {
    ComponentType& type =
        ComponentRegistry::Register(std::move(name), typeid(T), [](GameObject& object) -> Component& {
            return object.AddComponent<T>();
        });
    return ReflectBuilder<T>(type);
}

} // namespace zc
