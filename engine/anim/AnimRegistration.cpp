// Field tables of the animation components, and the readers of the Animator's states and triggers.
#include "engine/anim/AnimRegistration.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Template.h"

namespace zc {

namespace {

using nlohmann::json;

/// Reads the listed members of an object; any other member is a mistake worth naming.
bool ReadMembers(const json& j, FieldContext& ctx,
                 std::initializer_list<std::pair<const char*, std::function<bool(const json&)>>> members) {
    if (!j.is_object()) return ctx.Fail("expects an object");
    // Walks the keys present in the JSON, so an omitted member leaves its target as it was; the
    // caller has to check required ones afterwards.
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (const auto& [name, read] : members) {
            if (key != name) continue;
            known = true;
            // The failed reader's message is taken from ctx before Fail gets the new one, which
            // puts the member's name in front of the reason.
            if (!read(value)) return ctx.Fail("'" + key + "' " + ctx.Error());
        }
        if (!known) return ctx.Fail("has an unknown key '" + key + "'");
    }
    return true;
}

// The reader keeps references to out and ctx, so it may run only while both live, as within one
// ReadMembers call.
template <class V> std::function<bool(const json&)> Into(V& out, FieldContext& ctx) {
    return [&out, &ctx](const json& value) { return FieldCodec<V>::Read(value, out, ctx); };
}

} // namespace

bool FieldCodec<AnimatorState>::Read(const json& j, AnimatorState& out, FieldContext& ctx) {
    if (!ReadMembers(j, ctx,
                     {{"name", Into(out.name, ctx)},
                      {"animation", Into(out.animation, ctx)},
                      {"loop", Into(out.loop, ctx)},
                      {"next", Into(out.next, ctx)}})) {
        return false;
    }
    if (out.name.empty()) return ctx.Fail("needs a 'name'");
    // Done once all members are read, whatever their order: {"name": "crawl"} plays "crawl", and
    // so does an explicit empty animation.
    if (out.animation.empty()) out.animation = out.name;
    return true;
}

bool FieldCodec<AnimatorTransition>::Read(const json& j, AnimatorTransition& out, FieldContext& ctx) {
    if (!ReadMembers(
            j, ctx,
            {{"name", Into(out.name, ctx)}, {"from", Into(out.from, ctx)}, {"to", Into(out.to, ctx)}})) {
        return false;
    }
    // A transition with an empty 'from' list could never fire, since Animator::Accepts needs one
    // entry to match.
    if (out.name.empty() || out.from.empty() || out.to.empty())
        return ctx.Fail("needs a 'name', a 'from' list and a 'to'");
    return true;
}

namespace {

std::optional<std::string> CheckRig(std::string_view path) {
    if (!Assets::Resolve(path, {".json"})) return "names no rig '" + std::string(path) + "'";
    // Tested after the path resolves, so that a missing file and a rig that loads without bones
    // give different messages.
    if (SkeletonLibrary::Get().Load(path)->bones.empty())
        return "names the unusable rig '" + std::string(path) + "'";
    return std::nullopt;
}

} // namespace

void RegisterAnimComponents() {
    // Keep this chain one expression: the builder is a temporary that dies at the semicolon.
    SkeletonFields(Reflect<SkeletonAnimation>("SkeletonAnimation"))
        .Field("sortingOrder", &Drawable::sortingOrder)
        .Field("color", &SkeletonAnimation::color);
    Reflect<Animator>("Animator")
        .Field("skeleton", &Animator::skeleton)
        .Field("defaultState", &Animator::defaultState)
        .Field("states", &Animator::states)
        .Field("triggers", &Animator::triggers);
    // The key must match the Asset("rig") mark set in SkeletonFields.
    TemplateLoader::RegisterAssetChecker("rig", CheckRig);
}

} // namespace zc
