// Fuzz target: the saves file reader. The first byte picks raw text or a document re-sealed with its
// right checksum, so that mutations also reach the value checks behind the checksum. Whatever the
// reader accepts must write back to a text that reads back the same.
#include <nlohmann/json.hpp>

#include "engine/platform/JsonNesting.h"
#include "engine/platform/SaveFile.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using nlohmann::json;

// The document with the checksum a real save of it would carry. A text nested beyond the reader's
// limit goes in as it is: writing it out again would recurse as deep as it nests.
std::string Reseal(std::string_view text) {
    if (!zc::JsonNesting::Within(text)) return std::string(text);
    json document = json::parse(text, nullptr, false);
    if (!document.is_object()) return std::string(text);
    document.erase("checksum");
    const std::string canonical = document.dump(-1, ' ', false, json::error_handler_t::replace);
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(zc::SaveFile::Checksum(canonical)));
    document["checksum"] = hex;
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zc;
    if (size == 0) return 0;
    const bool reseal = data[0] & 1;
    std::string_view rest = fuzz::AsText(data + 1, size - 1);
    const std::string text = reseal ? Reseal(rest) : std::string(rest);

    SaveFile::Values values;
    std::string error;
    if (!SaveFile::Decode(text, &values, &error)) {
        fuzz::Require(!error.empty(), "a refused file has a reason");
        return 0;
    }
    const std::string written = SaveFile::Encode(values);
    SaveFile::Values reread;
    fuzz::Require(SaveFile::Decode(written, &reread, &error), "a written file reads back");
    fuzz::Require(SaveFile::Encode(reread) == written, "a written file reads back the same values");
    return 0;
}
