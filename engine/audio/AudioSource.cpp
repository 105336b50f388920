// Binds a new source to a voice of the device current at its creation.
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace zc {

AudioSource::AudioSource() : voice_(Audio::Device().CreateVoice()) {}

} // namespace zc
