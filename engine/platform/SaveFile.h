// The text form of a saved preference store: versioned, typed values with a checksum of the payload.
#pragma once

#include "engine/platform/Prefs.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace zc::SaveFile {

using Values = std::map<std::string, PrefValue>;

inline constexpr int FormatVersion = 1;

/// CRC-32 (IEEE) of a text.
uint32_t Checksum(std::string_view text);

/// The complete file text for a set of values.
std::string Encode(const Values& values);

/// Reads a file text; false (with the reason in *error) when it does not parse, has another
/// version, fails its checksum or holds a value of an unknown type. *values is set only on success.
bool Decode(std::string_view text, Values* values, std::string* error);

} // namespace zc::SaveFile
