#pragma once

#include "opponent/bot_chat_noir.h"
#include "scenes/battle/battle_scene.h"

// The computer opponent's controller with its wallet, gauge, builder, planner and upgrader. A solo one plays the
// first profile of `level` and ends with its scene.
BotChatNoir& AddComputerSide(const BattleScene& battle, bool solo, BotLvl level = BotLvl::stupidBot);
// The lobby's controller, which lasts for the run and takes the empty seat of an online room.
void AddOnlineComputer();
