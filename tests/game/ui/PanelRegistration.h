// The components the panel templates use from other modules (panel button, localized label).
#pragma once

namespace zc::test {

void RegisterPanelDependencies();

} // namespace zc::test
