// A uniform grid over shape bounds: finds the shapes near a box or a ray without
// testing every shape.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/KeyTable.h"
#include "engine/physics/Shape2D.h"

namespace zc {

class BroadPhase {
public:
    /// cellSize in world units: about the size of a typical shape.
    explicit BroadPhase(float cellSize);

    /// Replaces the contents; proxy ids are indices into bounds. Non-finite bounds are left out.
    /// Takes the bounds over and hands back the previous ones' storage (contents unspecified).
    void Build(std::vector<Aabb2D>& bounds);
    /// Makes room for this many proxies (each in a few cells), so that builds up to it allocate nothing.
    void Reserve(size_t proxies);
    /// Every proxy whose bounds overlap box, each once.
    void Query(const Aabb2D& box, std::vector<uint32_t>& out);
    /// Every proxy whose bounds the segment from origin along the unit direction may cross, each once.
    void QueryRay(glm::vec2 origin, glm::vec2 direction, float maxDistance, std::vector<uint32_t>& out);

private:
    enum class Placement : uint8_t { Absent, Grid, Oversized };
    /// An occupied cell: its entries.
    struct CellRun {
        uint64_t key;
        uint32_t begin, end;
    };
    struct CellRange {
        int32_t x0, y0, x1, y1;
        int64_t Count() const { return (int64_t(x1) - x0 + 1) * (int64_t(y1) - y0 + 1); }
    };

    // Inline: every proxy asks for its four cell coordinates each build.
    int32_t Cell(float v) const {
        // Floor by truncation, cheaper than std::floor here: inside the limit a float of 2^23 or
        // more is a whole number already, so the truncated value converts back exactly.
        constexpr float CellLimit = 1e9f; // keeps cell coordinates inside int32
        float q = std::clamp(v / cellSize_, -CellLimit, CellLimit);
        int32_t cell = static_cast<int32_t>(q);
        return cell - (q < static_cast<float>(cell));
    }
    CellRange CellsOf(const Aabb2D& box) const {
        return {Cell(box.min.x), Cell(box.min.y), Cell(box.max.x), Cell(box.max.y)};
    }
    static uint64_t Key(int32_t x, int32_t y);
    /// Numbers the occupied cells and counts their entries; remembers each entry's cell
    /// (cellOf_ sized to the entry count).
    void CountCells();
    /// Lists every entry in its cell's run.
    void FillCells();
    /// Adds the proxies listed in one cell that overlap box.
    void CollectCell(int32_t x, int32_t y, const Aabb2D& box, std::vector<uint32_t>& out);
    void CollectOversized(const Aabb2D& box, std::vector<uint32_t>& out);
    void CollectAll(const Aabb2D& box, std::vector<uint32_t>& out);
    /// Marks a proxy as reported for the current query; false when it already was.
    bool Visit(uint32_t proxy);

    float cellSize_;
    std::vector<Aabb2D> bounds_;
    std::vector<Placement> placement_;
    std::vector<uint32_t> entries_; // proxies, grouped by cell
    std::vector<CellRun> cells_;
    KeyTable<uint64_t> cellIndex_;  // cell key to index in cells_
    std::vector<uint32_t> cellOf_;  // cell index of each entry, in proxy order while building
    std::vector<CellRange> ranges_; // cells covered by each proxy
    std::vector<uint32_t> oversized_;
    Aabb2D extent_{}; // union of all finite bounds
    std::vector<uint32_t> visitedAt_;
    uint32_t query_ = 0;
};

} // namespace zc
