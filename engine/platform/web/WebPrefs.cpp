// localStorage preferences: one item holding the save file's text.
#include "engine/platform/web/WebPrefs.h"

#include <cstdlib>

#include <emscripten/emscripten.h>

#include "engine/core/Log.h"
#include "engine/platform/SaveFile.h"

// clang-format off (JavaScript inside)
// The item's text in a malloc'd buffer, or null when absent or storage is off.
EM_JS(char*, ZcStorageGet, (const char* item), {
    try {
        var text = window.localStorage.getItem(UTF8ToString(item));
        if (text == null) return 0;
        var size = lengthBytesUTF8(text) + 1;
        var buffer = _malloc(size);
        stringToUTF8(text, buffer, size);
        return buffer;
    } catch (e) {
        return 0;
    }
});

// 1 when stored; 0 when the browser refused (quota, private mode, storage disabled).
EM_JS(int, ZcStorageSet, (const char* item, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(item), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

namespace zc {

WebPrefs::WebPrefs(std::string item) : item_(std::move(item)) {
    char* text = ZcStorageGet(item_.c_str());
    if (!text) return; // first launch
    std::string error;
    if (!SaveFile::Decode(text, &values_, &error)) {
        Log::Warning("prefs: the stored progress '%s' is damaged (%s); kept as '%s.damaged', starting afresh",
                     item_.c_str(), error.c_str(), item_.c_str());
        ZcStorageSet((item_ + ".damaged").c_str(), text);
        values_.clear();
    }
    std::free(text);
}

void WebPrefs::Put(const std::string& key, PrefValue value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    Write();
}

void WebPrefs::Erase(const std::string& key) {
    if (values_.erase(key)) Write();
}

void WebPrefs::Clear() {
    if (values_.empty()) return;
    values_.clear();
    Write();
}

bool WebPrefs::Flush() {
    return !dirty_ || Write();
}

bool WebPrefs::Write() {
    dirty_ = !ZcStorageSet(item_.c_str(), SaveFile::Encode(values_).c_str());
    if (dirty_ && !failureLogged_) {
        Log::Error("prefs: the browser refused to store the progress (storage full or disabled); retrying "
                   "each frame");
        failureLogged_ = true;
    } else if (!dirty_ && failureLogged_) {
        Log::Info("prefs: the progress is stored again");
        failureLogged_ = false;
    }
    return !dirty_;
}

} // namespace zc
