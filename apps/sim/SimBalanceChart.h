// The balance chart: win rate and mean battle length per level, one line per hero level, as SVG.
#pragma once

#include <string>
#include <vector>

#include "apps/sim/SimBalance.h"

namespace zc {

/// A self-contained SVG (axes, ticks, grid, legend) of the summed-up cells.
std::string BalanceSvg(const std::vector<BalanceCell>& cells);

} // namespace zc
