// The silent device: tracks playing state and position against real frame time,
// so headless runs see sounds start and end as they would with a sound card.
#pragma once

#include <vector>

#include "engine/audio/AudioDevice.h"

namespace zc {

class NullAudioDevice final : public AudioDevice {
public:
    std::string_view Name() const override { return "null"; }
    std::shared_ptr<AudioVoice> CreateVoice() override;
    void Update(float realDelta) override;

private:
    class Voice;
    std::vector<std::weak_ptr<Voice>> voices_;
};

} // namespace zc
