#pragma once

#include <deque>

#include "battle/wardens/life_system.h"
#include "profile/cards/ennemy_data.h"

// A warden that waits for its release.
struct WardenPrep {
    int ownerId = 0;
    const EnnemyData* card = nullptr;
    int wardenUniqueID = 0;
    int bonusLife = 0;
};

// Lets its wardens out one at a time.
class SendQueue {
public:
    static constexpr float kSpacingSeconds = 0.45f;

    explicit SendQueue(float firstWait = kSpacingSeconds) : wait_(firstWait) {}

    std::deque<WardenPrep> waiting;

    // The warden whose turn has come after `seconds` more. Time does not count while nobody waits.
    std::optional<WardenPrep> Next(float seconds);

private:
    float wait_;
};

// Puts a warden on the field, bound for the base of its owner's opponent: at `start` and under `folder`, or else where
// its owner's wardens go.
LifeSystem& ReleaseWarden(const WardenPrep& warden, Vec2 start, GameObject& folder);
LifeSystem& ReleaseWarden(const WardenPrep& warden);
