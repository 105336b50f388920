// The scripted Android side.
#include "game/ads/ScriptedAdProvider.h"

#include <algorithm>

#include "game/ads/ADControlTamsel.h"

namespace zc {

// Journals the scripted calls through Enter, which also throws for any method named in failing, so
// a test can check both what the bridge asked for and how it handles errors.
int ScriptedAdProvider::Count(const std::string& method) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), method));
}

void ScriptedAdProvider::CreateInstance() {
    // Entered first: a scripted failure leaves created_ false, so the bridge's InitAd tries again
    // on the next operation.
    Enter("constructor");
    created_ = true;
}

void ScriptedAdProvider::LogLevel(const std::string& name, const std::string& parameter,
                                  const std::string& level) {
    Enter("LogLevel");
    events.push_back({name, parameter, level});
}

void ScriptedAdProvider::Enter(const std::string& method) {
    // Recorded before the throw, so Count includes failed calls.
    calls.push_back(method);
    if (failing.count(method)) throw AdFailure(method + " failed");
}

ScriptedAdProvider& InstallScriptedAds() {
    auto provider = std::make_unique<ScriptedAdProvider>();
    // Taken before the move; ownership changes but the object's address does not.
    ScriptedAdProvider& ref = *provider;
    ADControlTamsel::UseProvider(std::move(provider));
    return ref;
}

} // namespace zc
