// Template registration of the battle's feedback components (docs/BATTLE.md, "Feedback").
#pragma once

namespace zc {

void RegisterFeedbackComponents();

} // namespace zc
