// Log sink and printf-style formatting.
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>

namespace zc {

namespace {

// Built on first use, so a line logged from another file's static initialiser still finds it.
// Empty means standard error.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

std::string VFormat(const char* fmt, va_list args) {
    // Measuring consumes a va_list, so the first pass works on a copy and leaves args for the
    // second.
    va_list copy;
    va_copy(copy, args);
    int size = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    // Covers an empty result and a formatting error, which vsnprintf reports as a negative size.
    if (size <= 0) return {};
    std::string out(static_cast<size_t>(size), '\0');
    // The extra byte is for the terminator: "abc" has size 3 and needs 4, or its last character
    // would be cut.
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "";
}

} // namespace

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::Write(LogLevel level, std::string_view line) {
    if (CurrentSink()) {
        CurrentSink()(level, line);
        return;
    }
    // A string_view need not end in a null, so the precision bounds the read.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

// A macro because va_start must run in the variadic function itself; it relies on the parameter
// being called fmt.
#define ZC_LOG_BODY(level)                                                                                   \
    va_list args;                                                                                            \
    va_start(args, fmt);                                                                                     \
    std::string line = VFormat(fmt, args);                                                                   \
    va_end(args);                                                                                            \
    Write(level, line)

void Log::Info(const char* fmt, ...) {
    ZC_LOG_BODY(LogLevel::Info);
}
void Log::Warning(const char* fmt, ...) {
    ZC_LOG_BODY(LogLevel::Warning);
}
void Log::Error(const char* fmt, ...) {
    ZC_LOG_BODY(LogLevel::Error);
}

#undef ZC_LOG_BODY

std::string StrFormat(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out = VFormat(fmt, args);
    va_end(args);
    return out;
}

} // namespace zc
