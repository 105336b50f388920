// The registry of component types and the readers of the basic field types.
#include "engine/scene/ComponentRegistry.h"

#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/scene/ComponentCast.h"

namespace zc {

using nlohmann::json;

// Only the form is checked here; finding the named object waits until bind runs. Null and ""
// succeed without queuing anything, so the field keeps the value it already had.
bool FieldContext::Reference(const json& value, std::function<bool(GameObject&, FieldContext&)> bind) {
    if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty())) return true;
    // The empty string has returned above, so there is a first character to look at.
    if (!value.is_string() || value.get_ref<const std::string&>()[0] != '@') {
        return Fail("expects a reference \"@Path/From/Root\" (\"@\" is the root) or null");
    }
    // The path is a view into the JSON value's own string, which is why get_ref is used: a copy
    // from get would be gone after this statement. "@Menu/Title" is queued as "Menu/Title", and
    // "@" as an empty path.
    references_.push_back({std::string_view(value.get_ref<const std::string&>()).substr(1), labelKind_,
                           labelKey_, std::move(bind)});
    return true;
}

namespace {

// With an empty kind the label is just the quoted key, without a leading space.
std::string LabelOf(std::string_view kind, std::string_view key) {
    std::string label(kind);
    if (!label.empty()) label += ' ';
    return label.append("'").append(key).append("'");
}

} // namespace

std::string FieldContext::Label() const {
    return LabelOf(labelKind_, labelKey_);
}

std::string PendingReference::Label() const {
    return LabelOf(labelKind, labelKey);
}

bool FieldCodec<int>::Read(const json& j, int& out, FieldContext& ctx) {
    if (j.is_number_integer()) {
        out = j.get<int>();
        return true;
    }
    // A float is taken when it has no fraction: 3.0 reads as 3, while 3.5 goes on to the error.
    if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) {
        out = static_cast<int>(j.get<double>());
        return true;
    }
    return ctx.Fail("expects a whole number");
}

bool FieldCodec<float>::Read(const json& j, float& out, FieldContext& ctx) {
    // Integers pass as well, so 2 reads as 2.0.
    if (!j.is_number()) return ctx.Fail("expects a number");
    out = j.get<float>();
    return true;
}

bool FieldCodec<bool>::Read(const json& j, bool& out, FieldContext& ctx) {
    // Numbers are refused, so 0 and 1 do not stand for false and true.
    if (!j.is_boolean()) return ctx.Fail("expects true or false");
    out = j.get<bool>();
    return true;
}

bool FieldCodec<std::string>::Read(const json& j, std::string& out, FieldContext& ctx) {
    if (!j.is_string()) return ctx.Fail("expects a text");
    out = j.get<std::string>();
    return true;
}

