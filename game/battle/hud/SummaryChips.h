// Shows a multi-line label as a row of chips, one line per chip, each as wide as its text; a
// row wider than the label's rect is scaled down to fit it. The label keeps its text (what
// other code reads and writes); the chips draw it instead.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace zc {

class SummaryChips : public Component {
public:
    // Set in the template.
    std::vector<GameObjectRef> chips; ///< each a RectTransform (pivot left) with a Text below it
    float spacing = 10;               ///< canvas units between chips
    float padding = 16;               ///< canvas units each side of a chip's text

    /// Hides the label's own drawing: the chips show its lines.
    void Awake() override;
    /// Refills the chips when the label's text has changed (after the frame's updates).
    void LateUpdate() override;

private:
    void Lay(const std::string& text);

    std::string shown_;
    bool laid_ = false;
};

} // namespace zc
