// The real game started headless with default options, for tests that drive it frame by frame.
#pragma once

#include <gtest/gtest.h>

#include "apps/common/GameApp.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/frame/Context.h"

namespace zc {

class StartedApp : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        Context::ResetForTests();
        std::string error;
        ASSERT_TRUE(app.Start(AppOptions{}, true, error)) << error;
    }
    void TearDown() override {
        Context::ResetForTests();
        Time::Reset();
    }

    GameApp app;
};

} // namespace zc
