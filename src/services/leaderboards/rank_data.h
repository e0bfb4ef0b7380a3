#pragma once

#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/label.h"

// One shown row of a leaderboard: its rank, the name, the counts and the icon that the victories earn.
class RankData : public Component {
public:
    static constexpr int kVictoriesAnIcon = 10;

    std::vector<Sprite> lvlIcon;  // one for each ten victories, the last for all beyond
    Ref<Image> rankImg;
    Ref<Label> playerName_tmp, victory_tmp, defeat_tmp, rank_tmp;

    // The country is not shown.
    void SetPlayerRankDatas(const std::string& playerName_i, const std::string& country_i, int victory_i, int defeat_i,
                            int rank_i);
};
