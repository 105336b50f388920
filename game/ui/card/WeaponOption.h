// One dealt upgrade card: what it shows and the action that applies it.
#pragma once

#include <functional>
#include <string>

namespace zc {

struct WeaponOption {
    std::string Icon;     ///< sprite resource path of the icon
    std::string Bg;       ///< background sprite name below "UISprite/": "buff_bg0".."buff_bg3"
    std::string TypeName; ///< the title
    std::string content;  ///< the description, with the rolled value filled in
    std::function<void()> action;
};

} // namespace zc
