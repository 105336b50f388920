// Render component registration for templates.
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Template.h"

namespace zc {

namespace {

// Teaches the template loader the render components: which names a template may use, which member
// each one sets, and how values that need more than a plain copy are read. The small readers here
// return false through the context's Fail when the JSON has the wrong shape.
// RegisterRenderComponents then ties them to field names and adds the checks for sprite and font
// paths. Bursts are read as pairs such as [[0, 10], [0.5, 20]], replacing the old list; the count
// must be written as an integer, so 10.0 is refused.
bool ReadBursts(ParticleSystem& ps, const nlohmann::json& j, FieldContext& ctx) {
    if (!j.is_array()) return ctx.Fail("expects [[time, count], ...]");
    ps.bursts.clear();
    for (const auto& b : j) {
        if (!b.is_array() || b.size() != 2 || !b[0].is_number() || !b[1].is_number_integer())
            return ctx.Fail("expects [[time, count], ...] (seconds, whole number)");
        ps.bursts.push_back({b[0].get<float>(), b[1].get<int>()});
    }
    return true;
}

// Goes through SetMaxParticles instead of writing the member, so that the particle storage is
// reserved while the template is being read. A value that cannot be read leaves the component as
// it was.
bool ReadMaxParticles(ParticleSystem& ps, const nlohmann::json& j, FieldContext& ctx) {
    int count = 0;
    if (!FieldCodec<int>::Read(j, count, ctx)) return false;
    ps.SetMaxParticles(count);
    return true;
}

// Works for any component with a SetSprite that takes a path. Only the JSON type is tested here;
// whether the sprite exists is a matter for the asset checker registered below.
template <class T> bool ReadSprite(T& component, const nlohmann::json& j, FieldContext& ctx) {
    if (!j.is_string()) return ctx.Fail("expects a sprite's resource path");
    // The string test above has to come first, as get_ref throws on a value of another type.
    component.SetSprite(j.get_ref<const std::string&>()); // read in place: no copy of the path
    return true;
}

/// A template field bound to one member of a world text's style.
template <class V> auto StyleField(V TextStyle::*member) {
    // The member pointer is captured by value, so the returned reader stays valid after this call.
    // The member's type selects the codec, which writes straight into the component's style.
    return [member](TextRenderer& t, const nlohmann::json& j, FieldContext& ctx) {
        return FieldCodec<V>::Read(j, t.style.*member, ctx);
    };
}

} // namespace

// Names given here are what template files contain, so renaming one breaks the templates that use
// it, while the C++ member behind it can be renamed freely.
void RegisterRenderComponents() {
    RegisterEnumNames<SpriteDrawMode>(
        {{"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}});
    RegisterEnumNames<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                   {"UpperCenter", TextAnchor::UpperCenter},
                                   {"UpperRight", TextAnchor::UpperRight},
                                   {"MiddleLeft", TextAnchor::MiddleLeft},
                                   {"MiddleCenter", TextAnchor::MiddleCenter},
                                   {"MiddleRight", TextAnchor::MiddleRight},
                                   {"LowerLeft", TextAnchor::LowerLeft},
                                   {"LowerCenter", TextAnchor::LowerCenter},
                                   {"LowerRight", TextAnchor::LowerRight}});

    Reflect<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor);

    // sortingOrder is a member of the base class, hence the pointer into Drawable; the text and
    // particle components bind it the same way.
    Reflect<SpriteRenderer>("SpriteRenderer")
        .Setter("sprite", ReadSprite<SpriteRenderer>)
        .Asset("sprite")
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("sortingOrder", &Drawable::sortingOrder)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size);

    // The style is a nested struct, so its members go through StyleField setters and not plain
    // fields. Some template names differ from the members: "size" sets fontSize and "font" sets
    // fontPath.
    Reflect<TextRenderer>("TextRenderer")
        .Setter("text", StyleField(&TextStyle::text))
        .Setter("size", StyleField(&TextStyle::fontSize))
        .Setter("color", StyleField(&TextStyle::color))
        .Setter("alignment", StyleField(&TextStyle::alignment))
        .Setter("outline", StyleField(&TextStyle::outline))
        .Setter("outlineColor", StyleField(&TextStyle::outlineColor))
        .Setter("outlineWidth", StyleField(&TextStyle::outlineWidth))
        .Setter("richText", StyleField(&TextStyle::richText))
        .Setter("font", StyleField(&TextStyle::fontPath))
        .Asset("font")
        .Field("sortingOrder", &Drawable::sortingOrder);

    // Three entries use setters: bursts needs its pairs parsed, while maxParticles and sprite must
    // run the component's own methods.
    Reflect<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Setter("bursts", ReadBursts)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("direction", &ParticleSystem::direction)
        .Field("coneAngle", &ParticleSystem::coneAngle)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("endSizeFactor", &ParticleSystem::endSizeFactor)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Setter("maxParticles", ReadMaxParticles)
        .Field("sortingOrder", &Drawable::sortingOrder)
        .Setter("sprite", ReadSprite<ParticleSystem>)
        .Asset("sprite");

    // A checker returns nullopt when the path is fine and otherwise the message to show. An empty
    // path passes, so a component may go without a sprite.
    TemplateLoader::RegisterAssetChecker("sprite", [](std::string_view path) -> std::optional<std::string> {
        if (path.empty() || SpriteLibrary::Get().Contains(path)) return std::nullopt;
        return "no sprite '" + std::string(path) + "' in the atlases under Atlas/";
    });
    // Tests the font by asking for it. Unlike the sprite check, this one has no exception for an
    // empty path: the answer is whatever Font::Get gives.
    TemplateLoader::RegisterAssetChecker("font", [](std::string_view path) -> std::optional<std::string> {
        if (Font::Get(path)) return std::nullopt;
        return "no font '" + std::string(path) + "' (.ttf or .otf)";
    });
}

} // namespace zc
