// Small process and file helpers of the sim's grid commands: child processes, whole files, the PNG
// beside a chart.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace zc {

struct AppOptions;

/// The whole of text as a whole number, or none.
std::optional<int> ParseInt(std::string_view text);
/// The same within lo..hi; otherwise none, with a message naming the option in error.
std::optional<int> ParseBounded(const std::string& name, const std::string& text, int lo, int hi,
                                std::string& error);

/// Reads the options a sim command passed on to the common parser (after its own); false with a
/// message on a bad option or a stray word.
bool ParsePassedOn(const char* program, std::vector<std::string>& passOn, AppOptions& options,
                   std::string& error);

/// Starts program (a path, or a name looked up on PATH) with args (args[0] its name); -1 on failure.
/// With stdoutPath, the child's standard output goes to that file.
pid_t Spawn(const char* program, const std::vector<std::string>& args, const std::string& stdoutPath = {});

/// Waits for the child; true when it ran and exited with 0.
bool Succeeded(pid_t child);

/// Whether program is an executable in one of PATH's folders.
bool OnPath(const std::string& program);

/// Says error on stderr under the sim command's name ("zindlecrawl-sim balance: ...") and gives back
/// exitCode, for a command's early returns.
int Fail(const char* command, const std::string& error, int exitCode);

bool WriteFile(const std::filesystem::path& path, const std::string& text);
bool ReadFile(const std::filesystem::path& path, std::string& text);

/// Renders svg to png with rsvg-convert (Debian librsvg2-bin) where it is installed; otherwise, or
/// when it fails, says so on stderr under the command's name and writes nothing.
void WritePng(const std::filesystem::path& svg, const std::filesystem::path& png, const char* command);

} // namespace zc
