/*
 * Fills one row's labels and picks its icon from the victories; a label or image that is not set
 * is passed over.
 */
#include "services/leaderboards/rank_data.h"

#include <algorithm>

#include "frontend/text/text_localiser_ui.h"
#include "platform/log.h"
#include "platform/text_format.h"

void RankData::SetPlayerRankDatas(const std::string& playerName_i, const std::string&, int victory_i, int defeat_i,
                                  int rank_i) {
    Log::Info("Setting the datas");
    if (playerName_tmp) playerName_tmp->text = playerName_i;
    if (victory_tmp)
        victory_tmp->text = TextLocaliserUI::TranslateDynamically("boardVictory_id") + " " + Text(victory_i);
    if (defeat_tmp) defeat_tmp->text = TextLocaliserUI::TranslateDynamically("boardDefeat_id") + " " + Text(defeat_i);
    if (rank_tmp) rank_tmp->text = "#" + Text(rank_i);
    if (rankImg && !lvlIcon.empty()) {
        // Whole-number division gives 0 to 9 victories the first icon and 10 to 19 the second.
        // With five icons, 73 victories give 7, held to index 4. The check for an empty list
        // matters, since the upper bound would otherwise be -1, below the lower one.
        const int icon = std::clamp(victory_i / kVictoriesAnIcon, 0, static_cast<int>(lvlIcon.size()) - 1);
        rankImg->sprite = lvlIcon[icon];
    }
}
