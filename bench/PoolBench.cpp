// A pool request with 5,000 pooled objects: the per-name free lists against a plain
// scan of every pooled object in creation order (what a request costs without them).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/platform/Assets.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/battle/bullet/BaseBullet.h"
#include "game/battle/bullet/Water.h"
#include "game/frame/Context.h"
#include "game/frame/GameComponents.h"
#include "game/system/ObjectPool.h"

namespace {

using namespace zc;

constexpr int Pooled = 5000;

/// A battle's pool in a busy moment: 5,000 objects, every one in use but the newest water drop
/// (drops and bullets interleaved, so the free drop stands behind all of them in creation order).
struct BusyPool {
    BusyPool() {
        Assets::SetRoot(ZC_BENCH_ASSETS_DIR);
        Prefs::Install(std::make_unique<MemoryPrefs>());
        RegisterAllComponents(); // pooled templates name components of every module
        scene = std::make_unique<Scene>();
        scene->CreateGameObject("InstantiateObj").SetTag("InstantiateObj");
        Context::ResetForTests();
        pool = &Context::Interface().GetSystem<ObjectPool>();
        for (int i = 0; i < Pooled; ++i) {
            if (i % 2 == 0)
                pool->GetBullet<Water>("Water", {0, 0, 0}, glm::quat(1, 0, 0, 0));
            else
                pool->GetBullet<BaseBullet>("Bullet", {0, 0, 0}, glm::quat(1, 0, 0, 0));
        }
        last = pool->BulletPool[Pooled - 2].Get(); // the newest drop
        last->SetActive(false);
    }
    ~BusyPool() {
        Context::ResetForTests();
        scene.reset();
        Prefs::Install(nullptr);
    }

    std::unique_ptr<Scene> scene;
    ObjectPool* pool = nullptr;
    GameObject* last = nullptr;
};

/// The request as a scan finds it: the first inactive object of the name carrying the kind.
GameObject* ScanFor(ObjectPool& pool, const std::string& name) {
    for (const GameObjectRef& ref : pool.BulletPool) {
        GameObject* object = ref.Get();
        if (object && !object->ActiveSelf() && object->GetComponent<Water>() && object->Name() == name)
            return object;
    }
    return nullptr;
}

void FreeListRequest(benchmark::State& state) {
    BusyPool busy;
    for (auto _ : state) {
        GameObject* drop = busy.pool->GetBullet<Water>("Water", {1, 2, 0}, glm::quat(1, 0, 0, 0));
        benchmark::DoNotOptimize(drop);
        drop->SetActive(false);
    }
}

void PlainScanRequest(benchmark::State& state) {
    BusyPool busy;
    const std::string name = "Water";
    for (auto _ : state) {
        GameObject* drop = ScanFor(*busy.pool, name);
        benchmark::DoNotOptimize(drop);
        drop->GetTransform().SetPosition({1, 2, 0});
        drop->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
        drop->SetActive(true);
        drop->SetActive(false);
    }
}

BENCHMARK(FreeListRequest);
BENCHMARK(PlainScanRequest);

} // namespace

BENCHMARK_MAIN();
