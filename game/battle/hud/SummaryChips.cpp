// Label lines as chips.
#include "game/battle/hud/SummaryChips.h"

#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace zc {

// Once per late frame the label's current text is compared with the copy last laid out, and a
// difference deals its lines to the chips from left to right.
void SummaryChips::Awake() {
    if (Text* label = GetComponent<Text>()) label->SetEnabled(false);
}

void SummaryChips::LateUpdate() {
    const Text* label = GetComponent<Text>();
    // laid_ lets the first pass through even for an empty label, since shown_ starts empty too.
    if (!label || (laid_ && label->text == shown_)) return;
    shown_ = label->text;
    laid_ = true;
    Lay(shown_);
}

void SummaryChips::Lay(const std::string& text) {
    std::string_view rest = text;
    float x = 0;
    for (const GameObjectRef& ref : chips) {
        GameObject* chip = ref.Get();
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // Once the text runs out, the remaining chips get an empty line and are switched off.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!chip) continue;
        chip->SetActive(!line.empty());
        Text* caption = chip->GetComponentInChildren<Text>(true);
        auto* rect = chip->GetComponent<RectTransform>();
        if (line.empty() || !caption || !rect) continue;
        caption->SetText(line);
        rect->sizeDelta.x = caption->PreferredSize().x + 2 * padding;
        rect->SetAnchoredPosition({x, 0});
        x += rect->sizeDelta.x + spacing;
    }
    // A row wider than the label's own rect shrinks to fit it, so long bonuses overlap nothing.
    auto* own = GetComponent<RectTransform>();
    float room = own ? own->LocalRect().Size().x : 0;
    // x ends one spacing too far: chips of 100 and 60 with spacing 10 give 180, so the row is 170,
    // and a room of 85 scales it by 0.5.
    float row = x - spacing;
    float scale = room > 0 && row > room ? room / row : 1;
    GetTransform().SetLocalScale({scale, scale, 1});
}

} // namespace zc
