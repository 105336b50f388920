// Stored-preference access for the game's models, systems and panels.
#include "game/frame/StorageUtility.h"

#include "engine/platform/Prefs.h"

namespace zc {

// Forwards typed reads and writes by string key to the current preferences object. The class has
// no fields and looks up Prefs::Current() again on each call, so nothing is cached here.
void StorageUtility::SetInt(const std::string& key, int value) {
    Prefs::Current().SetInt(key, value);
}

int StorageUtility::GetInt(const std::string& key, int defaultValue) const {
    return Prefs::Current().GetInt(key, defaultValue);
}

// Tells a missing key from a stored value that equals the default: GetInt("StaminaBar", 0) gives 0
// in both cases.
bool StorageUtility::TryGet(const std::string& key) const {
    return Prefs::Current().HasKey(key);
}

void StorageUtility::SetFloat(const std::string& key, float value) {
    Prefs::Current().SetFloat(key, value);
}

float StorageUtility::GetFloat(const std::string& key, float defaultValue) const {
    return Prefs::Current().GetFloat(key, defaultValue);
}

void StorageUtility::SetString(const std::string& key, const std::string& value) {
    Prefs::Current().SetString(key, value);
}

std::string StorageUtility::GetString(const std::string& key, const std::string& defaultValue) const {
    return Prefs::Current().GetString(key, defaultValue);
}

} // namespace zc
