#pragma once

// What the end of a battle writes to the profile and tells the services.
namespace BattleResult {

// In a story level these leave the profile alone.
void AddVictory();
void AddDefeat();

void NewAchievement();
void AddToLeaderBoard();
void AddGoogleViewTracker();
void TutorialComplete();
void ReportVictory();
void ReportDefeat();

}  // namespace BattleResult
