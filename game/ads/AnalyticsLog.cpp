// Analytics events to the log and to a JSON-lines file.
#include "game/ads/AnalyticsLog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace zc {

void AnalyticsLog::Write(const std::string& name, const std::string& parameter, const std::string& level) {
    Log::Info("Analytics %s %s %s", name.c_str(), parameter.c_str(), level.c_str());
    if (path_.empty()) return;
    nlohmann::json line = {{"event", name},
                           {"parameter", parameter},
                           {"level", level},
                           {"time", Time::UnscaledTimeSinceStart()}};
    std::ofstream file(path_, std::ios::app);
    file << line.dump() << '\n';
    if (file.good() || reportedFailure_) return;
    reportedFailure_ = true; // once: a read-only saves folder should not flood the log
    Log::Warning("Analytics: cannot append to '%s'", path_.c_str());
}

} // namespace zc
