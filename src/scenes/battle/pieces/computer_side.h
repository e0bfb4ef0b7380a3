#pragma once

#include "opponent/bot_chat_noir.h"
#include "scenes/battle/battle_scene.h"

// The computer opponent's controller with its wallet, gauge, builder, planner and upgrader. A solo one plays the
// first profile of `level` and ends with its scene.
BotChatNoir& AddComputerSide(const BattleScene& battle, bool solo, BotLvl level = BotLvl::stupidBot);
// Beside the controller on its object: its wallet, gauge, builder, planner (which knows every warden card) and
// upgrader, wired to it and to each other.
void AddComputerBehaviours(BotChatNoir& controller);
// The lobby's controller, which lasts for the run and takes the empty seat of an online room.
void AddOnlineComputer();
