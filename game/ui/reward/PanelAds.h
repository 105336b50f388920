// Rewarded-video requests made by panels: the callbacks hold a checked handle to the
// panel, so a completion that arrives after the panel is gone does nothing.
#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "game/ads/ADControlTamsel.h"
#include "game/frame/Context.h"
#include "game/system/ObjectPool.h"

namespace zc {

/// Asks for a rewarded video; completion runs panel.*complete, failure panel.*fail.
template <class P>
void ShowRewardedFor(P& panel, void (P::*complete)(bool, const std::string&), void (P::*fail)(),
                     const std::string& advertiser) {
    ComponentRef<P> ref(&panel);
    ADControlTamsel::Instance().ShowRewardedVideo(
        [ref, complete](bool watched, const std::string& placement) {
            if (P* p = ref.Get()) (p->*complete)(watched, placement);
        },
        [ref, fail] {
            if (P* p = ref.Get()) (p->*fail)();
        },
        advertiser);
}

/// The "Ad failed to load" notice: the failure step of most rewarded offers.
inline void ShowAdFailedNotice() {
    Context::Interface().GetSystem<ObjectPool>().GetADText();
}

} // namespace zc
