// The music and sound switches shared by the settings panel and the in-battle settings box:
// each drives a volume of the audio system (1 on, 0 off) and shows on only at full volume.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Toggle.h"

namespace zc {

class AudioSystem;

namespace VolumeToggles {

/// Ties the switches' changes to the music and sound volumes.
void Bind(Toggle* bgm, Toggle* se, AudioSystem& audio);
/// Sets each switch on exactly when its volume is 1 (a change applies that volume again).
void Show(Toggle* bgm, Toggle* se, const AudioSystem& audio);

} // namespace VolumeToggles

} // namespace zc
