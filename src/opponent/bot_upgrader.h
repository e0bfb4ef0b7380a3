#pragma once

#include "opponent/bot_battle.h"
#include "opponent/bot_player.h"
#include "platform/scene.h"

class BotBuild;
class BotSparthen;

// Raises the computer's grown trees a level at a time, once its side has played a minute.
class BotUpgrader : public Component {
public:
    bool startBuild = false;
    Ref<BotBuild> botBuider;
    Ref<BotSparthen> botSparthen;

    // Set by the controller.
    BotPlayer botPlayer;

    // Starts the upgrades of a new battle, at the profile's level.
    void InitializeBotUpgrader();

private:
    void Update() override;
    bool ThinkTick();
    void Attempt();
    void DrawThinkPeriod();

    BotBattle battle_;
    float timeElapsed = 0;
    float timer = 0;
    float evolveThinker = 0;
    bool canEvolve = false;
    Ref<GameObject> selectedTree;
    int selectedTreeLvl = 0;
    bool stopEvolve = false;
};
