// Particle emission, motion and drawing.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/Time.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace zc {

// Simulates a set of particles on the CPU and hands out one sprite quad for each. Play rewinds the
// clock and the burst list, and Update does nothing until it has been called. Each Update first
// moves and ages the living particles, then adds new ones from the rate and the bursts, then looks
// for the end of the effect. Bounds and Emit only read the resulting list, which keeps its oldest
// particles first.
void ParticleSystem::SetSprite(std::string_view path) {
    spritePath_.assign(path); // into the kept buffer
    sprite_ = SpriteLibrary::Get().Find(spritePath_);
}

// Stirs the serial into the seed, so that systems with different serials scatter their particles
// differently.
void ParticleSystem::Awake() {
    seed_ ^= static_cast<uint32_t>(Serial() * 2654435761u);
}

// Every activation plays, not just the first: pooled effects are switched off when they stop and on again for
// reuse.
void ParticleSystem::OnEnable() {
    Drawable::OnEnable(); // into the draw list, as every drawable
    if (playOnAwake) Play();
}

void ParticleSystem::SetMaxParticles(int count) {
    // Lowering the cap removes no living particle; Spawn just adds none until the count falls
    // below it.
    maxParticles = count;
    MakeRoom();
}

// A negative cap counts as zero here, since the cast to size_t would turn it into a huge request.
void ParticleSystem::MakeRoom() {
    // Room for the most it may hold, so that emitting never grows the storage mid-effect.
    particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
}

// Particles still alive from an earlier run stay and finish their life among the new ones.
void ParticleSystem::Play() {
    MakeRoom();
    playing_ = emitting_ = true;
    time_ = 0;
    emitCarry_ = 0;
    nextBurst_ = 0;
    // Update walks the bursts with one index and stops at the first that is not yet due, so they
    // must be in time order.
    std::sort(bursts.begin(), bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop() {
    // playing_ stays set, so Update keeps moving the remaining particles and can still report the
    // end.
    emitting_ = false;
}

float ParticleSystem::RandomUnit() {
    // A private xorshift: visual noise never draws from the game's seeded generator.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The top 24 bits fit a float exactly, so the result runs from 0 up to but not including 1.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Spawn(int count) {
    glm::vec2 origin = worldSpace ? glm::vec2(GetTransform().Position()) : glm::vec2(0);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // With direction 90 and coneAngle 30 the angle falls between 75 and 105 degrees.
        float angle = glm::radians(direction + (RandomUnit() - 0.5f) * coneAngle);
        glm::vec2 velocity = glm::vec2(std::cos(angle), std::sin(angle)) * startSpeed;
        particles_.push_back({origin, velocity, 0, startLifetime});
    }
}

void ParticleSystem::Step(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Update() {
    if (!playing_) return;
    float dt = Time::DeltaTime();
    Step(dt);
    if (emitting_) {
        float before = time_;
        time_ += dt;
        float end = looping ? time_ : std::min(time_, duration);
        // The fraction is carried over: at rate 10 and steps of 0.25 s, 2.5 spawns 2 and keeps
        // 0.5, and the next step spawns 3.
        emitCarry_ += emissionRate * (end - before);
        int count = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(count);
        Spawn(count);
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= end)
            Spawn(bursts[nextBurst_++].count);
        if (looping && duration > 0 && time_ >= duration) {
            // Keeps the overshoot, so 1.25 s into a 1 s loop continues at 0.25.
            time_ -= duration;
            nextBurst_ = 0;
        } else if (!looping && time_ >= duration) {
            emitting_ = false;
        }
    }
    if (!emitting_ && particles_.empty()) {
        // Cleared before the callback, so that a Play called from onStopped is not undone.
        playing_ = false;
        if (onStopped) onStopped();
    }
}

bool ParticleSystem::Bounds(const Affine2& localToWorld, glm::vec2& min, glm::vec2& max) const {
    if (particles_.empty()) return false;
    // Size changes linearly over life, so its largest value is at one of the two ends.
    float reach = startSize * std::max(1.0f, endSizeFactor);
    auto toWorld = [&](glm::vec2 p) { return worldSpace ? p : localToWorld.Apply(p); };
    min = max = toWorld(particles_.front().position);
    for (const Particle& p : particles_) {
        glm::vec2 w = toWorld(p.position);
        min = glm::min(min, w);
        max = glm::max(max, w);
    }
    min -= glm::vec2(reach);
    max += glm::vec2(reach);
    return true;
}

void ParticleSystem::Emit(QuadBatch& batch, const WorldView& view, const Affine2& localToWorld) const {
    Affine2 map;
    for (const Particle& p : particles_) {
        float t = std::clamp(p.age / std::max(p.lifetime, 1e-6f), 0.0f, 1.0f);
        float half = startSize * (1 + (endSizeFactor - 1) * t) * 0.5f;
        map.origin = view.ToScreen(worldSpace ? p.position : localToWorld.Apply(p.position));
        // Only the position goes through the object's transform; its rotation and scale do not
        // reach the quad.
        map.xAxis = {view.pixelsPerUnit, 0};
        map.yAxis = {0, view.pixelsPerUnit};
        SpriteMesh::Simple(batch, sprite_, map, glm::vec2(-half), glm::vec2(half),
                           PackColor(glm::mix(startColor, endColor, t)));
    }
}

} // namespace zc
