// Plain-text log lines to standard error (or to a test's sink).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zc {

enum class LogLevel { Info, Warning, Error };

namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// Replaces where lines go; an empty sink restores standard error. Returns the previous sink.
Sink SetSink(Sink sink);

void Write(LogLevel level, std::string_view line);

/// printf-style helpers; the line gets no trailing newline from the caller.
[[gnu::format(printf, 1, 2)]] void Info(const char* fmt, ...);
[[gnu::format(printf, 1, 2)]] void Warning(const char* fmt, ...);
[[gnu::format(printf, 1, 2)]] void Error(const char* fmt, ...);

} // namespace Log

/// printf-style formatting into a std::string.
[[gnu::format(printf, 1, 2)]] std::string StrFormat(const char* fmt, ...);

} // namespace zc
