// The developer panel: six buttons down the left edge of the screen, drawn with the
// immediate-mode debug UI, that edit the player's progress for testing. Shown from
// the component's first frame; the backquote key hides and shows it.
#pragma once

#include "game/frame/BaseController.h"

namespace zc {

class DeveloperModelScript : public BaseController {
public:
    /// Whether the panel is drawn.
    bool DeveloperModelState() const { return developerModelState_; }
    /// The switch of the sixth button ("click damage"); process-wide.
    static bool bodyClick();

    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    bool developerModelState_ = false;
};

} // namespace zc
