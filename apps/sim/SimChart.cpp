// Draws the sim's charts by hand: stacked panels sharing the level axis, one coloured line per series.
#include "apps/sim/SimChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace zc {

namespace {

// Builds the whole chart as one SVG string: LineChartSvg gathers the sorted axis, then for each
// panel fits the scale, draws the frame and lays the lines over it. Panel p reads list p of each
// series, so a series needs a list for every panel. Fitting comes before drawing because the
// drawing steps divide by yMax. Lines and legend each count colours from the start of the series
// list, so both must walk it in the same order to agree.
constexpr float Width = 1100, Left = 96, Right = 190, PanelHeight = 290, Gap = 84, Top = 122;
constexpr const char* Colours[] = {"#e4572e", "#2e86de", "#17a673", "#f2a516", "#8e44ad", "#555f6e"};
constexpr const char* Font = "font-family=\"DejaVu Sans, Noto Sans, Arial, sans-serif\"";

// snprintf cuts anything past 511 characters, so each piece has to fit, a polyline's point list
// included.
std::string Format(const char* pattern, auto... values) {
    char text[512];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

/// A step of 1, 2 or 5 times a power of ten giving four to eight ticks up to at least max.
float NiceStep(float max) {
    // The floor of 1 keeps log10 away from zero when all values are 0.
    float raw = std::max(max, 1.0f) / 5.0f;
    float power = std::pow(10.0f, std::floor(std::log10(raw)));
    for (float factor : {1.0f, 2.0f, 5.0f, 10.0f})
        if (factor * power >= raw) return factor * power;
    return 10.0f * power;
}

// Spaces levels evenly by their place in the list, not by their number: 0, 5 and 19 land at x 96,
// 503 and 910. The list must hold every level drawn.
struct Axis {
    std::vector<int> levels;
    float X(int level) const {
        auto at = std::find(levels.begin(), levels.end(), level) - levels.begin();
        float span = Width - Left - Right;
        // A lone level goes in the middle, which also avoids dividing by zero.
        return levels.size() < 2
                   ? Left + span / 2
                   : Left + span * static_cast<float>(at) / static_cast<float>(levels.size() - 1);
    }
};

std::string DrawFrame(const ChartPanel& panel, float top, const Axis& axis) {
    float bottom = top + PanelHeight, right = Width - Right;
    std::string svg = Format(
        "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"#f7f8fa\" stroke=\"#c9ced6\"/>\n",
        Left, top, right - Left, PanelHeight);
    svg += Format(
        "<text x=\"%.1f\" y=\"%.1f\" %s font-size=\"19\" font-weight=\"bold\" fill=\"#2b2f36\">%s</text>\n",
        Left, top - 12, Font, panel.title.c_str());
    // The small allowance keeps the top tick when repeated adding overshoots yMax slightly. yStep
    // must be above zero for the loop to end.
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

std::string DrawLines(const ChartPanel& panel, size_t p, float top, const Axis& axis,
                      const std::vector<ChartSeries>& series) {
    std::string svg;
    float bottom = top + PanelHeight;
    // SVG y grows downwards, hence the subtraction. A value above a preset yMax is held at the top
    // edge: in the first panel with yMax 40, 10 gives 412 - 72.5 = 339.5 and 55 gives 122.
    auto y = [&](float value) { return bottom - PanelHeight * std::min(value, panel.yMax) / panel.yMax; };
    size_t colour = 0;
    for (const ChartSeries& line : series) {
        const char* stroke = Colours[colour++ % std::size(Colours)];
        std::string points;
        for (const auto& [level, value] : line.values[p])
            points += Format("%.1f,%.1f ", axis.X(level), y(value));
        svg += Format("<polyline points=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"3\" "
                      "stroke-linejoin=\"round\"/>\n",
                      points.c_str(), stroke);
        // The dots come after the line so that they cover it. They also keep a single-point series
        // visible, since a one-point polyline has no segment to stroke.
        for (const auto& [level, value] : line.values[p])
            svg += Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"4.5\" fill=\"%s\" stroke=\"white\" "
                          "stroke-width=\"1.5\"/>\n",
                          axis.X(level), y(value), stroke);
    }
    return svg;
}

std::string DrawLegend(const LineChart& chart, float top) {
    float x = Width - Right + 24;
    std::string svg = Format("<text x=\"%.1f\" y=\"%.1f\" %s font-size=\"16\" font-weight=\"bold\" "
                             "fill=\"#2b2f36\">%s</text>\n",
                             x, top + 16, Font, chart.legendTitle.c_str());
    size_t colour = 0;
    for (const ChartSeries& line : chart.series) {
        float y = top + 46 + 30 * static_cast<float>(colour);
        const char* stroke = Colours[colour++ % std::size(Colours)];
        svg += Format(
            "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-width=\"3\"/>\n", x,
            y, x + 34, y, stroke);
        svg += Format(
            "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"4.5\" fill=\"%s\" stroke=\"white\" stroke-width=\"1.5\"/>\n",
            x + 17, y, stroke);
        svg += Format("<text x=\"%.1f\" y=\"%.1f\" %s font-size=\"15\" fill=\"#2b2f36\">%s</text>\n", x + 44,
                      y + 5, Font, line.name.c_str());
    }
    return svg;
}

void FitPanel(ChartPanel& panel, const std::vector<ChartSeries>& series, size_t p) {
    // A preset yMax is kept as it is, so whoever sets it must set yStep too.
    if (panel.yMax > 0) return;
    float highest = 0;
    for (const ChartSeries& line : series)
        for (const auto& [level, value] : line.values[p])
            highest = std::max(highest, value);
    panel.yStep = NiceStep(highest);
    // Rounds up to whole steps so the top grid line meets the frame: 37 with step 10 gives 40. The
    // floor of 1 keeps yMax above zero when there are no values.
    panel.yMax = panel.yStep * std::ceil(std::max(highest, 1.0f) / panel.yStep);
}

} // namespace

// Takes the chart by value because FitPanel writes the fitted scale into its panels. At least one
// panel is needed, as the height is worked out from the last one.
std::string LineChartSvg(LineChart chart) {
    // The set sorts the levels and drops duplicates, so a level that one series lacks still has
    // its place on the axis.
    std::set<int> levels;
    for (const ChartSeries& line : chart.series)
        for (const auto& values : line.values)
            for (const auto& [level, value] : values)
                levels.insert(level);
    Axis axis{{levels.begin(), levels.end()}};
    // Panel tops lie 374 apart: 122, 496, 870. Two panels make the height 496 + 290 + 70 = 856.
    auto top = [](size_t p) { return Top + static_cast<float>(p) * (PanelHeight + Gap); };
    float height = top(chart.panels.size() - 1) + PanelHeight + 70;
    std::string svg = Format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
                             "viewBox=\"0 0 %.0f %.0f\">\n",
                             Width, height, Width, height);
    svg += Format("<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n");
    svg += Format(
        "<text x=\"%.1f\" y=\"40\" %s font-size=\"26\" font-weight=\"bold\" fill=\"#1d2128\">%s</text>\n",
        Left, Font, chart.title.c_str());
    svg += Format("<text x=\"%.1f\" y=\"66\" %s font-size=\"15\" fill=\"#5b626d\">%s</text>\n", Left, Font,
                  chart.subtitle.c_str());
    for (size_t p = 0; p < chart.panels.size(); ++p) {
        FitPanel(chart.panels[p], chart.series, p);
        svg += DrawFrame(chart.panels[p], top(p), axis) +
               DrawLines(chart.panels[p], p, top(p), axis, chart.series);
    }
    svg += Format("<text x=\"%.1f\" y=\"%.1f\" %s font-size=\"16\" fill=\"#2b2f36\" "
                  "text-anchor=\"middle\">Level index (0 is the first level)</text>\n",
                  (Left + Width - Right) / 2, height - 18, Font);
    svg += DrawLegend(chart, Top);
    return svg + "</svg>\n";
}

} // namespace zc
