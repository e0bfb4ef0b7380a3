/*
 * Runs a burst and a loop of particles on a fresh Stage for set times, then checks how many live
 * and where against figures worked out by hand.
 */
#include "platform/graphics/particle_system.h"

#include <gmock/gmock.h>

#include "platform/random.h"
#include "support/stage.h"

namespace {

ParticleSystem& Effect(ParticleSettings settings) {
    return GameObject::Create("effect").Add<ParticleSystem>(std::move(settings));
}

// The number a new Stage draws first; the burst test expects the same one after its particles have
// flown.
int FirstDrawOfTheRules() {
    Stage stage;
    return Random::Int(0, 1'000'000);
}

TEST(ParticleSystem, ABurstWaitsForPlayThenFliesAndDiesLeavingTheRulesDrawsAlone) {
    const int firstDraw = FirstDrawOfTheRules();
    Stage stage;
    auto& sparks = Effect({.burst = 20, .lifetime = {1.5f}, .direction = {0}, .speed = {4, 6}, .gravity = {0, -2}});
    stage.Run(1);
    EXPECT_TRUE(sparks.Particles().empty());

    sparks.Play();
    stage.Run(1);
    ASSERT_EQ(sparks.Particles().size(), 20u);
    for (const auto& spark : sparks.Particles()) {
        // After one second, speeds of 4 to 6 give x from 4 to 6, and gravity gives y = -2 / 2 =
        // -1.
        EXPECT_NEAR(spark.position.x, 5, 1.01);
        EXPECT_NEAR(spark.position.y, -1, 0.02);
    }
    stage.Run(0.6);
    EXPECT_TRUE(sparks.Particles().empty());
    EXPECT_FALSE(sparks.Emitting());
    EXPECT_EQ(Random::Int(0, 1'000'000), firstDraw);
}

TEST(ParticleSystem, APrewarmedLoopKeepsItsRateUntilStopped) {
    Stage stage;
    auto& leaves = Effect({.rate = 10, .loop = true, .prewarm = true, .lifetime = {3}});
    leaves.Play();
    leaves.Play();
    EXPECT_NEAR(leaves.Particles().size(), 30, 1);
    stage.Run(10);
    EXPECT_NEAR(leaves.Particles().size(), 30, 1);
    leaves.Stop();
    stage.Run(2);
    // Leaves live three seconds, so two seconds on, those born in the last second before Stop
    // remain.
    EXPECT_NEAR(leaves.Particles().size(), 10, 1);
}

}  // namespace
