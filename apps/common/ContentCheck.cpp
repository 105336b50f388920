// Walks the assets folder and asks each loader for its problems.
#include "apps/common/ContentCheck.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/Assets.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Template.h"

namespace zc {

namespace fs = std::filesystem;

namespace {

/// Resource paths of every template below Prefab/, sorted.
std::vector<std::string> TemplatePaths() {
    // Turns files into resource paths: Prefab/UI/Shop.json below the assets root becomes
    // "Prefab/UI/Shop", the form the template check and Assets::ReadJson are given.
    std::vector<std::string> paths;
    fs::path root = fs::path(Assets::Root()) / "Prefab";
    // With an error_code the walk reports failure instead of throwing. If the Prefab folder is
    // missing, ec is set at once, the loop body does not run and the list is empty.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        fs::path relative = fs::relative(it->path(), Assets::Root(), ec);
        // generic_string writes forward slashes on every platform, so the paths in messages look
        // the same on Windows.
        std::string resource = relative.replace_extension().generic_string();
        paths.push_back(resource);
    }
    // Directory iteration has no fixed order; sorting keeps the problem list the same from run to
    // run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Turns a codepoint back into bytes for the message. U+4E2D takes the three-byte branch: 0xE0 |
// 0x4, 0x80 | 0x38 and 0x80 | 0x2D give E4 B8 AD.
std::string EncodeUtf8(uint32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

/// Every text a player can see: the language table and the "text" fields of templates.
void CollectTexts(const nlohmann::json& node, std::vector<std::string>& texts) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            // Both the key and the string type must match. An object or array under one of these
            // keys is still searched, and other scalars end the recursion without adding anything.
            if ((key == "text" || key == "China" || key == "Engle") && value.is_string())
                texts.push_back(value.get<std::string>());
            else
                CollectTexts(value, texts);
        }
    } else if (node.is_array()) {
        for (const auto& element : node)
            CollectTexts(element, texts);
    }
}

/// Characters the font cannot draw: a font subset made before the texts changed.
void CheckGlyphs(const std::vector<std::string>& resources, std::vector<std::string>& problems) {
    Font* font = Font::Get();
    // Without a font every character would count as missing, so one problem stands for them all.
    if (!font) {
        problems.push_back(std::string(Font::DefaultPath) + ": the game's font cannot be loaded");
        return;
    }
    for (const std::string& resource : resources) {
        auto text = Assets::ReadJson(resource);
        if (!text) continue;
        // The false turns off exceptions: malformed JSON comes back as a discarded value.
        nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded()) continue; // the template check reports it
        std::vector<std::string> texts;
        CollectTexts(json, texts);
        // A set names each missing character once per resource, in codepoint order, however often
        // the texts use it.
        std::set<uint32_t> missing;
        for (const std::string& t : texts) {
            // The loop has no step of its own because DecodeUtf8 moves i past the bytes it reads.
            for (size_t i = 0; i < t.size();) {
                uint32_t codepoint = DecodeUtf8(t, i);
                // Space, line breaks and other control characters need no glyph.
                if (codepoint > 0x20 && !font->HasGlyph(codepoint)) missing.insert(codepoint);
            }
        }
        if (missing.empty()) continue;
        std::string list;
        for (uint32_t c : missing)
            list += EncodeUtf8(c);
        problems.push_back(resource + ".json: the font has no glyph for \"" + list +
                           "\" (run tools/font/build)");
    }
}

} // namespace

// Lists the template problems first, then the missing glyphs, each group in sorted path order.
std::vector<std::string> CheckContent() {
    std::vector<std::string> problems;
    for (const std::string& path : TemplatePaths()) {
        for (std::string& problem : ValidateTemplate(path))
            problems.push_back(std::move(problem));
    }
    std::vector<std::string> textResources = TemplatePaths();
    // The language table lies outside Prefab/, so the template walk does not find it; it joins the
    // list for the glyph check alone.
    textResources.push_back("JsonData/Langs");
    CheckGlyphs(textResources, problems);
    return problems;
}

} // namespace zc
