// Draws the balance chart by hand: two stacked panels sharing the level axis, one coloured line per hero
// level.
#include "apps/sim/SimBalanceChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

namespace zc {

namespace {

// Turns summed-up cells into one SVG string. BalanceSvg groups the cells by hero level, collects
// the levels they cover and picks a time scale, then draws each panel as a frame with its lines
// and adds one legend. Both panels use the same Axis, so a level stands at the same x in each. SVG
// paints in document order and y grows downwards, so what is appended later covers what came
// before and values are subtracted from a panel's bottom edge.
constexpr float Width = 1100, Left = 96, Right = 190, PanelHeight = 290, Gap = 84, Top = 122;
constexpr const char* Colours[] = {"#e4572e", "#2e86de", "#17a673", "#f2a516", "#8e44ad", "#555f6e"};
constexpr const char* Font = "font-family=\"DejaVu Sans, Noto Sans, Arial, sans-serif\"";

// The value function must return the unit that yMax and yStep are in. Both must be above zero:
// heights are divided by yMax, and the grid loop advances by yStep.
struct Panel {
    float top;
    std::string title, unit;
    float yMax, yStep;
    std::function<float(const BalanceCell&)> value;
};

// The values go through C varargs, so strings are passed as c_str() and a literal percent sign in
// the pattern is written twice.
std::string Format(const char* pattern, auto... values) {
    char text[512];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

/// A step of 1, 2 or 5 times a power of ten giving four to eight ticks up to at least max.
float NiceStep(float max) {
    // The floor of 1 keeps log10 away from zero when no cell has a length.
    float raw = std::max(max, 1.0f) / 5.0f;
    float power = std::pow(10.0f, std::floor(std::log10(raw)));
    // A longest mean of 130 gives raw 26 and power 10; 10 and 20 are too small, so the step is 50.
    // Factor 10 serves raw values above 5 powers, such as 7, which gives 10.
    for (float factor : {1.0f, 2.0f, 5.0f, 10.0f})
        if (factor * power >= raw) return factor * power;
    // Reached only if rounding in log10 or pow leaves ten powers just below raw.
    return 10.0f * power;
}

struct Axis {
    std::vector<int> levels;
    float X(int level) const {
        // Spacing follows the position in the list, not the level number: levels 0, 3 and 7 land
        // at 96, 503 and 910.
        auto at = std::find(levels.begin(), levels.end(), level) - levels.begin();
        float span = Width - Left - Right;
        // A single level is centred, as the division below needs at least two.
        return levels.size() < 2
                   ? Left + span / 2
                   : Left + span * static_cast<float>(at) / static_cast<float>(levels.size() - 1);
    }
};

std::string DrawFrame(const Panel& panel, const Axis& axis) {
    float bottom = panel.top + PanelHeight, right = Width - Right;
    std::string svg = Format(
        "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"#f7f8fa\" stroke=\"#c9ced6\"/>\n",
        Left, panel.top, right - Left, PanelHeight);
    svg += Format(
        "<text x=\"%.1f\" y=\"%.1f\" %s font-size=\"19\" font-weight=\"bold\" fill=\"#2b2f36\">%s</text>\n",
        Left, panel.top - 12, Font, panel.title.c_str());
    // The small tolerance keeps the top grid line when repeated adding overshoots yMax slightly.
    for (float v = 0; v <= panel.yMax + 1e-3f; v += panel.yStep) {
        float y = bottom - PanelHeight * v / panel.yMax;
        svg += Format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#dde1e7\"/>\n", Left, y,
                      right, y);
        svg += Format("<text x=\"%.1f\" y=\"%.1f\" %s font-size=\"14\" fill=\"#4a505a\" "
                      "text-anchor=\"end\">%g%s</text>\n",
                      Left - 8, y + 5, Font, v, panel.unit.c_str());
    }
    for (int level : axis.levels) {
        float x = axis.X(level);
        svg += Format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#4a505a\"/>\n", x,
                      bottom, x, bottom + 6);
        svg += Format("<text x=\"%.1f\" y=\"%.1f\" %s font-size=\"14\" fill=\"#4a505a\" "
                      "text-anchor=\"middle\">%d</text>\n",
                      x, bottom + 23, Font, level);
    }
    return svg;
}

std::string DrawLines(const Panel& panel, const Axis& axis,
                      const std::map<int, std::vector<BalanceCell>>& byHero) {
    std::string svg;
    float bottom = panel.top + PanelHeight;
    size_t colour = 0;
    // The map runs from the lowest hero level up, and DrawLegend walks it the same way, which is
    // what keeps colours and labels matched. The seventh hero level takes the first colour again.
    for (const auto& [heroLevel, cells] : byHero) {
        const char* stroke = Colours[colour++ % std::size(Colours)];
        std::string points;
        // Points are joined in the order of the cells, so they must arrive with rising levels, as
        // SummariseBalance orders them.
        for (const BalanceCell& cell : cells)
            points += Format("%.1f,%.1f ", axis.X(cell.level),
                             bottom - PanelHeight * std::min(panel.value(cell), panel.yMax) / panel.yMax);
        svg += Format("<polyline points=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"3\" "
                      "stroke-linejoin=\"round\"/>\n",
                      points.c_str(), stroke);
        // Dots come after the line so that they lie on top of it.
        for (const BalanceCell& cell : cells)
            svg +=
                Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"4.5\" fill=\"%s\" stroke=\"white\" "
                       "stroke-width=\"1.5\"/>\n",
                       axis.X(cell.level),
                       bottom - PanelHeight * std::min(panel.value(cell), panel.yMax) / panel.yMax, stroke);
    }
    return svg;
}

