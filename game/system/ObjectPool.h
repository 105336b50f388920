// Registered in the context in its place; its behaviour is built with the battle.
#pragma once

#include "engine/core/Architecture.h"

namespace zc {

class ObjectPool : public ISystem {
protected:
    void OnInit() override {}
};

} // namespace zc
