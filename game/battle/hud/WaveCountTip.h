// The banner that slides in with the wave number at the start of each wave and closes itself.
#pragma once

#include <glm/vec2.hpp>

#include "game/frame/BaseUI.h"

namespace zc {

class RectTransform;
class Text;

class WaveCountTip : public BaseUI {
public:
    /// Language text "wave {0}".
    static constexpr int WaveTextId = 11;

    ComponentRef<RectTransform> targetImage; ///< the sliding banner
    ComponentRef<Text> WaveText;
    glm::vec2 targetImagePos{0, 0}; ///< the banner's resting anchored position

    void Init() override;
    void OnShow() override;
    void OnPause() override {}
    void OnResume() override {}
    void OnExit() override;
};

} // namespace zc