namespace {

// Reads an array of count numbers (count within [minCount, maxCount]) into out.
bool ReadNumbers(const json& j, float* out, size_t minCount, size_t maxCount) {
    // The size is checked before anything is written, so out needs room for maxCount floats and no
    // more.
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        // Numbers before a bad element are already written when this fails, so callers read into a
        // local and copy it to the field on success.
        out[i] = j[i].get<float>();
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes '#' with three or four pairs of hex digits, hence the lengths 7 and 9; out is written only
// when every digit is good.
bool ReadHexColour(const std::string& text, glm::vec4& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Starting from all ones leaves alpha at 1 when the text has three pairs.
    glm::vec4 colour(1);
    // The bound gives channels 0 to 2 for length 7 and 0 to 3 for length 9.
    for (size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        int high = HexDigit(text[1 + channel * 2]), low = HexDigit(text[2 + channel * 2]);
        if (high < 0 || low < 0) return false;
        // "80" is 8 * 16 + 0 = 128, stored as 128 / 255, about 0.502.
        colour[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = colour;
    return true;
}

} // namespace

bool FieldCodec<glm::vec2>::Read(const json& j, glm::vec2& out, FieldContext& ctx) {
    glm::vec2 v(0);
    if (!ReadNumbers(j, &v.x, 2, 2)) return ctx.Fail("expects [x,y]");
    out = v;
    return true;
}

bool FieldCodec<glm::vec3>::Read(const json& j, glm::vec3& out, FieldContext& ctx) {
    glm::vec3 v(0);
    if (!ReadNumbers(j, &v.x, 2, 3)) return ctx.Fail("expects [x,y,z] or [x,y]");
    out = v;
    return true;
}

bool FieldCodec<glm::vec4>::Read(const json& j, glm::vec4& out, FieldContext& ctx) {
    // A string that is no colour falls through to ReadNumbers, which refuses it as not an array,
    // so both forms share one message.
    if (j.is_string() && ReadHexColour(j.get_ref<const std::string&>(), out)) return true;
    // Alpha starts at 1, so [1,0,0] gives an opaque red.
    glm::vec4 v(0, 0, 0, 1);
    if (!ReadNumbers(j, &v.x, 3, 4)) return ctx.Fail("expects \"#RRGGBB\" or [r,g,b,a]");
    out = v;
    return true;
}

bool FieldCodec<GameObjectRef>::Read(const json& j, GameObjectRef& out, FieldContext& ctx) {
    // The closure holds the field by reference, so the component or array element it sits in must
    // not move or go away before the binding.
    return ctx.Reference(j, [&out](GameObject& object, FieldContext&) {
        out = object.Ref();
        return true;
    });
}

// Registry -----------------------------------------------------------------------------------------------

namespace {

struct Registry {
    /// Searched by string_view without building a string.
    struct NameHash {
        using is_transparent = void;
        // Lookup without a copy needs the same hash for a view as for the stored string, which the
        // standard library guarantees, and a transparent comparison beside it.
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    // Each type is held by pointer, so a rehash does not move it and addresses given out by Find
    // stay good.
    std::unordered_map<std::string, std::unique_ptr<ComponentType>, NameHash, std::equal_to<>> byName;
    std::unordered_map<std::type_index, std::string> names;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

ComponentType& ComponentRegistry::Register(std::string name, std::type_index type,
                                           std::function<Component&(GameObject&)> add) {
    Registry& registry = TheRegistry();
    std::unique_ptr<ComponentType>& slot = registry.byName[name];
    // A repeated name refills the existing object, so pointers already held to it see the new
    // definition.
    if (!slot) slot = std::make_unique<ComponentType>();
    slot->name = name;
    slot->type = type;
    slot->add = std::move(add);
    slot->fields.clear();
    // The name is moved from last, after the key and slot->name have been copied from it. A class
    // registered under two names reports the later one.
    registry.names[type] = std::move(name);
    detail::ConcreteTypeIndex(type); // its cast index now: the cast tables sized later cover it
    return *slot;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    Registry& registry = TheRegistry();
    auto it = registry.byName.find(name);
    return it == registry.byName.end() ? nullptr : it->second.get();
}

std::string ComponentRegistry::NameOf(std::type_index type) {
    Registry& registry = TheRegistry();
    auto it = registry.names.find(type);
    return it == registry.names.end() ? "component" : it->second;
}

// A linear search in registration order: of two fields with the same name the first is found. The
// pointer goes into the fields vector, so adding or clearing fields invalidates it.
const FieldInfo* ComponentType::FindField(std::string_view fieldName) const {
    for (const FieldInfo& field : fields) {
        if (field.name == fieldName) return &field;
    }
    return nullptr;
}

bool ComponentType::ApplyField(Component& component, const std::string& key, const json& value,
                               FieldContext& ctx) const {
    const FieldInfo* field = FindField(key);
    if (!field) return ctx.Fail("unknown field '" + key + "'");
    // Set before the reader runs, because a reference it queues copies the label at that moment.
    ctx.SetLabel("field", key);
    // The reader's message is wrapped: "expects a number" becomes "field 'speed' expects a
    // number".
    if (!field->set(component, value, ctx)) return ctx.Fail("field '" + key + "' " + ctx.Error());
    return true;
}

bool ComponentType::ApplyFields(Component& component, const json& object, FieldContext& ctx) const {
    if (!object.is_object()) return ctx.Fail("expects an object of fields");
    // The default nlohmann object is sorted by key, so fields are applied in that order and not as
    // written. Those set before a failure stay set.
    for (const auto& [key, value] : object.items()) {
        if (!ApplyField(component, key, value, ctx)) return false;
    }
    return true;
}

} // namespace zc
