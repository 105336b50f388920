// Music and sound switches over the audio system's volumes.
#include "game/ui/VolumeToggles.h"

#include "game/system/AudioSystem.h"

namespace zc {

void VolumeToggles::Bind(Toggle* bgm, Toggle* se, AudioSystem& audio) {
    if (bgm) bgm->AddListener([&audio](bool on) { audio.ControlBgmVolume(on ? 1.0f : 0.0f); });
    if (se) se->AddListener([&audio](bool on) { audio.ControlSeVolume(on ? 1.0f : 0.0f); });
}

void VolumeToggles::Show(Toggle* bgm, Toggle* se, const AudioSystem& audio) {
    if (bgm) bgm->SetIsOn(audio.GetBgmVolume() == 1.0f);
    if (se) se->SetIsOn(audio.GetSEVolume() == 1.0f);
}

} // namespace zc
