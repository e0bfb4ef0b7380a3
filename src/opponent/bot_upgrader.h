#pragma once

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

    void InitializeBotUpgrader();
};
