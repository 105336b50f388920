// A battle played by the bot frame by frame, through the input only: steering, card taps,
// revive answers and the closing of the outcome panels.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "apps/sim/SimBot.h"
#include "apps/sim/SimPlay.h"
#include "game/frame/Context.h"
#include "game/frame/UISystem.h"

namespace zc {

class AdOverlay;
class BasicButton;
class FightModel;
class GameObject;

/// Frames a player takes to look at a panel that just opened (its cards grow in for 0.6 s).
inline constexpr int LookFrames = 48;

/// The open panel of that name as its class, or null.
template <class Panel> Panel* OpenPanel(std::string_view name) {
    return dynamic_cast<Panel*>(Context::Interface().GetSystem<UISystem>().Find(std::string(name)));
}

/// The screen point at the centre of a shown button, if it is shown.
std::optional<glm::vec2> ButtonPoint(const GameObject* button);

/// The simulated advertisement while one is up, else null.
const AdOverlay* ShownAd();

/// The one primary pointer, moved as a finger: a held drag, or a tap spread over two frames.
class Finger {
public:
    /// Finishes a tap begun last frame; true when this frame belongs to it.
    bool FinishTap();
    /// Presses, or drags while pressed.
    void Hold(glm::vec2 screen);
    void Lift();
    /// Presses for a tap released next frame; a held drag is lifted first, which takes this
    /// frame (false: call again next frame).
    bool Tap(glm::vec2 screen);

private:
    bool down_ = false;
    glm::vec2 at_{0};
    std::optional<glm::vec2> tapAt_;
};

/// One battle from the entered level to the main menu. PlayBattle runs one to its end.
class Autoplay {
public:
    /// Starts on the level just entered.
    Autoplay(GameApp& app, const PlayDef& def);

    /// Gives this frame's input and steps the game one frame; false once the battle is over and
    /// its panels are closed (or the frames ran out).
    bool Step();
    /// The battle has ended (won, lost or given up); its panels may still be open.
    bool BattleOver() const { return !result_.empty(); }
    /// The battle's outcome so far, in the fields PlayBattle reports.
    nlohmann::json Result() const;

private:
    void Act();
    void Steer();
    void AnswerCard();
    void AnswerRevive();
    void CloseOutcome(std::string_view top);
    bool TapButton(const GameObject* button);
    /// Taps an advertisement offer once per showing of the panel (a failed video leaves it open).
    bool TryOffer(const BasicButton* offer);
    void Count();

    GameApp& app_;
    PlayDef def_;
    FightModel& fight_;
    Finger finger_;
    GateReader gates_;
    LaneChooser lanes_;
    int frame_ = 0;
    std::string lastTop_;
    int looked_ = 0; ///< frames the current panel has been looked at
    float lane_ = 0; ///< world x the stream is held at
    int glance_ = 0; ///< steering frames so far
    float fullHp_ = 1;
    int reviveTries_ = 0;     ///< revive taps on the current offer
    bool offerTried_ = false; ///< the current panel's advertisement offer has been tapped
    int coinsBefore_ = 0, shots_ = 0, cards_ = 0, enemies_ = 0, lastAmmo_ = 0;
    float revivesBefore_ = 0;
    float seconds_ = 0;
    std::string result_;
};

} // namespace zc
