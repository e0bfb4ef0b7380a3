#pragma once

#include "battle/player_info.h"
#include "opponent/bot_player.h"
#include "platform/scene.h"
#include "profile/cards/ennemy_data.h"

class BotBuild;
class BotSparthen;

// The computer's attack planner: from its own wallet it chooses which wardens to send and how many, and queues them.
class BotSpawn : public Component {
public:
    std::vector<const EnnemyData*> ennemyData;  // by `EnnemyDataType`
    Ref<BotSparthen> botSparthen;
    Ref<BotBuild> botBuild;
    bool useNetwork = false;

    // Set by the controller.
    BotPlayer botPlayer;
    GroundType groundType = GroundType::full;

    float agressivity = 1;  // the share of each order that is sent and paid
    int totalWardenSent = 0;

    void InitializeBotSpawner();
};
