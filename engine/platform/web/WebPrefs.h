// Stored preferences in the browser's localStorage: the whole store under one
// item, in the checksummed text of the save file, read at construction and
// written again inside every change (nothing waits for a flush).
#pragma once

#include <string>

#include "engine/platform/Prefs.h"

namespace zc {

class WebPrefs : public MemoryPrefs {
public:
    /// Reads the item; a damaged one is kept aside under "<item>.damaged" and the store starts empty.
    explicit WebPrefs(std::string item = "zindlecrawl.prefs");

    void Put(const std::string& key, PrefValue value) override;
    void Erase(const std::string& key) override;
    void Clear() override;
    /// Retries a write that the browser refused (storage full or disabled); true when stored.
    bool Flush() override;

private:
    bool Write();

    std::string item_;
    bool dirty_ = false;
    bool failureLogged_ = false;
};

} // namespace zc
