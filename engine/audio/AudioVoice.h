// A playing position on an audio device, with the settings every device shares.
#pragma once

#include "engine/audio/AudioClip.h"

namespace zc {

/// One playing position on a device: the object an AudioSource wraps.
/// A voice starts stopped, at volume 1, not looping, not muted, without a clip.
/// The base keeps the settings; each device applies them through the hooks.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    /// Replaces the clip; a playing voice stops first.
    void SetClip(AudioClipPtr clip);
    const AudioClipPtr& Clip() const { return clip_; }
    /// 0..1; values outside (and NaN) are clamped.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void SetLoop(bool loop);
    bool Loop() const { return loop_; }
    /// A muted voice keeps playing silently.
    void SetMute(bool mute);
    bool Mute() const { return mute_; }

    /// From the start of the clip; does nothing without a clip.
    virtual void Play() = 0;
    /// Holds the position; IsPlaying reads false until UnPause.
    virtual void Pause() = 0;
    /// Continues a paused voice; does nothing otherwise.
    virtual void UnPause() = 0;
    /// Back to the start, not playing.
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    /// Seconds into the clip.
    virtual float Time() const = 0;

protected:
    /// What the device should hear: 0 when muted.
    float Gain() const { return mute_ ? 0.0f : volume_; }
    virtual void OnClipChanged() {}
    virtual void OnGainChanged() {}
    virtual void OnLoopChanged() {}

private:
    AudioClipPtr clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
};

} // namespace zc
