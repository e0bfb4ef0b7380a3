#pragma once

#include <vector>

#include "platform/per_engine.h"
#include "progression/rewards/give_reward.h"
#include "services/quest_name.h"

// What each quest asks and pays, from assets/balance/quests.json, checked as it is read.
struct QuestTable {
    struct Quest {
        QuestName quest;
        int scoreToUnlock = 1;
        std::vector<RewardTypeList> reward;
    };

    // The current engine's.
    static const QuestTable& Get() { return PerEngine<QuestTable>(); }

    QuestTable();

    std::vector<Quest> quests;  // every quest once, in the order of `QuestName`
};
