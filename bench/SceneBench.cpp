// The scene's per-frame cost: live components with an empty per-frame step and running tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace {

// The cheapest behaviour a game component can have: a per-frame step that does nothing.
struct Idle : zc::Component {
    void Update() override {}
};

constexpr int ComponentsPerObject = 5;

// args: live components, running tweens (half of them on transforms, half on plain numbers).
void SceneFrame(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    const int tweens = static_cast<int>(state.range(1));
    zc::Time::Reset();
    zc::Scene scene;
    std::vector<zc::GameObject*> objects;
    for (int i = 0; i < std::max(components / ComponentsPerObject, tweens / 2); ++i) {
        zc::GameObject& object = scene.CreateGameObject("Object");
        objects.push_back(&object);
    }
    for (int i = 0; i < components; ++i)
        objects[static_cast<size_t>(i / ComponentsPerObject)]->AddComponent<Idle>();
    std::vector<float> values(static_cast<size_t>(tweens), 0.0f);
    for (int i = 0; i < tweens; ++i) {
        if (i % 2 == 0) {
            zc::TweenLocalMove(objects[static_cast<size_t>(i / 2)]->GetTransform(), {1, 2, 0}, 1.5f)
                .SetLoops(-1, zc::LoopType::Yoyo);
        } else {
            float* value = &values[static_cast<size_t>(i)];
            zc::TweenFloat(0, 1, 0.7f, [value](float v) { *value = v; }).SetLoops(-1, zc::LoopType::Restart);
        }
    }
    scene.Frame(1 / 60.0f); // Start runs once, outside the measured frames
    for (auto _ : state)
        scene.Frame(1 / 60.0f);
    state.counters["components"] = components;
    state.counters["tweens"] = static_cast<double>(scene.Tweens().ActiveCount());
}

BENCHMARK(SceneFrame)->Args({10000, 0})->Args({0, 5000})->Args({10000, 5000})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
