// Composite formatting of the game's texts: a small subset of the numbered-placeholder syntax.
#include "game/tools/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace zc {

namespace {

// Places shown to players: enough for the game's fractional health and percentages, and
// few enough that float noise (33 x 1.2 is 39.600002) never reaches the screen.
constexpr int MaxDecimals = 2;

/// At most `decimals` (at least 1) places, trailing zeros and a bare point dropped, never "-0".
template <class Real> std::string PlainDecimal(Real value, int decimals = MaxDecimals) {
    char buffer[400]; // the widest double in fixed form has 309 integer digits
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

// The widest zero padding a placeholder may ask for; wider ones are left as written, since a
// damaged text must not make the game allocate gigabytes of digits.
constexpr int MaxPadDigits = 32;

std::string PadDigits(int64_t value, int digits) {
    // The magnitude in unsigned arithmetic, so the most negative value has one too.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string text = std::to_string(magnitude);
    digits = std::min(digits, MaxPadDigits);
    if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

struct Placeholder {
    size_t index;
    int digits;
};

// Reads "n" or "n:Dk" (the text between the braces); none when it is anything else.
std::optional<Placeholder> ReadPlaceholder(std::string_view inside) {
    size_t colon = inside.find(':');
    std::string_view number = inside.substr(0, colon);
    Placeholder placeholder{0, 0};
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), placeholder.index);
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    if (colon == std::string_view::npos) return placeholder;
    std::string_view format = inside.substr(colon + 1);
    if (format.empty() || (format[0] != 'D' && format[0] != 'd')) return std::nullopt;
    if (format.size() == 1) return placeholder; // "D" alone: no padding
    auto [digitsEnd, digitsError] =
        std::from_chars(format.data() + 1, format.data() + format.size(), placeholder.digits);
    if (digitsError != std::errc() || digitsEnd != format.data() + format.size()) return std::nullopt;
    if (placeholder.digits < 0 || placeholder.digits > MaxPadDigits) return std::nullopt;
    return placeholder;
}

} // namespace

std::string FormatNumber(float value) {
    return PlainDecimal(value);
}
std::string FormatNumber(double value) {
    return PlainDecimal(value);
}
std::string FormatNumber(double value, int decimals) {
    return PlainDecimal(value, std::max(decimals, 1));
}

std::string FormatArg::ToText(int digits) const {
    return std::visit(
        [digits](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, int64_t>)
                return PadDigits(value, digits);
            else if constexpr (std::is_same_v<T, std::string>)
                return value;
            else
                return FormatNumber(value);
        },
        value_);
}

std::string TextFormat(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string out;
    // Room for the pattern only: a short label ("{0}/{1}") then stays in the string's own buffer.
    out.reserve(pattern.size());
    TextFormatInto(out, pattern, args);
    return out;
}

void TextFormatInto(std::string& out, std::string_view pattern, std::initializer_list<FormatArg> args) {
    const FormatArg* values = args.begin();
    out.clear();
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        std::optional<Placeholder> placeholder;
        if (close != std::string_view::npos)
            placeholder = ReadPlaceholder(pattern.substr(i + 1, close - i - 1));
        if (!placeholder || placeholder->index >= args.size()) {
            out += c;
            continue;
        }
        out += values[placeholder->index].ToText(placeholder->digits);
        i = close;
    }
}

} // namespace zc
