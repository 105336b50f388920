// The usual ways a file gets damaged on a player's device or in a designer's hands, applied in place.
#pragma once

#include <filesystem>
#include <string>

namespace zc::badfiles {

enum class Damage {
    Missing,
    Empty,
    Truncated,      // the first half of the bytes
    WrongTypes,     // JSON: numbers become texts, texts numbers, booleans texts
    MissingMembers, // JSON: every other member of every object removed
    HugeNumbers,    // JSON: whole numbers beyond 32 bits, reals beyond float range
    InvalidUtf8,    // bytes that are no UTF-8 inside the first text
    Directory,      // a folder where the file should be
    DeepNesting,    // JSON: 100,000 nodes, each the only child of the one before, end the top object or array
};

const char* DamageName(Damage damage);

/// Damages the file at path; JSON damages need a file that parses as JSON.
void Apply(Damage damage, const std::filesystem::path& path);

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

} // namespace zc::badfiles
