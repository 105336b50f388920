// Child processes through posix_spawn, whole-file reads and writes, and rsvg-convert for charts.
#include "apps/sim/SimProcess.h"

#include "apps/common/AppOptions.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

// Wraps number parsing, child processes and whole-file access so that failures come back as an
// empty optional, false or -1 instead of exceptions of their own. Spawn only starts a child; its
// pid should go to Succeeded once, which waits for it and collects its exit status. WritePng
// chains OnPath, Spawn and Succeeded. The environ declared here is handed to each child, which so
// inherits this process's environment.
extern char** environ;

namespace zc {

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end check turns down
    // "12x". Overflow, a leading space and a leading plus also give none; "-3" is accepted.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> ParseBounded(const std::string& name, const std::string& text, int lo, int hi,
                                std::string& error) {
    std::optional<int> value = ParseInt(text);
    if (value && *value >= lo && *value <= hi) return value;
    error = name + " wants a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
            ", not '" + text + "'";
    return std::nullopt;
}

bool ParsePassedOn(const char* program, std::vector<std::string>& passOn, AppOptions& options,
                   std::string& error) {
    // argv borrows the strings' own buffers, so passOn must stay unchanged while the parser runs.
    std::vector<char*> argv{const_cast<char*>(program)};
    for (std::string& word : passOn)
        argv.push_back(word.data());
    if (!ParseOptions(static_cast<int>(argv.size()), argv.data(), options, error)) return false;
    // The parser accepts loose words, so they are turned down here; the message names the first.
    if (!options.positional.empty()) error = "unexpected '" + options.positional[0] + "'";
    return options.positional.empty();
}

pid_t Spawn(const char* program, const std::vector<std::string>& args, const std::string& stdoutPath) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The file is opened in the child, so this process's own output is not redirected.
    if (!stdoutPath.empty())
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    int failed = posix_spawnp(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns an error number and leaves pid unspecified on failure, hence the
    // explicit -1.
    return failed ? -1 : pid;
}

bool Succeeded(pid_t child) {
    int status = 0;
    // The check on child matters because waitpid(-1) would wait for any child. One killed by a
    // signal counts as failed.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

int Fail(const char* command, const std::string& error, int exitCode) {
    std::fprintf(stderr, "zindlecrawl-sim %s: %s\n", command, error.c_str());
    return exitCode;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Flushing before the test brings out write errors that buffering would hide until the file
    // closes.
    return static_cast<bool>(file.flush());
}

bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream buffer;
    buffer << file.rdbuf();
    text = buffer.str();
    // An empty file still gives true: inserting nothing marks buffer as failed, not file. One that
    // cannot be opened gives false and clears text.
    return static_cast<bool>(file);
}

void WritePng(const std::filesystem::path& svg, const std::filesystem::path& png, const char* command) {
    std::string name = png.filename().string();
    if (!OnPath("rsvg-convert")) {
        std::fprintf(stderr, "%s: rsvg-convert not found (Debian librsvg2-bin); no %s\n", command,
                     name.c_str());
        return;
    }
    // A failed start needs no check of its own, since Succeeded gives false for -1.
    if (!Succeeded(Spawn("rsvg-convert", {"rsvg-convert", "-o", png.string(), svg.string()})))
        std::fprintf(stderr, "%s: rsvg-convert failed; no %s\n", command, name.c_str());
}

} // namespace zc
