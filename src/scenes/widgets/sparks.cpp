/*
 * Builds the particle system on a new child named "Sparkle" and returns it by reference, so a
 * caller can still change its settings, as the world map does to turn the burst into a steady
 * glow.
 */
#include "scenes/widgets/sparks.h"

ParticleSystem& AddSparkBurst(GameObject& parent, Vec2 at, Color color, int sparks) {
    // Size and alpha both end at zero, so a spark shrinks and fades out instead of vanishing
    // abruptly.
    return parent.AddChild("Sparkle", at)
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("fx/spark"),
                                              .additive = true,
                                              .burst = sparks,
                                              .duration = 0.2f,
                                              .lifetime = {0.45f, 0.9f},
                                              .speed = {140, 360},
                                              .spin = {-180, 180},
                                              .size = {16, 40},
                                              .sizeOverLife = {1, 0.6f, 0},
                                              .colorOverLife = {kWhite, color, color.WithAlpha(0)}});
}
