// Renderer costs through the offscreen GL context (SDL_VIDEODRIVER=offscreen), with
// the game's atlases and font: the CPU cost of building the draw list for 2,000
// sprites and 200 labels of one atlas, and whole frames (build, upload, draw, GPU finish) against sprite
// counts.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Input.h"
#include "engine/platform/Assets.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Text.h"

namespace {

using namespace zc;

// Times the renderer on a generated scene, with and without the drawing. Context opens one hidden
// window on first use and keeps it; each benchmark asks for it first and is skipped when it is
// null. BenchScene then fills a scene and runs one frame, so the timed loops start warm. One
// benchmark times BuildFrame alone, the other whole frames up to the end of the GPU's work.
SdlPlatform* Context() {
    static std::unique_ptr<SdlPlatform> platform = [] {
        // The final 0 keeps a value already set in the environment, so another video driver can be
        // chosen from outside.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Assets::SetRoot(ZC_BENCH_ASSETS_DIR);
        auto p = std::make_unique<SdlPlatform>();
        // A failed Open leaves null in the static, so it is not tried again.
        if (!p->Open({.width = 540, .height = 960, .hidden = true})) p.reset();
        return p;
    }();
    return platform.get();
}

struct BenchScene {
    Scene scene;
    Renderer* renderer;

    BenchScene(int sprites, int labels) {
        Screen::SetSize(1080, 1920);
        renderer = &scene.AddSystem<Renderer>();
        // Relies on the context opened by Context(), so build a BenchScene only after that
        // returned non-null.
        renderer->AttachGl();
        scene.AddSystem<CanvasSystem>(renderer);
        scene.CreateGameObject("Camera").AddComponent<Camera>();
        // Four frames of the battle atlas: one texture for every sprite.
        const char* names[] = {"Battle/body0", "Battle/body1", "Battle/body2", "Battle/body3"};
        for (int i = 0; i < sprites; ++i) {
            GameObject& o = scene.CreateGameObject("S");
            auto& s = o.AddComponent<SpriteRenderer>();
            s.SetSprite(names[i % 4]);
            s.sortingOrder = i % 3;
            // A grid of 50 columns and 90 rows, half a unit apart: sprite 120 is in column 20, row
            // 2, at (-2.5, -21). From sprite 4500 on the places repeat, so larger counts overlap.
            o.GetTransform().SetPosition({(i % 50) * 0.5f - 12.5f, (i / 50 % 90) * 0.5f - 22, 0});
            o.GetTransform().SetEulerAngles({0, 0, static_cast<float>(i % 360)});
        }
        if (labels > 0) {
            Canvas::CreateLayers(scene);
            GameObject& canvas = *scene.FindWithTag("UpCanvas_0");
            for (int i = 0; i < labels; ++i) {
                GameObject& o = scene.CreateGameObject("L", &canvas.GetTransform());
                auto& t = o.AddComponent<Text>();
                t.text = "Coins " + std::to_string(i * 17) + " 金币";
                t.fontSize = 32;
                t.outline = i % 2 == 0;
                auto* rect = o.GetComponent<RectTransform>();
                rect->sizeDelta = {300, 50};
                // Four columns run from x -375 to 375; 200 labels fill 50 rows from y -900 to 864.
                rect->SetAnchoredPosition({(i % 4) * 250.0f - 375, (i / 4) * 36.0f - 900});
            }
        }
        scene.Frame(1.0f / 60); // glyphs rasterised, textures uploaded
    }
};

void BM_Submit2000SpritesAnd200Labels(benchmark::State& state) {
    if (!Context()) return state.SkipWithError("no offscreen GL context");
    BenchScene b(2000, 200);
    for (auto _ : state) {
        b.renderer->BuildFrame(b.scene);
        benchmark::DoNotOptimize(b.renderer->Batch().QuadCount());
    }
    // The loop only built draw lists; this whole frame gives LastDrawCalls a drawn frame to count.
    b.scene.Frame(1.0f / 60);
    state.counters["quads"] = static_cast<double>(b.renderer->Batch().QuadCount());
    state.counters["drawCalls"] = b.renderer->LastDrawCalls();
}
BENCHMARK(BM_Submit2000SpritesAnd200Labels)->Unit(benchmark::kMicrosecond);

void BM_FrameWithSprites(benchmark::State& state) {
    if (!Context()) return state.SkipWithError("no offscreen GL context");
    int sprites = static_cast<int>(state.range(0));
    BenchScene b(sprites, 0);
    for (auto _ : state) {
        b.scene.Frame(1.0f / 60);
        // Waits for the GPU, so its work falls inside the timed iteration.
        b.renderer->FinishGpu();
    }
    state.counters["sprites"] = sprites;
    // Sprites per second over 60: how many sprites one 60 fps frame can hold at this rate.
    state.counters["spritesAt60fps"] =
        benchmark::Counter(sprites / 60.0, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["drawCalls"] = b.renderer->LastDrawCalls();
}
// Wall time is used because waiting for the GPU takes little CPU time. The rate follows it: 4000
// sprites at 8 ms a frame give 4000 / 60 * 125, about 8333 sprites.
BENCHMARK(BM_FrameWithSprites)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
