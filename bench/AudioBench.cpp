// Loading the game's clip folder (decoding effects, opening streamed music) and
// filling a streaming buffer's worth of music.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Assets.h"

namespace {

void BM_LoadClipFolder(benchmark::State& state) {
    zc::Assets::SetRoot(ZC_BENCH_ASSETS_DIR);
    if (zc::Assets::ListFolder("音效").empty()) {
        state.SkipWithError("no clips in assets/音效");
        return;
    }
    size_t clips = 0;
    for (auto _ : state) {
        std::vector<zc::AudioClipPtr> loaded = zc::LoadClipsFromFolder("音效");
        clips = loaded.size();
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["clips"] = double(clips);
}
BENCHMARK(BM_LoadClipFolder)->Unit(benchmark::kMillisecond);

// One 8192-frame refill of a streamed music clip, what a voice decodes every ~0.19 s.
void BM_DecodeStreamChunk(benchmark::State& state) {
    zc::Assets::SetRoot(ZC_BENCH_ASSETS_DIR);
    zc::AudioClipPtr music = zc::LoadClip("音效/MainMenuMusic.ogg", nullptr);
    if (!music || !music->IsStreamed()) {
        state.SkipWithError("no streamed MainMenuMusic clip");
        return;
    }
    auto stream = music->OpenStream();
    std::vector<int16_t> buffer(size_t(8192) * music->Channels());
    for (auto _ : state) {
        if (stream->Read(buffer.data(), 8192) < 8192) stream->Rewind();
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_DecodeStreamChunk)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
