// The sim's charts: stacked panels over the level axis, one coloured line per series, as SVG.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zc {

struct ChartPanel {
    std::string title, unit;
    float yMax = 0, yStep = 0; ///< 0: fitted to the highest value with a round step
};

struct ChartSeries {
    std::string name;
    /// One list per panel: (level index, value).
    std::vector<std::vector<std::pair<int, float>>> values{};
};

struct LineChart {
    std::string title, subtitle, legendTitle;
    std::vector<ChartPanel> panels;
    std::vector<ChartSeries> series{};
};

/// A self-contained SVG (axes, ticks, grid, legend); the level axis holds every level of any series.
std::string LineChartSvg(LineChart chart);

} // namespace zc
