// Cost of the physics world in a battle-sized scene: one fixed step with 500
// colliders (200 on moving bodies), and batches of 100 overlap-circle and ray queries.
//
//   cmake --preset release && cmake --build --preset release --target PhysicsBench
//   build/release/bin/PhysicsBench
#include <benchmark/benchmark.h>
#include <random>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace zc;

/// The visible field of the portrait camera, world units.
constexpr float HalfWidth = 13.5f, HalfHeight = 24;

struct Field {
    /// colliders in all, the first `moving` of them on kinematic bodies.
    Field(int colliders, int moving) : world(scene.AddSystem<PhysicsWorld>()), random(11) {
        for (int i = 0; i < colliders; ++i) {
            GameObject& object = scene.CreateGameObject("Shape");
            object.GetTransform().SetPosition(
                {Uniform(-HalfWidth, HalfWidth), Uniform(-HalfHeight, HalfHeight), 0});
            object.SetLayer(i % 4);
            if (i % 3 == 0) {
                object.AddComponent<BoxCollider2D>().size = {Uniform(1, 6), Uniform(0.5f, 2)};
                object.GetTransform().SetEulerAngles({0, 0, Uniform(0, 360)});
            } else {
                object.AddComponent<CircleCollider2D>().radius = Uniform(0.25f, 1);
            }
            if (i < moving) {
                Rigidbody2D& body = object.AddComponent<Rigidbody2D>();
                body.velocity = glm::vec2(Uniform(-5, 5), Uniform(-5, 5));
                bodies.push_back(&body);
            }
        }
        world.OnFixedStep(scene, 0.02f);
    }
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); }
    /// Turns every body round, so the crowd stays on the field however long the run.
    void TurnBack() {
        for (Rigidbody2D* body : bodies)
            body->velocity = -body->velocity;
    }

    Scene scene;
    PhysicsWorld& world;
    std::mt19937 random;
    std::vector<Rigidbody2D*> bodies;
};

void FixedStep(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int steps = 0;
    for (auto _ : state) {
        field.world.OnFixedStep(field.scene, 0.02f);
        if (++steps % 100 == 0) field.TurnBack();
    }
    state.counters["contacts"] = static_cast<double>(field.world.ContactCount());
}
BENCHMARK(FixedStep)->Args({500, 200})->Args({2000, 800})->Unit(benchmark::kMicrosecond);

void OverlapCircle100(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) * 2 / 5);
    std::vector<glm::vec2> centers;
    for (int i = 0; i < 100; ++i)
        centers.emplace_back(field.Uniform(-HalfWidth, HalfWidth), field.Uniform(-HalfHeight, HalfHeight));
    size_t found = 0;
    for (auto _ : state) {
        for (glm::vec2 center : centers)
            found += field.world.OverlapCircleAll(center, 5, LayerBit(1) | LayerBit(2)).size();
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(OverlapCircle100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

void Raycast100(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) * 2 / 5);
    std::vector<glm::vec2> directions;
    for (int i = 0; i < 100; ++i) {
        float angle = field.Uniform(0.3f, 2.8f); // upward from the hero, like the laser
        directions.emplace_back(std::cos(angle), std::sin(angle));
    }
    size_t hits = 0;
    for (auto _ : state) {
        for (glm::vec2 direction : directions)
            hits += field.world.RaycastAll({0, -20}, direction, 100, LayerBit(1)).size();
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(Raycast100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
