// Costs of the animation phase: rigs advanced and posed per frame, as a battle has them.
#include <benchmark/benchmark.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/Time.h"
#include "engine/platform/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace zc {
namespace {

/// One state and pose of the head rig: advance by a 60 Hz frame and pose.
void HeadStateAndPose(benchmark::State& bench) {
    Assets::SetRoot(ZC_BENCH_ASSETS_DIR);
    auto rig = SkeletonLibrary::Get().Load("Spine/Head");
    AnimationState state;
    SkeletonPose pose;
    state.SetRig(rig);
    pose.Reset(rig);
    state.SetAnimation(0, "crawl", true);
    for (auto _ : bench) {
        state.Update(1.0f / 60);
        state.Apply(pose);
        benchmark::DoNotOptimize(pose.Bones().data());
    }
}
BENCHMARK(HeadStateAndPose);

/// The animation phase of a scene with n heads (Animator over a child rig) among n plain objects.
void AnimationPhase(benchmark::State& bench) {
    Assets::SetRoot(ZC_BENCH_ASSETS_DIR);
    Time::Reset();
    Scene scene;
    AnimationSystem& system = scene.AddSystem<AnimationSystem>();
    const int n = static_cast<int>(bench.range(0));
    for (int i = 0; i < n; ++i) {
        scene.CreateGameObject("Body");
        GameObject& head = scene.CreateGameObject("Head");
        GameObject& sprite = scene.CreateGameObject("Sprite", &head.GetTransform());
        auto& rig = sprite.AddComponent<SkeletonAnimation>();
        rig.skeleton = "Spine/Head";
        auto& animator = head.AddComponent<Animator>();
        animator.skeleton = sprite.Ref();
        animator.defaultState = "crawl";
        animator.states = {{"crawl", "crawl", true, ""}, {"atk", "atk", false, "crawl"}};
        animator.triggers = {{"pp", {"crawl"}, "atk"}};
        if (i % 4 == 0) animator.SetTrigger("pp");
    }
    Time::BeginFrame(1.0f / 60);
    for (auto _ : bench)
        system.OnAnimate(scene);
    bench.SetItemsProcessed(bench.iterations() * n);
}
BENCHMARK(AnimationPhase)->Arg(20)->Arg(200);

/// Building the headless draw list of n boss rigs spread over the view.
void DrawList(benchmark::State& bench) {
    Assets::SetRoot(ZC_BENCH_ASSETS_DIR);
    Time::Reset();
    Scene scene;
    scene.AddSystem<AnimationSystem>();
    Renderer& renderer = scene.AddSystem<Renderer>();
    GameObject& eye = scene.CreateGameObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();
    const int n = static_cast<int>(bench.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject& boss = scene.CreateGameObject("Boss");
        boss.GetTransform().SetPosition(
            {static_cast<float>(i % 10) * 2 - 9, static_cast<float>(i / 10) - 10, 0});
        auto& rig = boss.AddComponent<SkeletonAnimation>();
        rig.skeleton = "Spine/Boss1";
        rig.startAnimation = "move";
        rig.loop = true;
    }
    scene.Frame(1.0f / 60);
    for (auto _ : bench)
        renderer.BuildFrame(scene);
    bench.SetItemsProcessed(bench.iterations() * n);
}
BENCHMARK(DrawList)->Arg(20)->Arg(200);

} // namespace
} // namespace zc

BENCHMARK_MAIN();
