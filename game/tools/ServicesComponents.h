// Template names and fields of the services' components: the panel button, the
// advertising bridge, the developer panel and the ambient behaviours. The app calls
// it once at start-up, after RegisterUiComponents.
#pragma once

namespace zc {

void RegisterServicesComponents();

} // namespace zc
