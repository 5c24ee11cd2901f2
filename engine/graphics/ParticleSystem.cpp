#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

glm::vec3 RandomUnit() {
    const float z = Random::Range(-1.0f, 1.0f);
    const float a = Random::Range(0.0f, glm::two_pi<float>());
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

}  // namespace

void ParticleSystem::Play() {
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    pending_ = 0.0f;
    EmitFor(-1.0f, 0.0f);  // bursts at time 0
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) {
        Clear();
    }
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        Spawn();
    }
}

void ParticleSystem::Awake() {
    Reserve();
}

// The pool holds the most particles there can be, so emitting never grows it mid-play.
void ParticleSystem::Reserve() {
    particles_.reserve(static_cast<std::size_t>(std::max(maxParticles_, 0)));
}

void ParticleSystem::maxParticles(int value) {
    maxParticles_ = value;
    Reserve();
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Stop(true);
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) {
        return;
    }
    Age(dt);
    if (!isEmitting()) {
        if (playing_ && particles_.empty()) {
            playing_ = false;
        }
        return;
    }
    float from = time_;
    float to = time_ + dt;
    while (to >= duration && duration > 0.0f) {
        EmitFor(from, duration);
        if (!looping) {
            emitting_ = false;
            time_ = duration;
            return;
        }
        to -= duration;
        from = -1.0f;  // the next cycle's bursts at time 0 fire too
        EmitFor(from, 0.0f);
        from = 0.0f;
    }
    EmitFor(from, to);
    time_ = to;
}

// Emission for the part of a cycle in (from, to].
void ParticleSystem::EmitFor(float from, float to) {
    for (const ParticleBurst& burst : bursts) {
        if (burst.time > from && burst.time <= to) {
            Emit(burst.count);
        }
    }
    if (to > from && from >= 0.0f) {
        pending_ += rateOverTime * (to - from);
        const int whole = static_cast<int>(std::floor(pending_ + 1e-4f));
        pending_ -= static_cast<float>(whole);
        Emit(whole);
    }
}

void ParticleSystem::Age(float dt) {
    const glm::vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        const float t = std::clamp(p.age / std::max(p.lifetime, 1e-6f), 0.0f, 1.0f);
        p.color = startColor;
        if (colorOverLifetime) {
            p.color *= glm::mix(colorOverLifetimeStart, colorOverLifetimeEnd, t);
        }
        p.size = startSize * glm::mix(1.0f, endSizeMultiplier, t);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles_.size()) >= maxParticles_) {
        return;
    }
    if (particles_.size() == particles_.capacity()) {
        Reserve();  // emitted before waking, or maxParticles raised since
    }
    glm::vec3 localPos(0.0f);
    glm::vec3 localDir(0.0f, 0.0f, 1.0f);
    if (shape == ParticleShape::Sphere) {
        localDir = RandomUnit();
        localPos = localDir * shapeRadius * std::cbrt(Random::value());
    } else {
        const float a = Random::Range(0.0f, glm::two_pi<float>());
        const float r = std::sqrt(Random::value());  // uniform over the disc
        const glm::vec3 radial(std::cos(a), std::sin(a), 0.0f);
        localPos = radial * (r * shapeRadius);
        const float tilt = glm::radians(shapeAngle) * r;
        localDir = glm::vec3(0, 0, std::cos(tilt)) + radial * std::sin(tilt);
    }
    const Transform& t = transform();
    Particle p;
    p.position = t.TransformPoint(localPos);
    p.velocity = glm::normalize(t.TransformDirection(localDir)) * startSpeed;
    p.lifetime = startLifetime;
    p.size = startSize;
    p.color = startColor;
    if (colorOverLifetime) {
        p.color *= colorOverLifetimeStart;
    }
    particles_.push_back(p);
}

}  // namespace engine
