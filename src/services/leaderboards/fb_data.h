#pragma once

#include "platform/database.h"
#include "platform/ui.h"

// A bench for the database, which no scene of the game makes: a test scene may bind it to write, read and count up a
// player's victories and defeats, and it shows what it finds or what went wrong.
class FBData : public Component {
public:
    Ref<Label> dataTxt;

    void UpdateCloudDB(const std::string& userUniqueID_i, int victoryNumb_i);
    void RetrieveData(const std::string& userUniqueID_i);
    // Adds one to the count, which starts at 1 when there is none.
    void IncrementVictory(const std::string& userUniqueID_i) { Increment(userUniqueID_i, "victory"); }
    void IncrementDefeat(const std::string& userUniqueID_i) { Increment(userUniqueID_i, "defeat"); }
    // Whether the signed-in player has a count of victories.
    Task<bool> SaveExist();
    void FBData_ValueChanged(const Task<DataNode>& change);

private:
    void Increment(const std::string& userUniqueID_i, const std::string& count);
    void Show(const std::string& text);
};
