// Encoding and strict decoding of the save file. The checksum covers the compact text of the document
// without its "checksum" member, so a damaged file is caught even when it still parses.
#include "engine/platform/SaveFile.h"

#include "engine/platform/JsonNesting.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

namespace zc::SaveFile {

namespace {

using Json = nlohmann::json;

// Turns a set of typed values into checksummed JSON text and back. Each value becomes a one-member
// object whose key is its type tag, so an int and a float stay distinct after a reload. Both
// directions compute the checksum over the same canonical text, not over the file's bytes, so line
// breaks between values do not affect it. Decoding checks nesting, syntax, version and checksum in
// that order before it looks at a value, and the first failure ends it.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        // Eight steps shift the whole byte out, low bit first. For i = 0x80 seven plain shifts
        // leave 1, and the eighth gives 0xEDB88320.
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> CrcTable = MakeCrcTable();

// Canonical text: compact, members sorted (nlohmann's object order), invalid UTF-8 replaced so that
// encoding never throws and decoding reproduces the same text.
std::string Canonical(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ChecksumText(const Json& payload) {
    char hex[9];
    // Zero-padded to eight digits plus the terminator; Decode compares texts, so padding and lower
    // case are part of the format.
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(Checksum(Canonical(payload))));
    return hex;
}

// JSON has no NaN or infinity; they are stored as texts so that such a value survives a reload.
Json EncodeFloat(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // Every float fits a double exactly and the number's text reads back as the same double, so no
    // bits are lost.
    return static_cast<double>(value);
}

bool DecodeFloat(const Json& json, float* value) {
    if (json.is_number()) {
        double wide = json.get<double>();
        // Casting a double beyond float's range is undefined, so 1e39 is refused first.
        if (std::abs(wide) > std::numeric_limits<float>::max()) return false;
        *value = static_cast<float>(wide);
        return true;
    }
    if (!json.is_string()) return false;
    const std::string& text = json.get_ref<const std::string&>();
    if (text == "nan")
        *value = std::numeric_limits<float>::quiet_NaN();
    else if (text == "inf")
        *value = std::numeric_limits<float>::infinity();
    else if (text == "-inf")
        *value = -std::numeric_limits<float>::infinity();
    else
        return false;
    return true;
}

Json EncodeValue(const PrefValue& value) {
    // The double braces build an object, so 5 becomes {"i":5}.
    if (auto* i = std::get_if<int>(&value)) return {{"i", *i}};
    if (auto* f = std::get_if<float>(&value)) return {{"f", EncodeFloat(*f)}};
    return {{"s", std::get<std::string>(value)}};
}

bool DecodeValue(const Json& json, PrefValue* value) {
    // The size test also makes begin() below valid, since an empty object has no first member.
    if (!json.is_object() || json.size() != 1) return false;
    const std::string& tag = json.begin().key();
    const Json& item = json.begin().value();
    if (tag == "i" && item.is_number_integer()) {
        // Checked before the signed read: 18446744073709551615 would turn into -1 there and pass
        // the range test.
        if (item.is_number_unsigned() && item.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max()))
            return false;
        int64_t wide = item.get<int64_t>();
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return false;
        *value = static_cast<int>(wide);
        return true;
    }
    if (tag == "f") {
        float f = 0;
        if (!DecodeFloat(item, &f)) return false;
        *value = f;
        return true;
    }
    if (tag == "s" && item.is_string()) {
        *value = item.get<std::string>();
        return true;
    }
    return false;
}

// Returns false in every case so that callers can report and leave in one statement; error may be
// null.
bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

} // namespace

uint32_t Checksum(std::string_view text) {
    // Starting from all ones makes leading zero bytes count. An empty text gives 0, and
    // "123456789" gives 0xCBF43926.
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : text)
        crc = CrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string Encode(const Values& values) {
    Json payload = {{"version", FormatVersion}, {"values", Json::object()}};
    for (const auto& [key, value] : values)
        payload["values"][key] = EncodeValue(value);
    // One value a line, so that the file reads and diffs well.
    std::string text = "{\"version\":" + std::to_string(FormatVersion) + ",\"checksum\":\"" +
                       ChecksumText(payload) + "\",\"values\":{";
    const char* separator = "\n";
    for (const auto& [key, value] : payload["values"].items()) {
        // Going through Canonical quotes and escapes the key exactly as in the checksummed text.
        text += separator + Canonical(key) + ":" + Canonical(value);
        separator = ",\n";
    }
    return text + "\n}}\n";
}

bool Decode(std::string_view text, Values* values, std::string* error) {
    // Before parsing: the checksum's serializer walks the document recursively.
    if (!JsonNesting::Within(text)) return Fail(error, JsonNesting::TooDeepReason());
    // With exceptions off, a syntax error comes back as a discarded value.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) return Fail(error, "not valid JSON");
    if (!document.is_object()) return Fail(error, "not a JSON object");
    auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer()) return Fail(error, "no format version");
    if (*version != FormatVersion)
        return Fail(error, "format version " + version->dump() + " is not supported");
    auto checksum = document.find("checksum");
    if (checksum == document.end() || !checksum->is_string()) return Fail(error, "no checksum");
    // Copied out because the erase below invalidates the iterator; the member must go before
    // hashing, as Encode hashed a payload without it.
    std::string stored = checksum->get<std::string>();
    document.erase("checksum");
    if (stored != ChecksumText(document)) return Fail(error, "checksum mismatch");
    auto storedValues = document.find("values");
    if (storedValues == document.end() || !storedValues->is_object()) return Fail(error, "no values object");
    // Filled aside, so a bad value halfway through leaves the caller's set untouched.
    Values decoded;
    for (const auto& [key, item] : storedValues->items()) {
        if (!DecodeValue(item, &decoded[key]))
            return Fail(error, "value \"" + key + "\" has an unknown type");
    }
    *values = std::move(decoded);
    return true;
}

} // namespace zc::SaveFile
