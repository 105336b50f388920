// One upgrade card button: shows a dealt option. It has no press sound of its own;
// choosing goes through the panel's click listener.
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/BasicButton.h"
#include "game/ui/card/WeaponOption.h"

namespace zc {

class CardItem : public BasicButton {
public:
    ComponentRef<Image> Icon;
    ComponentRef<Image> Bg;
    ComponentRef<zc::Text> TypeName;
    ComponentRef<zc::Text> Content;

    /// Shows the option's icon, background, title and description.
    void Init(const WeaponOption& option);

    void PlayAudioEffect() override {}

private:
    std::string bgPath_; // the background's sprite path, built in a kept buffer
};

} // namespace zc
