// The game's persistence utility: a thin facade over the process's stored preferences.
#pragma once

#include <string>

#include "engine/core/Architecture.h"

namespace zc {

/// Every call passes straight through to Prefs::Current(), so it sees the same data as direct users.
class StorageUtility : public IUtility {
public:
    void SetInt(const std::string& key, int value);
    /// The stored integer, or defaultValue when the key is absent.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    /// True when the key is present (whatever its type).
    bool TryGet(const std::string& key) const;
    void SetFloat(const std::string& key, float value);
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    void SetString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
};

} // namespace zc
