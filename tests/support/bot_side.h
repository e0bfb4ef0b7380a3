#pragma once

#include "opponent/bot_build.h"
#include "opponent/bot_chat_noir.h"
#include "opponent/bot_pollution.h"
#include "opponent/bot_sparthen.h"
#include "support/battle.h"

// A computer controller with its builder, gauge and wallet, on an object of the scene being built.
BotChatNoir& AddBotSide(BotLvl level, float sparthen);
// Wires the controller to the opponent's side of the battle, as the solo wiring does, and starts the builder.
void WireBotSide(Battle& game);
