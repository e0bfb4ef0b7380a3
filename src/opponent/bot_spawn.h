#pragma once

#include "battle/player_info.h"
#include "opponent/bot_battle.h"
#include "opponent/bot_player.h"
#include "platform/scene.h"
#include "profile/cards/ennemy_data.h"

class BotBuild;
class BotSparthen;

// One kind of warden that the computer may send, with its own cool-down.
struct BotSpawnPool {
    const EnnemyData* wardenData = nullptr;
    float cooldown = 0;  // seconds between two orders
    float cooldownLeft = 0;
    bool ready = false;
    int qty = 0;  // that the wallet could pay at the last pass, at most 10
    int totalCost = 0;
    bool inBrain = false;  // ordered in this pass
};

// One order of a planning pass.
struct BotSpawnManager {
    const EnnemyData* ennemyData = nullptr;
    int wardenCode = 0;
    int qtyToSpawn = 0;
    int totalCost = 0;  // before the aggressivity's share
};

// The computer's attack planner: from its own wallet it chooses which wardens to send and how many, and queues them.
class BotSpawn : public Component {
public:
    enum class EnnemyDataType { spikeeps, Steelant, Spidone, Wospper, Ironcroc, Firebat, JadeTiger, Hipporock };

    std::vector<const EnnemyData*> ennemyData;  // by `EnnemyDataType`
    Ref<BotSparthen> botSparthen;
    Ref<BotBuild> botBuild;
    bool useNetwork = false;

    // Set by the controller.
    BotPlayer botPlayer;
    GroundType groundType = GroundType::full;

    float agressivity = 1;  // the share of each order that is sent and paid
    int totalWardenSent = 0;

    std::vector<BotSpawnPool> spawnPools;  // in the order they were added

    // Starts the attack of a new battle, at the profile's level.
    void InitializeBotSpawner();

private:
    void Update() override;
    void Plan();
    void UpdatePools();

    void botSpawnEasy();
    void botSpawnBeginner();
    void botSpawnNormal();
    // Orders the kind that the wallet pays most of, and fills up when it pays a full order.
    void OrderTheMost(float keptAside, float reserve);
    // The quantities of the ready pools, with `keptAside` left out of the balance, and a fresh pass.
    void CountQuantities(float keptAside);
    void Fill(float reserve);
    void SendOrders();
    void Order(BotSpawnPool& pool, int qty, int totalCost);
    int GrownTrees() const;

    BotBattle battle_;
    bool startSpawn = false;
    float buildThinkTimer = 0;
    float timer = 0;
    bool readyToSpawn = false;
    int maxWarden = 0;
    float currentSparthen = 0;
    float currentSparthenTemp = 0;
    std::vector<BotSpawnManager> botBrain;
    int qty_maxFiller = 0;
    bool fillMore = false;
};
