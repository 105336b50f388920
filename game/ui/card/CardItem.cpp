// Drawing a dealt card.
#include "game/ui/card/CardItem.h"

namespace zc {

// Copies a dealt option into the card's widgets, skipping unset ones; the icon is passed on as a
// complete path, the background gets its folder prefixed.
void CardItem::Init(const WeaponOption& option) {
    if (Image* icon = Icon.Get()) icon->SetSprite(option.Icon);
    if (Image* bg = Bg.Get()) bg->SetSprite(bgPath_.assign("UISprite/").append(option.Bg));
    if (zc::Text* title = TypeName.Get()) title->SetText(option.TypeName);
    if (zc::Text* content = Content.Get()) content->SetText(option.content);
}

} // namespace zc
