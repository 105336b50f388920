// The bracket scan behind the nesting limit.
#include "engine/platform/JsonNesting.h"

#include <algorithm>

namespace zc::JsonNesting {

// Keeps a running count of open brackets and remembers its highest value, so "[[],{}]" gives 2;
// unclosed brackets count too, and an empty text gives 0.
size_t Depth(std::string_view text) {
    size_t depth = 0;
    size_t deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Reached only above zero: a stray closer is ignored, since the unsigned count would
            // wrap to a huge depth.
            --depth;
        }
    }
    return deepest;
}

std::string TooDeepReason() {
    return "nested deeper than " + std::to_string(Limit) + " levels";
}

} // namespace zc::JsonNesting
