// Damaging files in place: byte-level damage for any file, structural damage for JSON documents.
#include "tests/badfiles/Damage.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace zc::badfiles {

namespace {

using nlohmann::json;

// Rewrites every value of a document bottom-up.
void Walk(json& value, const std::function<void(json&)>& change) {
    // Children are rewritten before the value that holds them, so the loop is over by the time
    // change replaces the container itself, as DropMembers does.
    if (value.is_structured()) {
        for (json& child : value)
            Walk(child, change);
    }
    change(value);
}

// Objects, arrays and nulls stay as they are. The branches exclude each other, so a number 5 ends
// as the text "5" and is not turned on into 7.
void WrongTypes(json& value) {
    if (value.is_number()) {
        value = value.dump();
    } else if (value.is_string()) {
        value = 7;
    } else if (value.is_boolean()) {
        value = value.get<bool>() ? "true" : "false";
    }
}

// Starting with keep at false drops the first member, so an object with a single member ends up
// empty. The library keeps members sorted by key: of "a", "b" and "c", only "b" is left, whatever
// their order in the file.
void DropMembers(json& value) {
    if (!value.is_object()) return;
    json kept = json::object();
    bool keep = false;
    for (auto& [key, member] : value.items()) {
        if (keep) kept[key] = member;
        keep = !keep;
    }
    value = kept;
}

void HugeNumbers(json& value) {
    if (value.is_number_integer()) {
        // 2 to the power of 32 is one more than an unsigned 32-bit integer can hold. The sign is
        // kept, and zero counts as positive.
        value = value.get<int64_t>() < 0 ? int64_t(-4294967296) : int64_t(4294967296);
    } else if (value.is_number_float()) {
        // Still a finite double, so it is written as an ordinary JSON number, but far above the
        // float maximum of about 3.4e38.
        value = value.get<double>() < 0 ? -1e300 : 1e300;
    }
}

// Built as text: writing a document this deep through the JSON library would itself recurse that deep.
// A chain of "children" nests as templates do; in a save it is one more member of the document.
void NestDeep(const std::filesystem::path& path) {
    constexpr int Depth = 100000;
    std::string bytes = ReadBytes(path);
    const size_t close = bytes.find_last_of("}]");
    if (close == std::string::npos) throw std::runtime_error("no JSON object or array in " + path.string());
    // The last character before the closing bracket that is not blank tells whether a comma is
    // needed: in "{ }" it is the opening brace, in {"a":1} it is the 1.
    const size_t last = bytes.find_last_not_of(" \t\r\n", close - 1);
    const bool empty = last == std::string::npos || bytes[last] == '{' || bytes[last] == '[';
    std::string chain;
    for (int i = 0; i < Depth; ++i)
        chain += "{\"children\":[";
    for (int i = 0; i < Depth; ++i)
        chain += "]}";
    // An object can only take the chain under a key, an array takes it as a bare element.
    const std::string member = bytes[close] == '}' ? "\"children\":[" + chain + "]" : chain;
    bytes.insert(close, (empty ? "" : ",") + member);
    WriteBytes(path, bytes);
}

void ChangeJson(const std::filesystem::path& path, void (*change)(json&)) {
    // Text that does not parse throws here, before anything is written, so the file keeps its old
    // content.
    json document = json::parse(ReadBytes(path));
    Walk(document, change);
    WriteBytes(path, document.dump(2));
}

} // namespace

const char* DamageName(Damage damage) {
    // The enum value is the index, so the names must stay in the order of the enum.
    static const char* const names[] = {"Missing",     "Empty",          "Truncated",
                                        "WrongTypes",  "MissingMembers", "HugeNumbers",
                                        "InvalidUtf8", "Directory",      "DeepNesting"};
    return names[static_cast<int>(damage)];
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void Apply(Damage damage, const std::filesystem::path& path) {
    switch (damage) {
    case Damage::Missing:
        std::filesystem::remove(path);
        break;
    case Damage::Empty:
        WriteBytes(path, "");
        break;
    case Damage::Truncated: {
        const std::string bytes = ReadBytes(path);
        WriteBytes(path, bytes.substr(0, bytes.size() / 2));
        break;
    }
    case Damage::WrongTypes:
        ChangeJson(path, WrongTypes);
        break;
    case Damage::MissingMembers:
        ChangeJson(path, DropMembers);
        break;
    case Damage::HugeNumbers:
        ChangeJson(path, HugeNumbers);
        break;
    case Damage::InvalidUtf8: {
        std::string bytes = ReadBytes(path);
        // Just behind the first quote the bytes land inside a text. Without a quote they go to the
        // very start.
        const size_t quote = bytes.find('"');
        bytes.insert(quote == std::string::npos ? 0 : quote + 1, "\xff\xc3\x28");
        WriteBytes(path, bytes);
        break;
    }
    case Damage::Directory:
        // The file has to go first, because a directory cannot be created under a name that a file
        // still holds.
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
        break;
    case Damage::DeepNesting:
        NestDeep(path);
        break;
    }
}

} // namespace zc::badfiles
