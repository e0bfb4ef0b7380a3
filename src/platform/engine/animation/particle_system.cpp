/*
 * Emits, moves and draws particles according to `settings`. `Play` starts a cycle, and each
 * `LateUpdate` runs `Simulate`, which lets `Emit` add what is due, then moves everything and drops
 * what has outlived its lifetime. `Draw` works out size and colour from each particle's age, so
 * these are not stored as they change.
 */
#include "platform/graphics/particle_system.h"

#include "platform/engine/drawing/painter.h"
#include "platform/game_time.h"
#include "platform/random.h"

namespace {

constexpr float kPrewarmStep = 1 / 30.f;

float Drawn(ParticleSettings::Range range) {
    return Random::Cosmetic().Real(range.low, range.high);
}

// The values are spread evenly over the life. With three of them, a life of 0.75 gives place 1.5,
// halfway between the second and the third. A single value holds throughout, and the `std::min`
// keeps a life of exactly 1 inside the list.
template <class T>
T OverLife(const std::vector<T>& values, float life, T plain) {
    if (values.empty()) return plain;
    const std::size_t last = values.size() - 1;
    const float place = life * last;
    const auto before = static_cast<std::size_t>(place);
    return Lerp(values[before], values[std::min(before + 1, last)], place - before);
}

}  // namespace

void ParticleSystem::Play() {
    // Calling this again on a running loop changes nothing. One that does not loop starts its
    // duration anew, and its particles already in the air stay.
    if (std::exchange(emitting_, true) && settings.loop) return;
    emittedFor_ = owed_ = 0;
    const bool prewarms = settings.loop && settings.prewarm;
    Spawn(settings.burst);
    // Runs for the longest lifetime, so that the system appears as full as if it had been emitting
    // for a while.
    for (float time = 0; prewarms && time < settings.lifetime.high; time += kPrewarmStep) Simulate(kPrewarmStep);
}

void ParticleSystem::Draw(Painter& painter) {
    const Vec2 shape = settings.sprite ? settings.sprite.Size() : Vec2{1, 1};
    for (const Particle& particle : particles_) {
        // Below 1 here, because `Simulate` removes a particle as soon as its age reaches its
        // lifetime.
        const float life = particle.age / particle.lifetime;
        // The size goes into the placement, so that every particle shares one picture.
        const float scale = particle.size * OverLife(settings.sizeOverLife, life, 1.f) / shape.x;
        painter.DrawSprite({.sprite = settings.sprite,
                            .rect = Rect::Around({}, shape),
                            .placement = Affine::Of(particle.position, particle.rotation, {scale, scale}),
                            .color = OverLife(settings.colorOverLife, life, kWhite),
                            .material = &material,
                            .additive = settings.additive});
    }
}

void ParticleSystem::LateUpdate() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Simulate(float seconds) {
    // Before the loop, so new particles take this step as well.
    if (emitting_) Emit(seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
    const float left = std::max(0.f, settings.duration - emittedFor_);
    // Without a loop, a step that runs past the end counts only up to the end.
    owed_ += settings.rate * (settings.loop ? seconds : std::min(seconds, left));
    const int due = static_cast<int>(owed_);
    // The fraction is carried over, or a low rate would never emit: 10 a second over 0.25 seconds
    // owes 2.5, spawns 2 and keeps 0.5.
    owed_ -= due;
    Spawn(due);

    emittedFor_ += seconds;
    if (seconds < left) return;
    emitting_ = settings.loop;
    // The next cycle starts with the time by which this one was overrun: with 0.05 seconds left, a
    // step of 0.1 begins it at 0.05.
    emittedFor_ = seconds - left;
    if (emitting_) Spawn(settings.burst);
}

void ParticleSystem::Spawn(int count) {
    for (int made = 0; made < count; ++made) {
        const Vec2 heading = Vec2::AtAngle(Drawn(settings.direction));
        particles_.push_back({.position = settings.area * Vec2{Drawn({-0.5f, 0.5f}), Drawn({-0.5f, 0.5f})},
                              .velocity = heading * Drawn(settings.speed),
                              .rotation = Drawn(settings.rotation),
                              .spin = Drawn(settings.spin),
                              .size = Drawn(settings.size),
                              .lifetime = Drawn(settings.lifetime)});
    }
}