std::string DrawLegend(const std::map<int, std::vector<BalanceCell>>& byHero, float top) {
    float x = Width - Right + 24;
    std::string svg = Format("<text x=\"%.1f\" y=\"%.1f\" %s font-size=\"16\" font-weight=\"bold\" "
                             "fill=\"#2b2f36\">Hero level</text>\n",
                             x, top + 16, Font);
    size_t colour = 0;
    for (const auto& [heroLevel, cells] : byHero) {
        // The colour counter doubles as the row number, so it is read here before the next line
        // advances it: rows at 168, 198 and so on.
        float y = top + 46 + 30 * static_cast<float>(colour);
        const char* stroke = Colours[colour++ % std::size(Colours)];
        svg += Format(
            "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-width=\"3\"/>\n", x,
            y, x + 34, y, stroke);
        svg += Format(
            "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"4.5\" fill=\"%s\" stroke=\"white\" stroke-width=\"1.5\"/>\n",
            x + 17, y, stroke);
        svg += Format("<text x=\"%.1f\" y=\"%.1f\" %s font-size=\"15\" fill=\"#2b2f36\">level %d</text>\n",
                      x + 44, y + 5, Font, heroLevel);
    }
    return svg;
}

} // namespace

std::string BalanceSvg(const std::vector<BalanceCell>& cells) {
    std::map<int, std::vector<BalanceCell>> byHero;
    std::set<int> levels;
    float longest = 0;
    int battles = 0;
    for (const BalanceCell& cell : cells) {
        byHero[cell.heroLevel].push_back(cell);
        levels.insert(cell.level);
        // Taken over all hero levels, because their lines share one time scale.
        longest = std::max(longest, cell.meanSeconds);
        battles += cell.battles;
    }
    float step = NiceStep(longest);
    Axis axis{{levels.begin(), levels.end()}};
    // The time axis ends on a whole step at or above the longest mean: 130 with step 50 gives 150.
    Panel panels[] = {
        {Top, "Win rate", "%", 100, 25, [](const BalanceCell& c) { return 100 * c.WinRate(); }},
        {Top + PanelHeight + Gap, "Mean battle length", " s",
         step * std::ceil(std::max(longest, 1.0f) / step), step,
         [](const BalanceCell& c) { return c.meanSeconds; }},
    };
    float height = panels[1].top + PanelHeight + 70;
    std::string svg = Format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
                             "viewBox=\"0 0 %.0f %.0f\">\n",
                             Width, height, Width, height);
    svg += Format("<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n");
    svg += Format("<text x=\"%.1f\" y=\"40\" %s font-size=\"26\" font-weight=\"bold\" fill=\"#1d2128\">Level "
                  "balance: the bot on every level</text>\n",
                  Left, Font);
    svg += Format("<text x=\"%.1f\" y=\"66\" %s font-size=\"15\" fill=\"#5b626d\">%d battles; each point is "
                  "the mean over the seeds of one level and hero level</text>\n",
                  Left, Font, battles);
    for (const Panel& panel : panels)
        svg += DrawFrame(panel, axis) + DrawLines(panel, axis, byHero);
    svg += Format("<text x=\"%.1f\" y=\"%.1f\" %s font-size=\"16\" fill=\"#2b2f36\" "
                  "text-anchor=\"middle\">Level index (0 is the first level)</text>\n",
                  (Left + Width - Right) / 2, height - 18, Font);
    svg += DrawLegend(byHero, Top);
    return svg + "</svg>\n";
}

} // namespace zc
