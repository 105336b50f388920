// Grid cells hold runs of proxy ids, counted into place each build (no sort over all
// of them); shapes that would cover too many cells are kept in a short list that is
// tested directly.
#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

namespace zc {

namespace {

/// A shape covering more cells than this is tested against everything instead.
constexpr int64_t MaxCellsPerProxy = 64;

/// The part [enter, exit] of the ray inside box; false when it misses.
bool ClipRay(const Aabb2D& box, glm::vec2 origin, glm::vec2 direction, float& enter, float& exit) {
    for (int axis = 0; axis < 2; ++axis) {
        if (direction[axis] == 0) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return false;
            continue;
        }
        float a = (box.min[axis] - origin[axis]) / direction[axis];
        float b = (box.max[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(a, b));
        exit = std::min(exit, std::max(a, b));
    }
    return enter <= exit;
}

} // namespace

BroadPhase::BroadPhase(float cellSize) : cellSize_(cellSize > 0 ? cellSize : 1.0f) {}

uint64_t BroadPhase::Key(int32_t x, int32_t y) {
    return (uint64_t(uint32_t(x)) << 32) | uint32_t(y);
}

void BroadPhase::Reserve(size_t proxies) {
    constexpr size_t CellsPerProxy = 4; // a shape about the cell size straddles up to four
    const size_t entries = CellsPerProxy * proxies;
    bounds_.reserve(proxies);
    placement_.reserve(proxies);
    ranges_.reserve(proxies);
    visitedAt_.reserve(proxies);
    oversized_.reserve(proxies);
    entries_.reserve(entries);
    cellOf_.reserve(entries);
    cells_.reserve(entries);
    if (cellIndex_.Room() < entries) cellIndex_.Reset(entries);
}

void BroadPhase::Build(std::vector<Aabb2D>& bounds) {
    bounds_.swap(bounds);
    const size_t count = bounds_.size();
    placement_.assign(count, Placement::Absent);
    ranges_.resize(count);
    visitedAt_.assign(count, 0);
    oversized_.clear();
    query_ = 0;
    size_t entryCount = 0;
    bool first = true;
    for (uint32_t i = 0; i < count; ++i) {
        const Aabb2D& box = bounds_[i];
        if (!box.Finite()) continue;
        extent_ = first ? box : Aabb2D{glm::min(extent_.min, box.min), glm::max(extent_.max, box.max)};
        first = false;
        ranges_[i] = CellsOf(box);
        if (ranges_[i].Count() > MaxCellsPerProxy) {
            placement_[i] = Placement::Oversized;
            oversized_.push_back(i);
        } else {
            placement_[i] = Placement::Grid;
            entryCount += static_cast<size_t>(ranges_[i].Count());
        }
    }
    if (first) extent_ = {};
    cellOf_.resize(entryCount);
    CountCells();
    FillCells();
}

void BroadPhase::CountCells() {
    cells_.clear();
    cellIndex_.Reset(cellOf_.size());
    size_t entry = 0;
    for (uint32_t i = 0; i < bounds_.size(); ++i) {
        if (placement_[i] != Placement::Grid) continue;
        const CellRange& cells = ranges_[i];
        for (int32_t x = cells.x0; x <= cells.x1; ++x) {
            for (int32_t y = cells.y0; y <= cells.y1; ++y) {
                uint32_t cell = cellIndex_.Insert(Key(x, y), static_cast<uint32_t>(cells_.size()));
                if (cell == cells_.size()) cells_.push_back({Key(x, y), 0, 0});
                ++cells_[cell].end; // a count until FillCells
                cellOf_[entry++] = cell;
            }
        }
    }
}

void BroadPhase::FillCells() {
    uint32_t start = 0;
    for (CellRun& cell : cells_) {
        uint32_t size = cell.end;
        cell.begin = cell.end = start; // end advances as entries arrive
        start += size;
    }
    entries_.resize(cellOf_.size());
    size_t entry = 0;
    for (uint32_t i = 0; i < bounds_.size(); ++i) {
        if (placement_[i] != Placement::Grid) continue;
        for (int64_t k = ranges_[i].Count(); k > 0; --k) {
            entries_[cells_[cellOf_[entry++]].end++] = i;
        }
    }
}

bool BroadPhase::Visit(uint32_t proxy) {
    if (visitedAt_[proxy] == query_) return false;
    visitedAt_[proxy] = query_;
    return true;
}

void BroadPhase::CollectCell(int32_t x, int32_t y, const Aabb2D& box, std::vector<uint32_t>& out) {
    uint32_t index = cellIndex_.Find(Key(x, y));
    if (index == KeyTable<uint64_t>::NoValue) return;
    const CellRun& cell = cells_[index];
    for (uint32_t e = cell.begin; e < cell.end; ++e) {
        uint32_t proxy = entries_[e];
        if (bounds_[proxy].Overlaps(box) && Visit(proxy)) out.push_back(proxy);
    }
}

void BroadPhase::CollectOversized(const Aabb2D& box, std::vector<uint32_t>& out) {
    for (uint32_t big : oversized_) {
        if (bounds_[big].Overlaps(box)) out.push_back(big);
    }
}

void BroadPhase::CollectAll(const Aabb2D& box, std::vector<uint32_t>& out) {
    for (uint32_t i = 0; i < bounds_.size(); ++i) {
        if (placement_[i] != Placement::Absent && bounds_[i].Overlaps(box)) out.push_back(i);
    }
}

void BroadPhase::Query(const Aabb2D& box, std::vector<uint32_t>& out) {
    if (!box.Finite()) return;
    ++query_;
    CellRange cells = CellsOf(box);
    if (cells.Count() > static_cast<int64_t>(entries_.size())) return CollectAll(box, out);
    for (int32_t x = cells.x0; x <= cells.x1; ++x) {
        for (int32_t y = cells.y0; y <= cells.y1; ++y)
            CollectCell(x, y, box, out);
    }
    CollectOversized(box, out);
}

void BroadPhase::QueryRay(glm::vec2 origin, glm::vec2 direction, float maxDistance,
                          std::vector<uint32_t>& out) {
    // Only the part of the ray over occupied space matters (this also bounds an endless ray).
    float enter = 0, exit = maxDistance;
    if (bounds_.empty() || !ClipRay(extent_, origin, direction, enter, exit)) return;
    glm::vec2 from = origin + direction * enter, to = origin + direction * exit;
    Aabb2D span{glm::min(from, to), glm::max(from, to)};
    ++query_;
    CellRange cells = CellsOf(span);
    if (int64_t(cells.x1) - cells.x0 + int64_t(cells.y1) - cells.y0 + 1 >
        static_cast<int64_t>(entries_.size())) {
        return CollectAll(span, out);
    }
    // Walk the columns the segment crosses; in each, the rows of the segment's piece in it.
    const float margin = cellSize_ * 1e-4f;
    for (int32_t x = cells.x0; x <= cells.x1; ++x) {
        float left = std::max(span.min.x, x * cellSize_), right = std::min(span.max.x, (x + 1) * cellSize_);
        float y0 = span.min.y, y1 = span.max.y;
        // A steep ray crosses at most two columns; clipping its rows there would divide a
        // rounding error in x by a tiny slope and lose the ray, so it takes the whole span.
        if (std::fabs(direction.x) > 1e-3f) {
            float ya = from.y + (left - from.x) / direction.x * direction.y;
            float yb = from.y + (right - from.x) / direction.x * direction.y;
            y0 = std::max(span.min.y, std::min(ya, yb));
            y1 = std::min(span.max.y, std::max(ya, yb));
        }
        Aabb2D piece{{left - margin, y0 - margin}, {right + margin, y1 + margin}};
        for (int32_t y = Cell(piece.min.y); y <= Cell(piece.max.y); ++y)
            CollectCell(x, y, piece, out);
    }
    CollectOversized(span, out);
}

} // namespace zc
