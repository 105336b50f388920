// Test fixture for the game-data members: a container holding just them, a fresh store, a fixed clock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Architecture.h"
#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Prefs.h"
#include "game/frame/Clock.h"
#include "game/frame/StorageUtility.h"
#include "game/model/ConfigModel.h"
#include "game/model/FightModel.h"
#include "game/model/GameModel.h"
#include "game/system/MonsterSystem.h"
#include "game/system/PlayerSystem.h"

namespace zc::test {

/// The data members in the game's registration order.
class DataArchitecture : public Architecture<DataArchitecture> {
public:
    void Init() override {
        RegisterModel(std::make_unique<GameModel>());
        RegisterModel(std::make_unique<ConfigModel>());
        RegisterModel(std::make_unique<FightModel>());
        RegisterSystem(std::make_unique<PlayerSystem>());
        RegisterSystem(std::make_unique<MonsterSystem>());
        RegisterUtility(std::make_unique<StorageUtility>());
    }
};

/// A store that remembers the order of its writes.
class RecordingPrefs : public MemoryPrefs {
public:
    void Put(const std::string& key, PrefValue value) override {
        writes.push_back(key);
        MemoryPrefs::Put(key, std::move(value));
    }
    /// Seeds a value without recording it as a write of the game.
    void Seed(const std::string& key, PrefValue value) { values_[key] = std::move(value); }

    std::vector<std::string> writes;
};

/// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        previous_ = Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { Log::SetSink(previous_); }

    std::vector<std::string> lines;

private:
    Log::Sink previous_;
};

class DataFixture : public testing::Test {
protected:
    static constexpr const char* Now = "2026-12-22 08:00:00";

    void SetUp() override {
        Assets::SetRoot(ZC_TEST_ASSETS_DIR);
        auto recording = std::make_unique<RecordingPrefs>();
        prefs = recording.get();
        Prefs::Install(std::move(recording));
        Clock::SetNow(Now);
        DataArchitecture::ResetForTests();
    }
    void TearDown() override {
        DataArchitecture::ResetForTests();
        Prefs::Install(nullptr);
        Clock::ClearNow();
    }

    /// Creates and initialises the container (loading the store as it stands).
    DataArchitecture& Start() { return DataArchitecture::Interface(); }
    template <class T> T& Model() { return DataArchitecture::Interface().GetModel<T>(); }
    template <class T> T& System() { return DataArchitecture::Interface().GetSystem<T>(); }

    RecordingPrefs* prefs = nullptr;
};

} // namespace zc::test
