// The game's music and sound effects, each played by the name of its clip:
// one looping music source, and a pool of effect sources that grows when all are busy.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Architecture.h"
#include "engine/scene/Handle.h"

namespace zc {

class AudioSystem : public ISystem {
public:
    /// Switches the music (looping); an empty name mutes it. The same clip already playing continues.
    void ChangeBGM(std::string_view name);
    /// Fades the music volume to value over 1 s of unscaled time, starting the music if it is not playing.
    void ControlBgmVolume(float value);
    /// true pauses the music; false plays it if it is not playing.
    void PauseBgm(bool pause);
    /// Sets every effect source's volume at once (0 for values of 0 or less).
    void ControlSeVolume(float value);
    float GetBgmVolume() const;
    /// The volume of the first effect source.
    float GetSEVolume() const;

    /// Plays the clip of this name on a free effect source; an empty name does nothing.
    void OnPlaySoundEffect(std::string_view name);
    void OnPlaySoundEffect(AudioClipPtr clip);
    /// As OnPlaySoundEffect, unless that clip is already playing on an effect source.
    void OnPlayOnceSoundEffect(std::string_view name);
    /// Stops every effect source; the music goes on.
    void StopAllSoundEffect();
    /// Clips of the sound folder that arrived after start (the web build's late package); clips
    /// already known by name are kept as they are. Music asked for before its clip was there
    /// starts now.
    void AddClips(std::vector<AudioClipPtr> clips);

protected:
    void OnInit() override;

private:
    AudioSource& Bgm() const;
    /// The first effect source not playing, or a new one on the "SoundEffect" object.
    AudioSource& FreeSource();
    /// The first loaded clip with exactly this name, or null.
    AudioClipPtr FindClip(std::string_view name) const;
    void PlayOn(AudioSource& source, AudioClipPtr clip);

    ComponentRef<AudioSource> bgm_;
    std::vector<ComponentRef<AudioSource>> se_;
    std::vector<AudioClipPtr> sePool_;
    std::string missingBgm_; // the music last asked for, while no clip of that name is loaded
};

} // namespace zc
