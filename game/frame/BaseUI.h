// The base of every panel: the lifecycle the panel stack calls and the standard
// open and close animations (on unscaled time, so they play while the game is paused).
#pragma once

#include "game/frame/BaseController.h"

namespace zc {

class BaseUI : public BaseController {
public:
    /// The part of the panel the open and close animations scale (set on the template).
    GameObjectRef DoAniOBj;

    /// Once, right after the panel is created and before its first OnShow.
    virtual void Init() = 0;
    /// Each time the panel is pushed.
    virtual void OnShow() = 0;
    /// Another panel was pushed over this one.
    virtual void OnPause() = 0;
    /// The panel above was closed and this one is on top again.
    virtual void OnResume() = 0;
    /// The panel was popped.
    virtual void OnExit() = 0;

    /// Scales DoAniOBj from 0 to 1 in 0.2 s with an out-back ease.
    virtual void TurnOn_Animation();
    /// Scales DoAniOBj to 0 in 0.1 s, then deactivates the panel's own object.
    virtual void TurnOff_Animation();

protected:
    /// The usual start of OnShow: activate and move to the front of the canvas.
    void ShowInFront();
};

} // namespace zc
