// The short card a battle waits on when it starts before the battle's art and music have
// arrived (the web build fetches them while the main menu shows): a title, a bar that
// follows the download and a back button that gives the wait up.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace zc {

class Image;
class Text;

class BattleLoadingCard : public Component {
public:
    /// Builds the root object "BattleLoadingCard" in the current scene, in the game's language;
    /// onBack runs once when its "BackBtn" is pressed, after the card is gone.
    static BattleLoadingCard& Show(std::function<void()> onBack);
    /// Removes the card, when one shows.
    static void Hide();

    void Update() override;

private:
    ComponentRef<Image> fill_;
    ComponentRef<Text> percent_;
};

} // namespace zc
