// The rich-text parser: one pass with a style stack per tag kind.
#include "engine/render/RichText.h"

#include <charconv>

namespace zc {

namespace {

// Serves both as the style in force and as the snapshot pushed when a tag opens. A snapshot
// carries all three fields, but Close puts back only the field its tag kind owns.
struct Style {
    float size;
    Color color;
    bool bold;
};

// Must compare every field of Style: a field left out would let Append merge differently styled
// text into one run.
bool SameStyle(const TextRun& run, const Style& s) {
    return run.size == s.size && run.color == s.color && run.bold == s.bold;
}

bool ParseNumber(std::string_view text, float& out) {
    if (text.empty()) return false;
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12px". For "-5" out has already been written when false comes back.
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && out >= 0;
}

bool ParseColorValue(std::string_view value, Color& out) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named names[] = {
        {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},   {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Named& n : names) {
        if (n.name == value) {
            out = n.color;
            return true;
        }
    }
    // Names match exactly, case included; any other value is left to the hex parser to accept or
    // refuse.
    return ParseHexColor(value, out);
}

class Parser {
public:
    Parser(float baseSize, Color baseColor) : current_{baseSize, baseColor, false}, baseSize_(baseSize) {}

    std::vector<TextRun> Run(std::string_view markup) {
        size_t i = 0;
        while (i < markup.size()) {
            size_t close = markup[i] == '<' ? markup.find('>', i + 1) : std::string_view::npos;
            if (close != std::string_view::npos && ApplyTag(markup.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
            // Only the '<' of a refused tag is copied before scanning resumes, so a tag inside it
            // still counts: in "<x<b>" the text "<x" is kept and "<b>" is applied. Going byte by
            // byte cannot split a UTF-8 character over two runs, since the style changes only at
            // an ASCII '<'.
            Append(markup.substr(i, 1));
            ++i;
        }
        return std::move(runs_);
    }

private:
    /// Applies a tag (without the angle brackets); false when it is not one we know.
    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        size_t eq = tag.find('=');
        std::string_view name = tag.substr(0, eq);
        std::string_view value = eq == std::string_view::npos ? std::string_view() : tag.substr(eq + 1);
        if (name == "b" && eq == std::string_view::npos) {
            Push(bold_);
            current_.bold = true;
            return true;
        }
        if (name == "size" && !value.empty()) {
            float n = 0;
            bool percent = value.ends_with('%');
            // Parsed before the push, so a refused value leaves both the stack and the current
            // style untouched.
            if (!ParseNumber(percent ? value.substr(0, value.size() - 1) : value, n)) return false;
            Push(sizes_);
            // Percentages are of the base size, not of the enclosing tag: with base 40, a 50%
            // inside a 200% gives 20.
            current_.size = percent ? baseSize_ * n / 100.0f : n;
            return true;
        }
        if (name == "color" && !value.empty()) {
            Color c;
            if (!ParseColorValue(value, c)) return false;
            Push(colors_);
            current_.color = c;
            return true;
        }
        return false;
    }

    // With one stack per kind, tags may close out of order: in "<b><size=20></b>x</size>" the x is
    // size 20 and not bold.
    bool Close(std::string_view name) {
        std::vector<Style>* stack = name == "b"       ? &bold_
                                    : name == "size"  ? &sizes_
                                    : name == "color" ? &colors_
                                                      : nullptr;
        if (!stack || stack->empty()) return false;
        Style saved = stack->back();
        stack->pop_back();
        // Restoring the whole snapshot would also undo tags of the other kinds opened since.
        if (stack == &bold_) current_.bold = saved.bold;
        if (stack == &sizes_) current_.size = saved.size;
        if (stack == &colors_) current_.color = saved.color;
        return true;
    }

    void Push(std::vector<Style>& stack) { stack.push_back(current_); }

    void Append(std::string_view text) {
        // Runs start only when text arrives, so "a<b></b>c" stays the single run "ac".
        if (runs_.empty() || !SameStyle(runs_.back(), current_)) {
            runs_.push_back({std::string(), current_.size, current_.color, current_.bold});
        }
        runs_.back().text.append(text);
    }

    Style current_;
    float baseSize_;
    std::vector<Style> bold_, sizes_, colors_;
    std::vector<TextRun> runs_;
};

} // namespace

std::vector<TextRun> ParseRichText(std::string_view markup, float baseSize, Color baseColor) {
    return Parser(baseSize, baseColor).Run(markup);
}

} // namespace zc
