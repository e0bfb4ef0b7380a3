#pragma once

#include "platform/scene.h"

class ZivozudLife;

// What the player does in one battle, counted toward quest steps, the platform's achievements and analytics.
class WarAchievement : public Component {
public:
    // Wardens sent, by kind.
    int spikeepsCount = 0;
    int antCount = 0;
    int spidone = 0;
    int wosper = 0;
    int ironcroc = 0;
    int firebat = 0;
    int jadetiger = 0;
    int hipporock = 0;
    // Trees grown, by kind.
    int arrowTree = 0;
    int saberTree = 0;
    int canonTree = 0;
    int manaTree = 0;
    int purifyingWell = 0;
    int upgradeCount = 0;

    Ref<ZivozudLife> zivozudLife;  // the player's own base
    float pollPercentage = 0;      // the battle's share of pollution
    int totalSend = 0;
    float life = 0;  // the own base's lives left

    // One warden of that code left the player's send queue.
    void AddToWardenCount(int wardenType_i);
    // One tree of that code was grown.
    void AddToTrees(int treeType_i);
    void UpgradeCounter();
    // The battle was won.
    void PollutionSurvivor();
    void GetZivozudLife();

private:
    void Update() override { GetZivozudLife(); }
};
