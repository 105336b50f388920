// Template names and fields of the UI components (Canvas, Image, Text, Button,
// Slider, Toggle, ToggleGroup, SkeletonGraphic) and the "rect" node key for RectTransform. The app
// calls it once at start-up, after RegisterRenderComponents.
#pragma once

namespace zc {

void RegisterUiComponents();

} // namespace zc
