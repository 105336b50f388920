// How deeply a JSON text nests its arrays and objects, read without parsing it. Every file the game
// reads is checked against one limit before any code walks it recursively, so a hostile or broken
// file nested thousands deep is refused with a message instead of overflowing the stack.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zc::JsonNesting {

/// The deepest nesting accepted: far above the game's own files (saves 3, templates 13).
inline constexpr size_t Limit = 256;

/// The deepest level of arrays and objects in the text (brackets inside strings do not count). One
/// pass, no recursion; for malformed text the count is that of its brackets, which the parser refuses.
size_t Depth(std::string_view text);

/// True when the text nests no deeper than the limit.
inline bool Within(std::string_view text) {
    return Depth(text) <= Limit;
}

/// The reason given for a text nested deeper than the limit.
std::string TooDeepReason();

} // namespace zc::JsonNesting
