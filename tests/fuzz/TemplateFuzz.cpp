// Fuzz target: the template loader on any file text. The text is written as a template file in a
// scratch assets folder and instantiated into a fresh scene, with a probe component whose fields cover
// every kind a template can bind. A refused template leaves nothing in the scene and the content check
// names at least one problem.
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "tests/fuzz/FuzzSupport.h"

namespace zc {

namespace {

enum class ProbeMode { Off, Slow, Fast };

struct Probe : Component {
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    glm::vec2 size{0};
    glm::vec3 offset{0};
    glm::vec4 tint{1};
    ProbeMode mode = ProbeMode::Off;
    std::vector<int> steps;
    GameObjectRef target;
    std::vector<GameObjectRef> targets;
    ComponentRef<Probe> peer;
    std::string prefab;
};

void RegisterProbe() {
    RegisterEnumNames<ProbeMode>(
        {{"Off", ProbeMode::Off}, {"Slow", ProbeMode::Slow}, {"Fast", ProbeMode::Fast}});
    Reflect<Probe>("Probe")
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("flag", &Probe::flag)
        .Field("label", &Probe::label)
        .Field("size", &Probe::size)
        .Field("offset", &Probe::offset)
        .Field("tint", &Probe::tint)
        .Field("mode", &Probe::mode)
        .Field("steps", &Probe::steps)
        .Field("target", &Probe::target)
        .Field("targets", &Probe::targets)
        .Field("peer", &Probe::peer)
        .Field("prefab", &Probe::prefab)
        .Asset("template");
}

} // namespace

} // namespace zc

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zc;
    fuzz::QuietLog();
    static const bool registered = (RegisterProbe(), true);
    (void)registered;
    fuzz::WriteScratchFile("Prefab/Fuzz.json", data, size);
    TemplateLoader::ClearCache();

    Scene scene;
    GameObject* root = Instantiate("Prefab/Fuzz");
    if (root) {
        scene.Destroy(root);
        scene.FlushDestroyed();
        return 0;
    }
    fuzz::Require(scene.ObjectCount() == 0, "a refused template leaves no objects behind");
    fuzz::Require(!ValidateTemplate("Prefab/Fuzz").empty(),
                  "the content check names why a template is refused");
    fuzz::Require(scene.ObjectCount() == 0, "the content check leaves no objects behind");
    return 0;
}
