// A mark a template puts on a UI object whose graphics overlap others on purpose (a badge on a
// button's corner, a hint arrow pointing at a button): layout checks leave the object and
// everything below it out of their overlap and covering reports, with every element or only
// with those at or below the objects named in `with`. It does nothing at run time.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace zc {

class LayoutOverlap : public Component {
public:
    /// Names of the objects it may overlap; empty: any.
    std::vector<std::string> with;
};

} // namespace zc
