// Stored preferences: a persistent key-value store of whole numbers, reals and
// texts keyed by text. One store is current for the process (set by the app).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace zc {

using PrefValue = std::variant<int, float, std::string>;

class IPrefs {
public:
    virtual ~IPrefs() = default;

    /// The stored value, or none when the key is absent.
    virtual std::optional<PrefValue> Find(const std::string& key) const = 0;
    virtual void Put(const std::string& key, PrefValue value) = 0;
    virtual void Erase(const std::string& key) = 0;
    virtual void Clear() = 0;
    /// Writes pending changes to durable storage; true on success (or nothing to do).
    virtual bool Flush() { return true; }

    bool HasKey(const std::string& key) const { return Find(key).has_value(); }

    // Typed access: a key holding another type reads as absent (the default).
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value) { Put(key, value); }
    void SetFloat(const std::string& key, float value) { Put(key, value); }
    void SetString(const std::string& key, const std::string& value) { Put(key, value); }
};

/// Keeps everything in memory: tests, the sim, and the fallback when no file store can be opened.
class MemoryPrefs : public IPrefs {
public:
    std::optional<PrefValue> Find(const std::string& key) const override;
    void Put(const std::string& key, PrefValue value) override { values_[key] = std::move(value); }
    void Erase(const std::string& key) override { values_.erase(key); }
    void Clear() override { values_.clear(); }
    const std::map<std::string, PrefValue>& Values() const { return values_; }

protected:
    std::map<std::string, PrefValue> values_;
};

namespace Prefs {

/// The process's store; a MemoryPrefs until the app installs another.
IPrefs& Current();
/// Installs a store and returns the previous one.
std::unique_ptr<IPrefs> Install(std::unique_ptr<IPrefs> prefs);

} // namespace Prefs

} // namespace zc
