// Template names and fields of the feedback components.
#include "game/battle/feedback/FeedbackComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/battle/feedback/CoinFlight.h"
#include "game/battle/feedback/Confetti.h"
#include "game/battle/feedback/FeedbackDirector.h"
#include "game/battle/feedback/FloatingNumber.h"
#include "game/battle/feedback/Flourish.h"

namespace zc {

// Binds the names used in templates to the members of the five feedback components, so their
// tuning can come from data. Each Asset call follows the string field it describes, so a new field
// must not be put between the two. The defaults stay in the classes.
void RegisterFeedbackComponents() {
    // The first four fields are template paths that the director pools by. The last four refer to
    // single objects, and a reaction whose reference is empty is skipped.
    Reflect<FeedbackDirector>("FeedbackDirector")
        .Field("spark", &FeedbackDirector::spark)
        .Asset("template")
        .Field("criticalSpark", &FeedbackDirector::criticalSpark)
        .Asset("template")
        .Field("pop", &FeedbackDirector::pop)
        .Asset("template")
        .Field("burst", &FeedbackDirector::burst)
        .Asset("template")
        .Field("explosionShake", &FeedbackDirector::explosionShake)
        .Field("strikeShake", &FeedbackDirector::strikeShake)
        .Field("hurtShake", &FeedbackDirector::hurtShake)
        .Field("bossDeathShake", &FeedbackDirector::bossDeathShake)
        .Field("vignetteTime", &FeedbackDirector::vignetteTime)
        .Field("vignetteAlpha", &FeedbackDirector::vignetteAlpha)
        .Field("tickInterval", &FeedbackDirector::tickInterval)
        .Field("gateInterval", &FeedbackDirector::gateInterval)
        .Field("sparkReach", &FeedbackDirector::sparkReach)
        .Field("vignette", &FeedbackDirector::vignette)
        .Field("confetti", &FeedbackDirector::confetti)
        .Field("coins", &FeedbackDirector::coins)
        .Field("winBurst", &FeedbackDirector::winBurst);
    Reflect<Flourish>("Flourish")
        .Field("duration", &Flourish::duration)
        .Field("fromScale", &Flourish::fromScale)
        .Field("toScale", &Flourish::toScale)
        .Field("fadeFrom", &Flourish::fadeFrom)
        .Field("deactivate", &Flourish::deactivate);
    // The punch and the shrink both lie inside showTime: the shrink starts at showTime -
    // shrinkTime, and where the two overlap the punch wins.
    Reflect<FloatingNumber>("FloatingNumber")
        .Field("spacing", &FloatingNumber::spacing)
        .Field("punch", &FloatingNumber::punch)
        .Field("punchTime", &FloatingNumber::punchTime)
        .Field("showTime", &FloatingNumber::showTime)
        .Field("shrinkTime", &FloatingNumber::shrinkTime);
    // The duration includes a half-second fade, so at 0.4 s the pieces would already be below 0.8
    // opacity in their first update.
    Reflect<Confetti>("Confetti")
        .Field("piece", &Confetti::piece)
        .Asset("template")
        .Field("count", &Confetti::count)
        .Field("duration", &Confetti::duration)
        .Field("gravity", &Confetti::gravity)
        .Field("launchSpeed", &Confetti::launchSpeed)
        .Field("colors", &Confetti::colors);
    // Three of these set the whole length: at the defaults 7 * 0.07 + 0.55 = 1.04 s. The sound
    // plays once for each coin that lands.
    Reflect<CoinFlight>("CoinFlight")
        .Field("coin", &CoinFlight::coin)
        .Asset("template")
        .Field("count", &CoinFlight::count)
        .Field("flightTime", &CoinFlight::flightTime)
        .Field("stagger", &CoinFlight::stagger)
        .Field("landSound", &CoinFlight::landSound)
        .Asset("clip");
}

} // namespace zc
