// The scene component that plays clips: a voice of the current audio device.
#pragma once

#include <memory>

#include "engine/audio/AudioVoice.h"
#include "engine/scene/Component.h"

namespace zc {

/// Starts stopped, at volume 1, not looping, not muted, without a clip.
/// The sound ends with the component.
class AudioSource : public Component {
public:
    AudioSource();

    void SetClip(AudioClipPtr clip) { voice_->SetClip(std::move(clip)); }
    const AudioClipPtr& Clip() const { return voice_->Clip(); }
    /// 0..1; values outside are clamped.
    void SetVolume(float volume) { voice_->SetVolume(volume); }
    float Volume() const { return voice_->Volume(); }
    void SetLoop(bool loop) { voice_->SetLoop(loop); }
    bool Loop() const { return voice_->Loop(); }
    void SetMute(bool mute) { voice_->SetMute(mute); }
    bool Mute() const { return voice_->Mute(); }

    /// From the start of the clip.
    void Play() { voice_->Play(); }
    void Pause() { voice_->Pause(); }
    void UnPause() { voice_->UnPause(); }
    void Stop() { voice_->Stop(); }
    bool IsPlaying() const { return voice_->IsPlaying(); }
    /// Seconds into the clip.
    float Time() const { return voice_->Time(); }

    void OnDestroy() override { voice_->Stop(); }

private:
    std::shared_ptr<AudioVoice> voice_;
};

} // namespace zc
