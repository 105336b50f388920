// The balance chart: win rate and mean battle length per level, one line per hero level.
#include "apps/sim/SimBalance.h"
#include "apps/sim/SimChart.h"

#include <map>

namespace zc {

// Folds the summed-up cells into one line per hero level, win rate in value slot 0 and mean
// seconds in slot 1, the order of the two panels below, then hands the chart to LineChartSvg.
// Points keep the order of the cells.
std::string BalanceSvg(const std::vector<BalanceCell>& cells) {
    std::map<int, ChartSeries> byHero;
    int battles = 0;
    for (const BalanceCell& cell : cells) {
        ChartSeries& line = byHero[cell.heroLevel];
        line.name = "level " + std::to_string(cell.heroLevel);
        line.values.resize(2);
        // WinRate is a share, the panel a percentage: 3 wins in 4 battles plot as 75.
        line.values[0].emplace_back(cell.level, 100 * cell.WinRate());
        line.values[1].emplace_back(cell.level, cell.meanSeconds);
        battles += cell.battles;
    }
    LineChart chart{.title = "Level balance: the bot on every level",
                    .subtitle = std::to_string(battles) +
                                " battles; each point is the mean over the seeds of one level and hero level",
                    .legendTitle = "Hero level",
                    .panels = {{"Win rate", "%", 100, 25}, {"Mean battle length", " s"}}};
    for (auto& [heroLevel, line] : byHero)
        chart.series.push_back(std::move(line));
    return LineChartSvg(std::move(chart));
}

} // namespace zc
