// Wave banner panel.
#include "game/battle/hud/WaveCountTip.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "game/frame/UISystem.h"
#include "game/model/ConfigModel.h"
#include "game/model/FightModel.h"
#include "game/tools/TextFormat.h"

namespace zc {

// Init keeps the banner's template position as its resting place and parks it one banner height
// further up in y. OnShow writes the wave number and starts the slide, whose completion pops the
// panel.
void WaveCountTip::Init() {
    RectTransform* banner = targetImage.Get();
    if (!banner) return;
    targetImagePos = banner->AnchoredPosition();
    banner->SetAnchoredPosition(targetImagePos + glm::vec2(0, banner->Size().y));
}

void WaveCountTip::OnShow() {
    if (Text* label = WaveText.Get()) {
        std::string_view pattern = GetModel<ConfigModel>().LangView(WaveTextId).value_or("");
        TextFormatInto(label->text, pattern, {GetModel<FightModel>().NowWave.Value()}); // the kept buffer
    }
    // Two yoyo loops make one trip in and one back, so the banner ends where the next OnShow has
    // to start.
    if (RectTransform* banner = targetImage.Get())
        TweenAnchorPosY(*banner, targetImagePos.y, 1).SetLoops(2, LoopType::Yoyo).OnComplete([] {
            Context::Interface().GetSystem<UISystem>().PopMe();
        });
    ShowInFront();
}

void WaveCountTip::OnExit() {
    GetGameObject().SetActive(false);
}

} // namespace zc
