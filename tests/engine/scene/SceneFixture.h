// Shared test helpers: a fresh scene with reset time, frames of fixed length, and a
// component that records its lifecycle calls.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace zc::test {

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() {
        Time::Reset();
        Input::Reset();
    }
    ~SceneFixture() override { Time::Reset(); }

    /// Runs n whole frames of dt seconds of real time each.
    void RunFrames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i)
            scene.Frame(dt);
    }

    std::vector<std::string> log; // declared first: outlives the scene's final lifecycle calls
    Scene scene;
};

/// Appends "<id>.<Hook>" to a shared log for every lifecycle call.
class Probe : public Component {
public:
    Probe(std::vector<std::string>& log, std::string id) : log_(&log), id_(std::move(id)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { log_->push_back(id_ + "." + hook); }
    std::vector<std::string>* log_;
    std::string id_;
};

} // namespace zc::test
