// The contact sweep's pairs and the grid's box queries against a test of every pair, on a
// compact layout and a sparse one, with shapes too big for the grid mixed in.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/physics/BroadPhase.h"
#include "engine/physics/SweepAndPrune.h"

namespace zc {
namespace {

using PairList = std::vector<std::pair<uint32_t, uint32_t>>;

std::vector<Aabb2D> Layout(uint32_t seed, float spread) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> place(-spread, spread), size(0.1f, 6.0f);
    std::vector<Aabb2D> boxes;
    for (int i = 0; i < 150; ++i) {
        glm::vec2 min{place(random), place(random)};
        float scale = i % 25 == 0 ? 12.0f : 1.0f; // a few cover more cells than the grid keeps
        boxes.push_back({min, min + glm::vec2(size(random), size(random)) * scale});
    }
    return boxes;
}

PairList EveryOverlappingPair(const std::vector<Aabb2D>& boxes) {
    PairList pairs;
    for (uint32_t i = 0; i < boxes.size(); ++i) {
        for (uint32_t j = i + 1; j < boxes.size(); ++j) {
            if (boxes[i].Overlaps(boxes[j])) pairs.emplace_back(i, j);
        }
    }
    return pairs;
}

TEST(BroadPhase, SweepPairsAndGridQueriesMatchTestingEveryPair) {
    const struct {
        const char* name;
        float spread;
    } cases[] = {{"compact", 12}, {"sparse", 4000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            std::vector<Aabb2D> boxes = Layout(seed, c.spread);
            // Swept along y from an order the sort must change a lot, then again after every box
            // moved a little, as the world sweeps step after step in the order it kept.
            struct Item {
                SweepBox box;
                uint32_t id;
            };
            std::vector<Item> items;
            for (uint32_t i = static_cast<uint32_t>(boxes.size()); i-- > 0;)
                items.push_back({{}, i});
            std::mt19937 random(seed);
            std::uniform_real_distribution<float> nudge(-1, 1);
            for (int step = 0; step < 2; ++step) {
                for (Item& item : items)
                    item.box = SweepBox::Of(boxes[item.id], 1);
                SortForSweep(items);
                PairList pairs;
                SweepPairs(items, [&](size_t x, size_t y) {
                    pairs.emplace_back(std::min(items[x].id, items[y].id),
                                       std::max(items[x].id, items[y].id));
                });
                std::sort(pairs.begin(), pairs.end());
                EXPECT_EQ(pairs, EveryOverlappingPair(boxes)) << "step " << step;
                for (Aabb2D& box : boxes) {
                    glm::vec2 move{nudge(random), nudge(random)};
                    box = {box.min + move, box.max + move};
                }
            }

            BroadPhase grid(4);
            std::vector<Aabb2D> given = boxes;
            grid.Build(given);
            for (const Aabb2D& probe : Layout(seed + 100, c.spread)) {
                std::vector<uint32_t> found, want;
                grid.Query(probe, found);
                std::sort(found.begin(), found.end());
                for (uint32_t i = 0; i < boxes.size(); ++i) {
                    if (boxes[i].Overlaps(probe)) want.push_back(i);
                }
                ASSERT_EQ(found, want);
            }
        }
    }
}

} // namespace
} // namespace zc
