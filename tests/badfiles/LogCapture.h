// Collects the log lines written while it lives, so that a test can ask whether a message names a file.
#pragma once

#include <string>

#include "engine/core/Log.h"

namespace zc::badfiles {

class LogCapture {
public:
    LogCapture() {
        previous_ = Log::SetSink([this](LogLevel, std::string_view line) { text.append(line).append("\n"); });
    }
    ~LogCapture() { Log::SetSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string text;

private:
    Log::Sink previous_;
};

} // namespace zc::badfiles
