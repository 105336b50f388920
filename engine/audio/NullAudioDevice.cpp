// Null device voices: a clock per voice advanced by the frame's real time.
#include "engine/audio/NullAudioDevice.h"

#include <cmath>
#include <vector>

namespace zc {

class NullAudioDevice::Voice final : public AudioVoice {
public:
    // Also restarts a voice that is playing or paused, from zero.
    void Play() override {
        if (!Clip()) return;
        state_ = State::Playing;
        time_ = 0.0f;
    }
    void Pause() override {
        if (state_ == State::Playing) state_ = State::Paused;
    }
    void UnPause() override {
        if (state_ == State::Paused) state_ = State::Playing;
    }
    void Stop() override {
        state_ = State::Stopped;
        time_ = 0.0f;
    }
    bool IsPlaying() const override { return state_ == State::Playing; }
    float Time() const override { return time_; }

    // Moves the clock and handles the clip's end. With a 2 s clip at 1.9 s, a 0.3 s frame reaches
    // 2.2 s: a looping voice continues at 0.2 s, any other stops at zero.
    void Advance(float seconds) {
        if (state_ != State::Playing) return;
        time_ += seconds;
        float length = Clip()->Length();
        if (time_ < length) return;
        // A clip of zero length stops even when looping, because fmod by zero would make the time
        // NaN.
        if (Loop() && length > 0.0f) {
            time_ = std::fmod(time_, length);
        } else {
            Stop();
        }
    }

private:
    enum class State { Stopped, Playing, Paused };
    State state_ = State::Stopped;
    float time_ = 0.0f;
};

// The caller owns the voice; the device holds only a weak reference, so a dropped voice simply
// expires.
std::shared_ptr<AudioVoice> NullAudioDevice::CreateVoice() {
    auto voice = std::make_shared<Voice>();
    voices_.push_back(voice);
    return voice;
}

void NullAudioDevice::Update(float realDelta) {
    // Expired voices go first, which is why lock() below can be used without a null check.
    std::erase_if(voices_, [](const std::weak_ptr<Voice>& v) { return v.expired(); });
    for (const auto& weak : voices_)
        weak.lock()->Advance(realDelta);
}

} // namespace zc
