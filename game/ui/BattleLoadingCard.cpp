// The loading card's scene objects and its bar.
#include "game/ui/BattleLoadingCard.h"

#include <cmath>
#include <string>

#include "engine/platform/LateAssets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/frame/Context.h"
#include "game/model/ConfigModel.h"
#include "game/ui/OverlayParts.h"

namespace zc {

namespace {
// Builds the card as one root object that is found again by its name, so Hide needs no stored
// pointer and can be called when no card shows. Show builds the picture parts first, then adds the
// component and hands it the bar and the label. From then on Update polls LateAssets and writes
// the progress into both.
constexpr const char* RootName = "BattleLoadingCard";
}

BattleLoadingCard& BattleLoadingCard::Show(std::function<void()> onBack) {
    // Removes an earlier card first, since Hide looks up a single object by name and two cards
    // would share it.
    Hide();
    const bool chinese = Context::Interface().GetModel<ConfigModel>().LangIndex == ConfigModel::Chinese;
    GameObject& root = overlay::Root(RootName);
    GameObject& card =
        overlay::AddImage(root, "Card", "UISprite/panel_big", {0, 60}, {820, 520}, ImageType::Sliced)
            .GetGameObject();
    overlay::AddLabel(card, "Title", chinese ? "战斗加载中…" : "Loading the battle…", 64, {0, 150},
                      {740, 100});
    overlay::AddImage(card, "Bar", "UISprite/bar_frame", {0, 0}, {640, 80}, ImageType::Sliced).raycastTarget =
        false;
    Image& fill = overlay::AddImage(card, "Fill", "UISprite/bar_green", {0, 0}, {600, 44});
    // Filled makes fillAmount decide how much of the bar is drawn.
    fill.type = ImageType::Filled;
    fill.raycastTarget = false;
    Text& percent = overlay::AddLabel(card, "Percent", "", 48, {0, -120}, {400, 70});

    GameObject& back =
        overlay::AddImage(root, "BackBtn", "UISprite/btn_blue", {0, -340}, {360, 130}, ImageType::Sliced)
            .GetGameObject();
    back.AddComponent<Button>().AddListener([onBack = std::move(onBack)] {
        Hide();
        if (onBack) onBack();
    });
    overlay::AddLabel(back, "Label", chinese ? "返回" : "Back", 60, {0, 0}, {340, 120}, false);

    BattleLoadingCard& shown = root.AddComponent<BattleLoadingCard>();
    shown.fill_ = &fill;
    shown.percent_ = &percent;
    // Fills the bar and the empty label at once instead of leaving them until the next update.
    shown.Update();
    return shown;
}

void BattleLoadingCard::Hide() {
    if (Scene* scene = Scene::Current()) {
        if (GameObject* card = scene->Find(RootName)) scene->Destroy(card);
    }
}

void BattleLoadingCard::Update() {
    float progress = LateAssets::Progress();
    if (Image* fill = fill_.Get()) fill->fillAmount = progress;
    // Rounds down, so 0.999 shows as 99 % and 100 % appears only when progress reaches 1.
    if (Text* percent = percent_.Get())
        percent->text = std::to_string(static_cast<int>(std::floor(progress * 100))) + " %";
}

} // namespace zc
