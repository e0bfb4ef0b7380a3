#pragma once

#include "platform/scene.h"
#include "profile/cards/codes.h"

// One card of the `defendingTree` node, as the lobby tracks it.
struct DTDatasTracking {
    std::string dTtype;
    int lvl = 0;
    std::int64_t timeStamp = 0;  // of the growth under way, or 0
    bool unlocked = false;
};

// The levels of the trees, the mother tree and the ancients, and the bonuses that battles take from them.
class DTdatasEvolution : public Component {
public:
    static constexpr Singleton<DTdatasEvolution> dTdatasEvolution{};

    // The bonuses of levels 2 to 10 (of 2 to 5 for the mother tree); level 1 has none. The operator's balancing
    // replaces them when it comes in.
    std::vector<int> arrowTree_LvlBonusDmg{1, 2, 2, 3, 3, 3, 3, 3, 3};
    std::vector<int> saberTree_LvlBonusDmg{1, 2, 3, 3, 3, 3, 3, 3, 3};
    std::vector<int> canonTree_LvlBonusDmg{2, 3, 7, 7, 7, 7, 7, 7, 7};
    std::vector<int> manaTree_LvlBonusDmg{2, 4, 6, 6, 6, 6, 6, 6, 6};
    std::vector<int> motherTree_LvlBonusLife{1, 2, 3, 4};

    int arrowCurrentUpgradeLvl = 0, arrowCurrentBonusDmg = 0;
    int saberCurrentUpgradeLvl = 0, saberCurrentBonusDmg = 0;
    int canonCurrentUpgradeLvl = 0, canonCurrentBonusDmg = 0;
    int manaCurrentUpgradeLvl = 0, manaCurrentBonusDmg = 0;
    int motherCurrentUpgradeLvl = 0, motherCurrentBonusLife = 0;
    int ancientDTcurrentUpgradeLvl = 0;
    int ancientWardencurrentUpgradeLvl = 0;
    std::vector<DTDatasTracking> dtDataTrackingList;

    // The fields of one tree.
    struct Tree {
        int& level;
        int& bonus;
        std::vector<int>& bonusFromLevel2;
    };
    Tree Of(DTtype type);
    // 0 for a tree whose card does not grow.
    int BonusDamage(TreeCode code);
    // What a card of that level gives in battle, as the nest shows it. A level past the list has the last bonus.
    int BonusAt(DTtype type, int level);
    int MotherBonusAt(int level) const;

    // Reloads the levels from the preferences. A level outside its table keeps the bonus it had.
    void GetMyTreeCurrentLvl();

    // Unless that type is listed already.
    void AddToList(DTtype dTtype_i, int lvl_i, bool unlocked_i);
    void UpdateDTdataTracklingList(DTtype dTtype_i, int lvl_i, bool unlocked_i);
    int GetDTLvl(DTtype dTtype_i) const;

private:
    void Awake() override;
};
