// Asset file system over the real file system (the web build packs the same tree).
#include "engine/platform/Assets.h"

#include "engine/platform/JsonNesting.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zc::Assets {

namespace fs = std::filesystem;

namespace {

// A function-local static is built on first use, so the root already holds "assets" even if
// another static initialiser asks for it before SetRoot runs.
std::string& RootSlot() {
    static std::string root = "assets";
    return root;
}

fs::path FullPath(std::string_view relativePath) {
    return fs::path(RootSlot()) / fs::path(std::string(relativePath));
}

} // namespace

void SetRoot(std::string root) {
    // Image decoders may be reading the root on other threads: the same root again writes nothing.
    if (RootSlot() != root) RootSlot() = std::move(root);
}
const std::string& Root() {
    return RootSlot();
}

std::optional<std::string> Resolve(std::string_view resourcePath,
                                   std::initializer_list<std::string_view> extensions) {
    for (std::string_view ext : extensions) {
        std::string relative = std::string(resourcePath) + std::string(ext);
        std::error_code ec;
        if (fs::is_regular_file(FullPath(relative), ec)) return relative;
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(std::string_view relativePath, std::string* error) {
    fs::path path = FullPath(relativePath);
    std::error_code ec;
    // Tested before opening because on some platforms a stream opens on a directory and fails only
    // when read, which would blur the reason given.
    if (fs::is_directory(path, ec)) {
        if (error) *error = "is a directory, not a file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = fs::exists(path, ec) ? "cannot be opened" : "file not found";
        return std::nullopt;
    }
    // One read into a string of the file's size; a stream copy costs several times more.
    std::uintmax_t size = fs::file_size(path, ec);
    // When the size cannot be read the string starts empty, and the tail branch below then reads
    // the whole content.
    std::string text(ec ? 0 : static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // gcount is what really arrived, so a file that shrank after it was measured leaves no padding
    // zeros at the end.
    text.resize(static_cast<size_t>(in.gcount()));
    // A short read has already set the fail state and skips this. If 100 bytes were measured and
    // the file now has 120, the read above took 100 and the stream copy appends the other 20. An
    // empty file reaches end of file here and comes back as an empty string, not as none.
    if (in && in.peek() != std::ifstream::traits_type::eof()) { // grew since it was measured, or unmeasured
        std::ostringstream rest;
        rest << in.rdbuf();
        text += rest.str();
    }
    if (in.bad()) {
        if (error) *error = "read error";
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> ReadJson(std::string_view resourcePath, std::string* error) {
    std::optional<std::string> text = ReadFile(std::string(resourcePath) + ".json", error);
    if (text && !JsonNesting::Within(*text)) {
        if (error) *error = JsonNesting::TooDeepReason();
        return std::nullopt;
    }
    return text;
}

std::vector<std::string> ListFolder(std::string_view relativeFolder) {
    std::vector<std::string> out;
    std::error_code ec;
    // With the error code given, a folder that cannot be opened yields an end iterator, so the
    // result is an empty list.
    for (const auto& entry : fs::directory_iterator(FullPath(relativeFolder), ec)) {
        if (!entry.is_regular_file()) continue;
        out.push_back((fs::path(std::string(relativeFolder)) / entry.path().filename()).generic_string());
    }
    // Directory iteration has no specified order; sorting makes the result the same on each
    // platform.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace zc::Assets
