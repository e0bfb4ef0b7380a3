#pragma once

#include "opponent/bot_build.h"
#include "opponent/bot_chat_noir.h"
#include "opponent/bot_pollution.h"
#include "opponent/bot_sparthen.h"
#include "opponent/bot_spawn.h"
#include "opponent/bot_upgrader.h"
#include "support/battle.h"

// The computer's side of a battle, as the solo wiring leaves it: a controller that plays, with its behaviours.
struct BotSide {
    Ref<BotChatNoir> controller;
    Ref<BotSparthen> wallet;
    Ref<BotBuild> builder;
    Ref<BotPollution> gauge;
    Ref<BotSpawn> planner;
    Ref<BotUpgrader> upgrader;
};

// Into the scene being built. A lasting side outlives the battle, as the lobby's does.
BotSide AddBotSide(bool lasting = false);
// The same, whose builder plays at that level from that much money.
BotChatNoir& AddBotSide(BotLvl level, float sparthen);
// Wires the controller to the opponent's side of the battle, as the solo wiring does, and starts the builder alone.
void WireBotSide(Battle& game);

// Grown at once on the computer's grid, and counted among its grown trees.
Ref<GameObject> GrowBotTree(Battle& game, BotSide& side, TreeCode tree, Cell cell);
void GrowBotTrees(Battle& game, BotSide& side, int count);
