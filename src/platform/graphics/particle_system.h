#pragma once

#include <span>
#include <vector>

#include "platform/graphics/drawable.h"
#include "platform/graphics/sprite.h"

// What a particle effect looks like. Lengths are in the units of its object, times in seconds, angles in degrees.
struct ParticleSettings {
    // Each particle draws its own value between the two.
    struct Range {
        float low = 0;
        float high = low;
    };

    Sprite sprite;
    bool additive = false;

    int burst = 0;       // particles at the start, and again at every loop
    float rate = 0;      // particles a second
    float duration = 1;  // of the emission, or of one loop of it
    bool loop = false;
    bool prewarm = false;  // a loop starts as if it had been running for a while

    Vec2 area;  // the rectangle, centred on the object, in which they are born
    Range lifetime{1};
    Range direction{0, 360};  // anticlockwise from the x axis
    Range speed;
    Vec2 gravity;
    Range rotation;  // at birth
    Range spin;      // a second

    Range size{1};  // the width
    // Values spread evenly from birth to death.
    std::vector<float> sizeOverLife{1};
    std::vector<Color> colorOverLife{kWhite, kWhite, kWhite.WithAlpha(0)};
};

// Emits small pictures that fly, turn and fade in its object's own space, in the world or under a canvas. It is still
// until `Play`, and pauses while it does not run.
class ParticleSystem : public Drawable {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float rotation;
        float spin;
        float size;
        float lifetime;
        float age = 0;
    };

    explicit ParticleSystem(ParticleSettings look = {}) : settings(std::move(look)) {}

    ParticleSettings settings;

    // Starts the emission over; a loop that is playing just goes on.
    void Play();
    // Ends the emission; the particles in the air live out their time.
    void Stop() { emitting_ = false; }
    bool Emitting() const { return emitting_; }
    std::span<const Particle> Particles() const { return particles_; }

    void Draw(Painter& painter) override;

private:
    void LateUpdate() override;
    void Simulate(float seconds);
    void Emit(float seconds);
    void Spawn(int count);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emittedFor_ = 0;
    float owed_ = 0;  // the fraction of a particle that the rate has earned so far
};
