// The visible UI elements and their faults.
#include "apps/common/LayoutProbe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <unordered_map>

#include "engine/core/Input.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutOverlap.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace zc {

namespace {

/// Slack for rounding and anti-aliased edges, canvas units.
constexpr float Slack = 3;

/// Screen pixels (origin bottom-left) to window pixels (origin top-left).
UiRect ToWindow(const UiRect& screen) {
    // Flipping y swaps the edges: in a window 915 high, a box from y 100 to 150 becomes 765 to
    // 815. The old max.y has to supply the new min.y, or the box would be inside out.
    float height = static_cast<float>(Screen::Height());
    return {{screen.min.x, height - screen.max.y}, {screen.max.x, height - screen.min.y}};
}

UiRect Window() {
    return {{0, 0}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
}

UiRect Grown(const UiRect& r, float by) {
    return {r.min - by, r.max + by};
}

// Touching edges count as inside; callers that want tolerance pass a grown outer box.
bool Inside(const UiRect& inner, const UiRect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// Whether two boxes share more than a sliver in both directions.
bool Overlap(const UiRect& a, const UiRect& b, float sliver) {
    // The shared part runs from the larger minimum to the smaller maximum and is negative when the
    // boxes lie apart. Spans 0 to 10 and 8 to 20 share 2, which a sliver of 3 ignores.
    glm::vec2 lo = glm::max(a.min, b.min), hi = glm::min(a.max, b.max);
    return hi.x - lo.x > sliver && hi.y - lo.y > sliver;
}

/// Whether the path passes through an object of that name.
bool PassesThrough(const std::string& path, const std::string& name) {
    std::string segment = "/" + name;
    for (size_t at = path.find(segment); at != std::string::npos; at = path.find(segment, at + 1)) {
        size_t end = at + segment.size();
        if (end == path.size() || path[end] == '/') return true;
    }
    return false;
}

/// Whether a mark allows the two to overlap.
bool Designed(const LayoutElement& a, const LayoutElement& b) {
    auto allows = [](const LayoutElement& marked, const LayoutElement& other) {
        return marked.designedOverlap ||
               std::any_of(marked.overlaps.begin(), marked.overlaps.end(),
                           [&](const std::string& n) { return PassesThrough(other.path, n); });
    };
    // Asked both ways, so it is enough for one of the two elements to carry the mark.
    return allows(a, b) || allows(b, a);
}

/// The local rectangle [lo, hi] through map (to screen pixels), in window pixels.
LayoutQuad QuadOf(const Affine2& map, glm::vec2 lo, glm::vec2 hi) {
    float height = static_cast<float>(Screen::Height());
    LayoutQuad q;
    // The corners run around the rectangle, so corners 1 and 3 are the neighbours of corner 0.
    // SidesOf depends on this order.
    glm::vec2 local[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    for (int i = 0; i < 4; ++i) {
        glm::vec2 p = map.Apply(local[i]);
        q.corner[i] = {p.x, height - p.y};
    }
    return q;
}

/// The quad's extent along an axis.
void Project(const LayoutQuad& q, glm::vec2 axis, float& lo, float& hi) {
    lo = hi = glm::dot(q.corner[0], axis);
    for (const glm::vec2& c : q.corner) {
        lo = std::min(lo, glm::dot(c, axis));
        hi = std::max(hi, glm::dot(c, axis));
    }
}

/// The unit directions of a quad's two sides (null for a side of no length).
std::array<glm::vec2, 2> SidesOf(const LayoutQuad& q) {
    // Two sides are enough because the opposite ones are parallel.
    std::array<glm::vec2, 2> sides{q.corner[1] - q.corner[0], q.corner[3] - q.corner[0]};
    for (glm::vec2& side : sides) {
        float length = glm::length(side);
        // Guards the division: a side of no length would otherwise give NaN, and comparisons with
        // NaN would upset the tests below.
        side = length > 0 ? side / length : glm::vec2(0);
    }
    return sides;
}

/// Whether two drawn rectangles share more than a sliver across every separating direction.
bool Overlap(const LayoutQuad& a, const LayoutQuad& b, float sliver) {
    // Separating axis test: two rectangles are apart if their shadows on some side direction are
    // apart, so four directions decide it. This stays exact for turned elements, where upright
    // boxes would report overlaps that are not drawn. It relies on right angles, since the sides
    // then serve as each other's normals.
    for (const LayoutQuad* q : {&a, &b}) {
        for (glm::vec2 side : SidesOf(*q)) {
            // A quad with no width or height covers nothing.
            if (side == glm::vec2(0)) return false;
            float aLo, aHi, bLo, bHi;
            Project(a, side, aLo, aHi);
            Project(b, side, bLo, bHi);
            if (std::min(aHi, bHi) - std::max(aLo, bLo) <= sliver) return false;
        }
    }
    return true;
}

/// Whether every corner of inner lies within outer grown by slack on each side.
bool Inside(const LayoutQuad& inner, const LayoutQuad& outer, float slack) {
    // The directions of outer are enough, because its own four edges are all that bound it.
    for (glm::vec2 side : SidesOf(outer)) {
        float innerLo, innerHi, outerLo, outerHi;
        Project(inner, side, innerLo, innerHi);
        Project(outer, side, outerLo, outerHi);
        if (innerLo < outerLo - slack || innerHi > outerHi + slack) return false;
    }
    return true;
}

bool IsBelow(const GameObject& object, const GameObject& ancestor) {
    // Starts at the parent, so an object is not below itself; callers that care test for the same
    // object separately.
    for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) {
        if (&t->GetGameObject() == &ancestor) return true;
    }
    return false;
}

std::string KindOf(Graphic& graphic) {
    // Text is asked first, so a label on the same object as a Button is still judged as text.
    if (ComponentCast<Text>(&graphic)) return "Text";
    const GameObject& object = graphic.GetGameObject();
    if (object.GetComponent<Button>()) return "Button";
    if (object.GetComponent<Toggle>()) return "Toggle";
    return "Image";
}

bool Shows(Graphic& graphic) {
    if (!graphic.IsActiveAndEnabled() || graphic.DrawColor().a <= 0) return false;
    if (auto* image = ComponentCast<Image>(&graphic))
        return image->type != ImageType::Filled || image->fillAmount > 0;
    // The cast relies on a Graphic being either an Image or a Text; another kind of Graphic would
    // need its own branch before this line.
    return !static_cast<Text&>(graphic).text.empty();
}

/// A label's glyph box and fit; false when it draws nothing.
bool ReadText(Text& text, RectTransform& rect, LayoutElement& e) {
    const TextLayoutResult* laid = text.LaidOut();
    if (!laid || laid->glyphs.empty()) return false;
    glm::vec2 min, max;
    // The upright box around the glyphs serves the window test, and the quad below keeps the true
    // angle for the overlap tests.
    rect.LocalToScreen().BoxAround(laid->glyphMin, laid->glyphMax, min, max);
    e.ink = ToWindow({min, max});
    e.inkQuad = QuadOf(rect.LocalToScreen(), laid->glyphMin, laid->glyphMax);
    // An outline widens the glyphs, so its width is added to the allowance.
    float slack = Slack + (text.outline ? text.outlineWidth : 0);
    e.wordBroken = laid->brokeWord;
    // Compared in the element's local units, before any scaling or turning, so the answer does not
    // depend on the window's pixel size. A broken word counts as not fitting even when the glyphs
    // stay inside the box.
    e.fits = !e.wordBroken && Inside({laid->glyphMin, laid->glyphMax}, Grown(rect.LocalRect(), slack));
    e.text = text.text;
    return true;
}

class Walk {
public:
    std::vector<LayoutElement> elements;

    /// marks: the LayoutOverlap marks at and above the object.
    void Tree(GameObject& object, const std::string& path, std::vector<const LayoutOverlap*> marks) {
        if (!object.ActiveInHierarchy()) return;
        // marks is this call's own copy, so a mark found here reaches the object's own graphics
        // and its descendants but not its siblings.
        if (auto* mark = object.GetComponent<LayoutOverlap>()) marks.push_back(mark);
        for (const auto& c : object.Components()) {
            if (auto* g = ComponentCast<Graphic>(c.get())) Element(*g, path, marks);
        }
        // Elements are added parent first, then children in order. Judge takes a later place in
        // the list to mean drawn later, so this order must not change.
        for (Transform* child : object.GetTransform().Children())
            Tree(child->GetGameObject(), path + "/" + child->GetGameObject().Name(), marks);
    }

private:
    void Element(Graphic& graphic, const std::string& path, const std::vector<const LayoutOverlap*>& marks) {
        RectTransform* rect = graphic.Rect();
        if (!rect || !Shows(graphic)) return;
        LayoutElement e{.path = path, .kind = KindOf(graphic), .rect = ToWindow(rect->ScreenRect())};
        // The drawn area is the whole rectangle to begin with; for a label, ReadText narrows it to
        // the glyphs.
        e.ink = e.rect;
        UiRect local = rect->LocalRect();
        e.rectQuad = e.inkQuad = QuadOf(rect->LocalToScreen(), local.min, local.max);
        e.object = &graphic.GetGameObject();
        for (const LayoutOverlap* mark : marks) {
            // A mark that names nothing allows overlap with everything; otherwise the names of all
            // marks on the way down add up.
            e.designedOverlap = e.designedOverlap || mark->with.empty();
            e.overlaps.insert(e.overlaps.end(), mark->with.begin(), mark->with.end());
        }
        glm::vec2 size = e.rect.Size();
        // Elements wholly outside the window are dropped here, so OffWindow later reports only
        // those partly in view.
        if (size.x <= 0 || size.y <= 0 || !Overlap(e.rect, Window(), 0)) return;
        if (auto* text = ComponentCast<Text>(&graphic); text && !ReadText(*text, *rect, e)) return;
        e.pressable = (e.kind == "Button" || e.kind == "Toggle") && graphic.raycastTarget;
        // Growing the box by one pixel lets a full-window image pass despite rounding at the
        // edges.
        e.blocksScreen = graphic.raycastTarget && e.kind != "Text" && Inside(Window(), Grown(e.rect, 1));
        elements.push_back(std::move(e));
    }
};

class Judge {
public:
    // Slack is in canvas units and the quads in pixels, so it is scaled: at a factor of 0.5 the
    // sliver is 1.5 pixels.
    explicit Judge(const std::vector<LayoutElement>& elements)
        : all_(elements), sliver_(Slack * Canvas::ScaleFactor()) {
        for (size_t i = 0; i < all_.size(); ++i) {
            // Later blockers overwrite earlier ones, leaving the topmost. With none, first_ stays
            // 0 and the whole list is judged.
            if (all_[i].blocksScreen) first_ = i;
            // emplace keeps the first entry if an object has more than one image.
            if (all_[i].kind != "Text") imageOf_.emplace(all_[i].object, i);
        }
    }

    std::vector<std::string> Problems() {
        for (size_t i = first_; i < all_.size(); ++i) {
            const LayoutElement& e = all_[i];
            if (e.kind == "Text") Fit(e);
            if (e.kind == "Text" || e.pressable) {
                OffWindow(e);
                CoveredAfter(i);
            }
            if (e.kind == "Text") CrossesBefore(i);
        }
        // Moves the list out, so one Judge can answer once.
        return std::move(problems_);
    }

private:
    void Report(const std::string& path, const std::string& what) { problems_.push_back(path + ": " + what); }

    /// The text on one line, as it would be written in a template.
    static std::string Quoted(const LayoutElement& e) {
        // Line breaks are written as a backslash and an n, so each problem stays on one line.
        std::string out = "\"";
        for (char c : e.text.value_or(""))
            out += c == '\n' ? std::string("\\n") : std::string(1, c);
        return out + "\"";
    }

    void Fit(const LayoutElement& e) {
        // ReadText also clears fits for a broken word; asking this first gives one message, the
        // more exact one.
        if (e.wordBroken)
            Report(e.path, "text " + Quoted(e) + " breaks inside a word");
        else if (!e.fits)
            Report(e.path, "text " + Quoted(e) + " runs out of its box");
    }

    void OffWindow(const LayoutElement& e) {
        if (!Inside(e.ink, Grown(Window(), sliver_))) Report(e.path, "runs off the window");
    }

    /// Anything drawn after e over it, other than its own children.
    void CoveredAfter(size_t i) {
        const LayoutElement& e = all_[i];
        for (size_t k = i + 1; k < all_.size(); ++k) {
            const LayoutElement& over = all_[k];
            // Skipped are allowed pairs, other graphics of the same object, and descendants, which
            // are meant to be drawn over their parent.
            if (Designed(e, over) || over.object == e.object || IsBelow(*over.object, *e.object)) continue;
            if (Overlap(e.inkQuad, over.inkQuad, sliver_)) Report(e.path, "covered by " + over.path);
        }
    }

    /// A text over an image drawn before it, crossing the image's edge: its frame (the nearest
    /// image above it) or an icon beside it. Farther frames may be outgrown by design.
    void CrossesBefore(size_t i) {
        const LayoutElement& text = all_[i];
        const LayoutElement* frame = NearestImageAbove(*text.object);
        for (size_t k = first_; k < i; ++k) {
            const LayoutElement& image = all_[k];
            if (image.kind == "Text" || Designed(text, image)) continue;
            // An image on the text's own object counts as an ancestor here. For a label on a
            // button inside a panel, the button image is the frame and the panel is passed over;
            // an unrelated icon drawn earlier is still compared.
            bool ancestor = IsBelow(*text.object, *image.object) || image.object == text.object;
            if (ancestor && &image != frame) continue;
            // Only a partial overlap is a fault: text clear of the image or wholly on it is fine.
            // The text's glyphs are compared with the image's full rectangle.
            if (!Overlap(text.inkQuad, image.rectQuad, sliver_) ||
                Inside(text.inkQuad, image.rectQuad, sliver_))
                continue;
            Report(text.path, (ancestor ? "text crosses the edge of " : "text overlaps ") + image.path);
        }
    }

    const LayoutElement* NearestImageAbove(const GameObject& object) const {
        // Begins at the object itself and climbs. An ancestor whose image was left out of the
        // elements, for instance a hidden one, is passed by, so the next listed image becomes the
        // frame.
        for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
            auto it = imageOf_.find(&t->GetGameObject());
            if (it != imageOf_.end()) return &all_[it->second];
        }
        return nullptr;
    }

    // A reference, not a copy: the element list must outlive the Judge, and the pointers handed
    // out by NearestImageAbove point into it.
    const std::vector<LayoutElement>& all_;
    float sliver_;
    size_t first_ = 0; // the topmost full-window blocker: what lies under it is out of reach
    std::unordered_map<const GameObject*, size_t> imageOf_;
    std::vector<std::string> problems_;
};

double Rounded(float v) {
    // Works in double so that JSON prints short numbers: 12.34 becomes 12.3, where a float widened
    // afterwards would show stray digits.
    return std::round(static_cast<double>(v) * 10) / 10;
}

} // namespace

std::vector<LayoutElement> ProbeLayout() {
    Walk walk;
    // All canvases go into one list in sorted order, so overlaps between elements of different
    // canvases are judged as well.
    for (Canvas* canvas : Canvas::Sorted()) {
        GameObject& root = canvas->GetGameObject();
        walk.Tree(root, root.Name(), {});
    }
    // A member of a local is not moved implicitly on return, so without std::move the whole list
    // would be copied.
    return std::move(walk.elements);
}

nlohmann::ordered_json LayoutJson(const std::vector<LayoutElement>& elements) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const LayoutElement& e : elements) {
        // The rect is written as left, top, width and height, not as two corners. An element
        // without text leaves out the "text" key.
        glm::vec2 size = e.rect.Size();
        nlohmann::ordered_json item = {
            {"path", e.path},
            {"kind", e.kind},
            {"rect", {Rounded(e.rect.min.x), Rounded(e.rect.min.y), Rounded(size.x), Rounded(size.y)}}};
        if (e.text) item["text"] = *e.text;
        item["fits"] = e.fits;
        out.push_back(std::move(item));
    }
    return out;
}

std::string LayoutLines(const nlohmann::ordered_json& array) {
    std::string out = "[";
    // Puts each element on its own line, the separator going before every one but the first; an
    // empty array gives the brackets on two lines.
    for (size_t i = 0; i < array.size(); ++i)
        out += (i ? ",\n " : "\n ") + array[i].dump();
    return out + "\n]";
}

std::vector<std::string> LayoutProblems(const std::vector<LayoutElement>& elements) {
    // The temporary Judge lives until the end of this statement, so its reference to elements
    // stays valid throughout.
    return Judge(elements).Problems();
}

} // namespace zc
