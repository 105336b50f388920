// Shared pieces of the animation tests: the real asset root, captured log lines,
// and a scene with the animation system stepping fixed frames.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Scene.h"

namespace zc::test {

/// Collects warning and error lines while alive.
class LogCapture {
public:
    LogCapture() {
        previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info) lines.emplace_back(line);
        });
    }
    ~LogCapture() { Log::SetSink(previous_); }
    bool Contains(std::string_view text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    Log::Sink previous_;
};

/// The project's assets, a fresh clock and a scene with the animation system.
class AnimScene : public ::testing::Test {
protected:
    AnimScene() {
        Assets::SetRoot(ZC_TEST_ASSETS_DIR);
        Time::Reset();
        scene.AddSystem<AnimationSystem>();
    }
    ~AnimScene() override { Time::Reset(); }

    void Frames(int count, float delta) {
        for (int i = 0; i < count; ++i)
            scene.Frame(delta);
    }

    Scene scene;
};

} // namespace zc::test
