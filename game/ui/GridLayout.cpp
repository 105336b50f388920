// Grid placement of a container's children.
#include "game/ui/GridLayout.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace zc {

// Places the children again whenever their number differs from the last arranged count, which
// starts at -1; reordering children or changing the cell size at an equal count needs a direct
// call to Arrange.
void GridLayout::LateUpdate() {
    if (arranged_ != GetTransform().ChildCount()) Arrange();
}

void GridLayout::Arrange() {
    const int count = GetTransform().ChildCount();
    const int perRow = std::max(1, columns);
    const int rows = (count + perRow - 1) / perRow;
    const glm::vec2 step = cellSize + spacing;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int inRow = std::min(perRow, count - row * perRow);
        // Each row is centred on its own cell count: with 3 columns and a step of 220, a full row
        // sits at -220, 0 and 220, a single leftover child at 0.
        const float x = (static_cast<float>(i % perRow) - (inRow - 1) * 0.5f) * step.x;
        const float y = ((rows - 1) * 0.5f - static_cast<float>(row)) * step.y;
        if (auto* rect = GetTransform().GetChild(i)->GetGameObject().GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition({x, y});
        }
    }
    arranged_ = count;
}

} // namespace zc
