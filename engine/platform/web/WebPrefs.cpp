// localStorage preferences: one item holding the save file's text.
#include "engine/platform/web/WebPrefs.h"

#include <cstdlib>

#include <emscripten/emscripten.h>

#include "engine/core/Log.h"
#include "engine/platform/SaveFile.h"

// JavaScript inside: clang-format would break its operators.
// clang-format off
// The item's text in a malloc'd buffer and its length in bytes (*size), or null when absent or storage
// is off. Every character is kept, NUL too: the length, not a terminator, says where the text ends.
EM_JS(char*, ZcStorageGet, (const char* item, int* size), {
    try {
        var text = window.localStorage.getItem(UTF8ToString(item));
        if (text == null) return 0;
        var bytes = new TextEncoder().encode(text);
        var buffer = _malloc(bytes.length + 1);
        HEAPU8.set(bytes, buffer);
        HEAP32[size >> 2] = bytes.length;
        return buffer;
    } catch (e) {
        return 0;
    }
});

// Stores `size` bytes of UTF-8 as the item; 1 when stored, 0 when the browser refused (quota, private
// mode, storage disabled).
EM_JS(int, ZcStorageSet, (const char* item, const char* text, int size), {
    try {
        var value = new TextDecoder().decode(HEAPU8.slice(text, text + size));
        window.localStorage.setItem(UTF8ToString(item), value);
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

namespace zc {

namespace {

bool Store(const std::string& item, const std::string& text) {
    return ZcStorageSet(item.c_str(), text.data(), static_cast<int>(text.size()));
}

} // namespace

WebPrefs::WebPrefs(std::string item) : item_(std::move(item)) {
    int size = 0;
    char* buffer = ZcStorageGet(item_.c_str(), &size);
    if (!buffer) return; // first launch
    const std::string text(buffer, static_cast<size_t>(size));
    std::free(buffer);
    std::string error;
    if (!SaveFile::Decode(text, &values_, &error)) {
        Log::Warning("prefs: the stored progress '%s' is damaged (%s); kept as '%s.damaged', starting afresh",
                     item_.c_str(), error.c_str(), item_.c_str());
        Store(item_ + ".damaged", text);
        values_.clear();
    }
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
    dirty_ = !Store(item_, SaveFile::Encode(values_));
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
