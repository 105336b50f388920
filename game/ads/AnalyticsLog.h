// Analytics events where there is no Android side: a log line each, and one JSON
// line each appended to a file (analytics.jsonl in the saves folder) when given.
#pragma once

#include <string>

namespace zc {

class AnalyticsLog {
public:
    /// path: the JSON-lines file; empty writes log lines only.
    explicit AnalyticsLog(std::string path = {}) : path_(std::move(path)) {}

    /// One event, stamped with the unscaled time since start in seconds.
    void Write(const std::string& name, const std::string& parameter, const std::string& level);
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    bool reportedFailure_ = false;
};

} // namespace zc
