// The start-of-battle command: derives hero and monster stats and resets the battle state.
#pragma once

#include "engine/core/Architecture.h"

namespace zc {

/// Each reset is an ordinary set, so listeners hear only the values that change.
class InitFightModel : public ICommand {
public:
    void OnExecute() override;
};

} // namespace zc
