#pragma once
// ParticleSystem: CPU-simulated particles in world space, advanced in its Update (so only while
// the object is active and the component enabled), with scaled frame time.
//
// Activating the object with playOnAwake restarts the system; deactivating clears it. Stop()
// ends emission at once (isPlaying() turns false); live particles finish their lives. A
// non-looping system stops emitting after duration and stops playing when its last particle dies.
// The renderer draws particles() as camera-facing quads.

#include <span>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;
template <class S>
class StructBuilder;

struct Particle {
    glm::vec3 position{0.0f};  // world space
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};  // start colour × colour over life
    float size = 1.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
};

struct ParticleBurst {
    static void Reflect(StructBuilder<ParticleBurst>& s);
    float time = 0.0f;  // seconds into each cycle
    int count = 10;
};

enum class ParticleShape {
    Cone,    // from a disc of shapeRadius, along +z, spreading up to shapeAngle degrees
    Sphere,  // from inside a ball of shapeRadius, outwards
};

class ParticleSystem : public Component {
public:
    static void Reflect(TypeBuilder<ParticleSystem>& type);

    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    int maxParticles() const { return maxParticles_; }
    // Makes room for that many at once, so a system loaded with its scene allocates nothing
    // when its object first wakes mid-play.
    void maxParticles(int value);

    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    glm::vec4 startColor{1.0f};
    float gravityModifier = 0.0f;  // × 9.81 m/s² downwards

    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;

    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25.0f;
    float shapeRadius = 1.0f;

    // Colour multiplied onto startColor over each particle's life (start → end), when enabled.
    bool colorOverLifetime = false;
    glm::vec4 colorOverLifetimeStart{1.0f};
    glm::vec4 colorOverLifetimeEnd{1.0f, 1.0f, 1.0f, 0.0f};
    float endSizeMultiplier = 1.0f;  // size at the end of life, relative to the start

    void Play();                    // from the start of a cycle; keeps live particles
    void Stop(bool clear = false);  // no more emission; clear also removes live particles
    void Clear();
    void Emit(int count);     // at once, whether playing or not
    void Simulate(float dt);  // one step (Update calls it with Time::deltaTime())

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    float time() const { return time_; }  // seconds into the current cycle
    int particleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> particles() const { return particles_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Reserve();
    void Spawn();
    void Age(float dt);
    void EmitFor(float from, float to);

    int maxParticles_ = 1000;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float pending_ = 0.0f;  // fraction of a particle owed to the rate
};

}  // namespace engine
