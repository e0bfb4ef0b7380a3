#pragma once

#include "battle/player_info.h"
#include "opponent/bot_player.h"
#include "platform/geometry.h"
#include "platform/scene.h"
#include "profile/cards/item_data.h"

class BotSparthen;
class GridVorl;

// One tree kind that the computer can grow.
struct BotChooseDefendingTree {
    enum class ListOfDefendingTrees { arrowTree, saberTree, canonTree, manaTree, purifyingWell };

    ListOfDefendingTrees listOfDefendingTrees = ListOfDefendingTrees::arrowTree;
    const ItemData* defendingTreeData = nullptr;
    float startOffsetX = 0;
    float startOffsetY = 0;
};

// A tree or well that the computer has grown in this battle.
struct BotGrownDefendingTree {
    int treeType = 0;  // a kind of `BotChooseDefendingTree`; 4 is a purifying well
    Ref<GameObject> botDefendingTree;
    Vec2 botDTposition;
};

// One point of the computer's occupancy grid.
struct BotGridTracker {
    int gridId = 0;
    Vec2 gridPos;
    bool gridOccupancy = false;
};

// Grows the computer's trees on its grid without ever cutting the player's wardens' way to its base, and its
// purifying wells where the occupancy grid has room.
class BotBuild : public Component {
public:
    enum class GrowDirection { fromLeftToRight, fromRightToLeft, fromUptoDown, fromDownToUp };

    Ref<BotSparthen> botSparthen;
    std::vector<BotChooseDefendingTree> botChooseDT;  // by kind
    Ref<GameObject> dtPlacer;                         // the probe, an obstacle to the computer's graphs
    bool useNetwork = false;

    // Set by the controller.
    BotPlayer botPlayer;
    Ref<GridVorl> botMapGridVorl;
    GroundType groundType = GroundType::full;
    bool isBuildingPurifying = false;  // written by the pollution gauge

    std::vector<BotGrownDefendingTree> grownDefendingTreeList;  // in growth order
    std::vector<BotGridTracker> gridTracker;

    void InitializeBotBuilder();
    // Makes ready for the next battle.
    void RefactorizeBuild();
    void InitTheGridVorl();
    void BuildPurifyingWell();
};
