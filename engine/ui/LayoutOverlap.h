// A mark a template puts on a UI object whose graphics overlap others on purpose (a badge on a
// button's corner, a hint arrow pointing at a label): layout checks leave the object and
// everything below it out of their overlap and covering reports. It does nothing at run time.
#pragma once

#include "engine/scene/Component.h"

namespace zc {

class LayoutOverlap : public Component {};

} // namespace zc
