// A particle system: continuous emission and bursts over a duration (looping or
// not), particles with a lifetime, start speed in a direction cone, gravity,
// colour and size over their life, drawn with one sprite in world or local space.
// When it has stopped (Stop, or the end of a non-looping duration) and its last
// particle has died, the stop callback runs once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Drawable.h"

namespace zc {

struct Sprite;

struct ParticleBurst {
    float time = 0; // seconds into the duration
    int count = 10;
};

class ParticleSystem : public Drawable {
public:
    float duration = 1; // seconds
    bool looping = false;
    bool playOnAwake = true; // plays whenever the object becomes active
    float emissionRate = 10; // particles per second
    std::vector<ParticleBurst> bursts;
    float startLifetime = 1; // seconds
    float startSpeed = 5;    // world units per second
    float startSize = 0.5f;  // world units
    float direction = 90;    // degrees, counter-clockwise from +x
    float coneAngle = 30;    // full spread, degrees
    glm::vec2 gravity{0, 0}; // world units per second squared
    Color startColor = Colors::White;
    Color endColor = Colors::White; // colour over life: from start to end
    float endSizeFactor = 1;        // size over life: from 1 to this factor
    bool worldSpace = true;         // particles stay where they were emitted when the object moves
    int maxParticles = 500;
    /// Runs once when the system has stopped and its last particle has died.
    std::function<void()> onStopped;

    void SetSprite(std::string_view path);
    /// Sets maxParticles and makes room for that many now (templates set it so: a pooled effect made
    /// ahead then plays without growing its storage). Play makes the room too.
    void SetMaxParticles(int count);
    const std::string& SpritePath() const { return spritePath_; }

    void Play();
    /// Stops emitting; living particles finish their life.
    void Stop();
    /// Playing: emitting, or particles still alive.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    size_t ParticleCount() const { return particles_.size(); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    bool Bounds(const Affine2& localToWorld, glm::vec2& min, glm::vec2& max) const override;
    void Emit(QuadBatch& batch, const WorldView& view, const Affine2& localToWorld) const override;

private:
    struct Particle {
        glm::vec2 position; // world, or local to the object
        glm::vec2 velocity;
        float age, lifetime;
    };
    void MakeRoom();
    void Spawn(int count);
    void Step(float dt);
    float RandomUnit();

    std::string spritePath_;
    const Sprite* sprite_ = nullptr;
    std::vector<Particle> particles_;
    float time_ = 0;
    float emitCarry_ = 0;
    size_t nextBurst_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    uint32_t seed_ = 0x9E3779B9u;
};

} // namespace zc
