// Standard error redirected to a scratch file for a moment (POSIX desktops; elsewhere nothing is caught).
#include "engine/audio/LibraryChatter.h"

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <unistd.h>
#define ZC_CATCH_STDERR 1
#endif

namespace zc {

LibraryChatter::LibraryChatter() {
#ifdef ZC_CATCH_STDERR
    // Text already buffered belongs to the real standard error, so it goes out before the switch.
    std::fflush(stderr);
    caught_ = std::tmpfile();
    if (caught_) savedStderr_ = dup(STDERR_FILENO);
    // A missing scratch file leaves savedStderr_ at -1, so fileno never sees null. Any failure
    // resets both members, and Finish then does nothing.
    if (savedStderr_ < 0 || dup2(fileno(caught_), STDERR_FILENO) < 0) {
        if (savedStderr_ >= 0) close(savedStderr_);
        if (caught_) std::fclose(caught_);
        savedStderr_ = -1;
        caught_ = nullptr;
    }
#endif
}

LibraryChatter::~LibraryChatter() {
    Finish();
}

// A second call, such as the destructor's after an explicit one, finds caught_ null and returns no
// lines.
std::vector<std::string> LibraryChatter::Finish() {
    std::vector<std::string> lines;
#ifdef ZC_CATCH_STDERR
    if (!caught_) return lines;
    // Pushes buffered text into the scratch file while standard error still points there.
    std::fflush(stderr);
    dup2(savedStderr_, STDERR_FILENO);
    close(savedStderr_);
    std::rewind(caught_);
    std::string line;
    for (int c; (c = std::fgetc(caught_)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
    }
    // The last line may lack its newline.
    if (!line.empty()) lines.push_back(line);
    std::fclose(caught_);
    caught_ = nullptr;
    savedStderr_ = -1;
#endif
    return lines;
}

} // namespace zc
