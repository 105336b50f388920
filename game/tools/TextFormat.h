// Numbered-placeholder formatting of language texts and labels: "{0}" and "{0:D2}".
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace zc {

/// One value for a placeholder: a whole number, a real (written as FormatNumber does) or a text.
class FormatArg {
public:
    FormatArg(int value) : value_(int64_t(value)) {}
    FormatArg(int64_t value) : value_(value) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(std::string_view value) : value_(std::string(value)) {}
    FormatArg(const char* value) : value_(std::string(value)) {}
    FormatArg(const std::string& value) : value_(value) {}

    /// The value as text; `digits` > 0 zero-pads whole numbers to that many digits (the "Dk" form).
    std::string ToText(int digits = 0) const;

private:
    std::variant<int64_t, float, double, std::string> value_;
};

/// A real as a plain decimal rounded to at most two places, trailing zeros dropped
/// ("37.5", "100", "0.1", "39.6" for 39.600002, "0.33" for a third).
std::string FormatNumber(float value);
std::string FormatNumber(double value);
/// The same with at most `decimals` places (at least 1).
std::string FormatNumber(double value, int decimals);

/// Fills "{n}" and "{n:Dk}" with args[n]; "{{" and "}}" are literal braces. A placeholder that is
/// malformed or names a missing argument is kept as written, so a broken text still shows something.
std::string TextFormat(std::string_view pattern, std::initializer_list<FormatArg> args);
/// The same into out (replacing what it held), whose buffer a text formatted again and again reuses.
void TextFormatInto(std::string& out, std::string_view pattern, std::initializer_list<FormatArg> args);

} // namespace zc
