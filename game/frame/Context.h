// The game's one application context: every model, system and utility, created
// on the first lookup and alive until the process ends.
#pragma once

#include "engine/core/Architecture.h"

namespace zc {

class Context : public Architecture<Context> {
protected:
    void Init() override;
};

} // namespace zc
