// The device-independent settings of a voice.
#include "engine/audio/AudioVoice.h"

#include <algorithm>

namespace zc {

void AudioVoice::SetClip(AudioClipPtr clip) {
    // Stops while clip_ is still the old clip; the hook runs once the new one is set.
    Stop();
    clip_ = std::move(clip);
    OnClipChanged();
}

void AudioVoice::SetVolume(float volume) {
    // NaN fails the comparison and becomes 0; 1.5 becomes 1.
    volume_ = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
    OnGainChanged();
}

void AudioVoice::SetLoop(bool loop) {
    loop_ = loop;
    OnLoopChanged();
}

void AudioVoice::SetMute(bool mute) {
    mute_ = mute;
    OnGainChanged();
}

} // namespace zc
