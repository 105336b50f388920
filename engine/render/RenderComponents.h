// Template names and fields of the render module's components (Camera,
// SpriteRenderer, TextRenderer, ParticleSystem) and the "sprite" and "font" asset
// checks. The app calls it once at start-up.
#pragma once

namespace zc {

void RegisterRenderComponents();

} // namespace zc
