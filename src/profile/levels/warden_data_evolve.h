#pragma once

#include <map>

#include "platform/scene.h"
#include "profile/cards/codes.h"

// The level of each warden card, and the bonus life that battles take from it.
class WardenDataEvolve : public Component {
public:
    static constexpr Singleton<WardenDataEvolve> wardenDataEvolve{};

    struct Warden {
        int currentUpgradeLvl = 0;
        int currentBonusLife = 0;
        std::vector<int> lvlBonusLife;  // from level 1 on
    };
    Warden& Of(WardenCode code) { return wardens_[code]; }
    // What a card of that level gives in battle, as the nest shows it. A level past the list has the last bonus.
    int BonusAt(WardenCode code, int level);

    // Reloads the levels from the preferences. A level outside its list keeps the bonus it had.
    void GetMyWardenCurrentLvl();

private:
    void Awake() override;

    std::map<WardenCode, Warden> wardens_;
};
