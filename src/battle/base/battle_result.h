#pragma once

#include "platform/scene.h"

// What the end of a battle writes to the profile and tells the services.
namespace BattleResult {

// In a story level these leave the profile alone.
void AddVictory();
void AddDefeat();
// The older base's rules: also in a story level; a victory counts on the board and in the flags only on the full
// ground, and a defeat costs a tree.
void AddVictoryNet();
void AddDefeatNet();
// The battle's figures on an end panel: the wardens that the local player sent and received, and how long it lasted.
void WriteStats(GameObject& panel, int sent);

void NewAchievement();
void AddToLeaderBoard();
void AddGoogleViewTracker();
void TutorialComplete();
void ReportVictory();
void ReportDefeat();

}  // namespace BattleResult
