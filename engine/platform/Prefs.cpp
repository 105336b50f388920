// Typed access over the key-value store, the in-memory store, the current store.
#include "engine/platform/Prefs.h"

namespace zc {

// Reads typed values from a store and owns the process's current one. The getters go through the
// virtual Find and never convert: GetFloat on a stored int 3 returns the default. Current and
// Install share one slot, which starts with a memory store.
int IPrefs::GetInt(const std::string& key, int defaultValue) const {
    auto value = Find(key);
    if (value && std::holds_alternative<int>(*value)) return std::get<int>(*value);
    return defaultValue;
}

float IPrefs::GetFloat(const std::string& key, float defaultValue) const {
    auto value = Find(key);
    if (value && std::holds_alternative<float>(*value)) return std::get<float>(*value);
    return defaultValue;
}

std::string IPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    auto value = Find(key);
    if (value && std::holds_alternative<std::string>(*value)) return std::get<std::string>(*value);
    return defaultValue;
}

std::optional<PrefValue> MemoryPrefs::Find(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

namespace {

std::unique_ptr<IPrefs>& Slot() {
    static std::unique_ptr<IPrefs> prefs = std::make_unique<MemoryPrefs>();
    return prefs;
}

} // namespace

IPrefs& Prefs::Current() {
    return *Slot();
}

// The caller receives ownership of the old store; references taken from Current earlier die with
// it.
std::unique_ptr<IPrefs> Prefs::Install(std::unique_ptr<IPrefs> prefs) {
    std::unique_ptr<IPrefs> previous = std::move(Slot());
    // Null installs an empty MemoryPrefs, because Current dereferences the slot unchecked.
    Slot() = prefs ? std::move(prefs) : std::make_unique<MemoryPrefs>();
    return previous;
}

} // namespace zc
