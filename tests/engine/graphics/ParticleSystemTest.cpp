#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/ParticleSystem.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem& Make(float rate, float lifetime) {
        GameObject& go = world.CreateGameObject("Effect");
        go.SetActive(false);
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.rateOverTime = rate;
        ps.startLifetime = lifetime;
        ps.startSpeed = 1.0f;
        go.SetActive(true);  // play on awake
        return ps;
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0f + 0.5f); i < n; ++i) {
            world.Step(kFrame);
        }
    }
    World world;
};

TEST_F(ParticleSystemTest, SpawnsAtTheRateAndDiesAtLifetime) {
    ParticleSystem& ps = Make(10.0f, 1.0f);
    EXPECT_TRUE(ps.isPlaying());
    Run(0.5f);
    EXPECT_NEAR(ps.particleCount(), 5, 1);
    Run(3.0f);  // steady state: one lifetime's worth
    EXPECT_NEAR(ps.particleCount(), 10, 1);
    for (const Particle& p : ps.particles()) {
        EXPECT_LT(p.age, p.lifetime);
    }
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    Run(0.5f);
    EXPECT_GT(ps.particleCount(), 0);  // live ones finish their lives
    Run(0.55f);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesStayInWorldSpaceAndFall) {
    ParticleSystem& ps = Make(0.0f, 10.0f);
    ps.startSpeed = 0.0f;
    ps.shapeRadius = 0.0f;
    ps.gravityModifier = 1.0f;
    ps.Emit(1);
    ps.transform().position({5, 0, 0});
    Run(1.0f);
    ASSERT_EQ(ps.particleCount(), 1);
    const Particle& p = ps.particles()[0];
    EXPECT_NEAR(p.position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-2f);
}

TEST_F(ParticleSystemTest, BurstsCapAndOneShotEnd) {
    ParticleSystem& ps = Make(0.0f, 0.5f);
    ps.Stop(true);
    ps.looping = false;
    ps.duration = 1.0f;
    ps.maxParticles(8);
    ps.bursts = {{0.0f, 5}, {0.25f, 5}};
    ps.Play();
    EXPECT_EQ(ps.particleCount(), 5);
    Run(0.3f);
    EXPECT_EQ(ps.particleCount(), 8);  // the second burst is capped
    Run(1.0f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, DeactivatingClearsAndReactivatingRestarts) {
    ParticleSystem& ps = Make(10.0f, 5.0f);
    Run(1.0f);
    ps.gameObject().SetActive(false);
    EXPECT_EQ(ps.particleCount(), 0);
    Run(1.0f);  // not simulated while inactive
    EXPECT_EQ(ps.particleCount(), 0);
    ps.gameObject().SetActive(true);
    EXPECT_TRUE(ps.isPlaying());
    Run(1.0f);
    EXPECT_NEAR(ps.particleCount(), 10, 1);
}

}  // namespace
}  // namespace engine
