#pragma once

#include <optional>

#include "battle/player_info.h"
#include "opponent/bot_battle.h"
#include "opponent/bot_player.h"
#include "platform/geometry.h"
#include "platform/scene.h"
#include "profile/cards/item_data.h"

class BotSparthen;
class GridVorl;
class PathAgent;
struct Path;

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

// Where the occupancy grid lies on one kind of ground.
struct BotOccupancyLayout {
    float startGridOnX = 0;  // from the ground's origin back to the first point
    float startGridOnY = 0;
    float yCenterCorrect = 0;
    int xNumbNode = 0;
    int yNumbNode = 0;
};

// Grows the computer's trees on its grid without ever cutting the player's wardens' way to its base, and its
// purifying wells where the occupancy grid has room.
class BotBuild : public Component {
public:
    enum class GrowDirection { fromLeftToRight, fromRightToLeft, fromUptoDown, fromDownToUp };

    static constexpr auto kProbeName = "dtPlacer";
    static constexpr int kWell = 4;  // the kind of a purifying well

    Ref<BotSparthen> botSparthen;
    std::vector<BotChooseDefendingTree> botChooseDT;  // by kind
    Ref<GameObject> dtPlacer;                         // the probe, an obstacle to the computer's graphs
    bool useNetwork = false;
    std::string gridBoxLayer = "GridBox";
    BotOccupancyLayout fullGroundGrid;  // also that of the full ground with defence
    BotOccupancyLayout halfGroundGrid;

    // Set by the controller.
    BotPlayer botPlayer;
    Ref<GridVorl> botMapGridVorl;
    GroundType groundType = GroundType::full;
    bool isBuildingPurifying = false;  // written by the pollution gauge

    std::vector<BotGrownDefendingTree> grownDefendingTreeList;  // in growth order
    std::vector<BotGridTracker> gridTracker;

    // Row layout; read by the well search too.
    GrowDirection growDirection = GrowDirection::fromLeftToRight;
    int rowCount = 0;  // trees grown in the current row
    float coeffSelfInvert = 1;
    float coeffSelfInvertY = 1;
    int changeRowCount = 0;  // row changes since the last growth
    bool noSparthen = false;
    bool blocking = false;  // the last judged path did not reach the base
    int treeTypeToGrow = 0;
    float buildThinkTimer = 0;
    bool startBuild = false;

    void InitializeBotBuilder();
    // Makes ready for the next battle.
    void RefactorizeBuild();
    void InitTheGridVorl();
    void BuildPurifyingWell();

    // The probe's footprint: exactly four of the grid's cells, none under a tree.
    bool Buildable();

private:
    // A spot whose path is being checked, and what grows there once the way is open.
    struct Candidate {
        Vec2 spot;
        int kind = 0;
        bool well = false;
    };

    void Update() override;
    bool InBattle() const;
    void StartAfresh();
    void GridInitialization();
    void ThinkTick();
    void ShowGrid();
    // Puts the probe on that spot and tests it; on a pass the spot waits for its path check.
    bool TryCandidate(Vec2 spot, int kind, bool well);
    void ParkProbe();
    bool CheckPending() const { return candidate_.has_value(); }

    // The strategies, and the row layout.
    void BotEasy();
    void BotBeginner();
    void GridGuesserLine();
    void ChangeRow();
    // The first or the last of the grown trees that are no wells.
    const BotGrownDefendingTree* LastRowTree(bool first) const;

    // The path check, then the growth.
    void UpdatePath();
    void RequestPath(void (BotBuild::*done)());
    void GetNewPath();
    void GetNewPath2();
    void CheckIfBlocking();
    void Grow(const Candidate& judged);
    void PlantTree(GameObject& tree);
    void SettleGrowth();

    // The occupancy grid.
    const BotOccupancyLayout& LayoutOfThisGround() const;
    int FreeMatches(Vec2 position) const;
    bool GridGuesser(Vec2 lastDtPos, int xmin, int xmax, int ymin, int ymax, int nodeDisplacement, int goodGrisCount,
                     GrowDirection direction);
    std::optional<Vec2> FindWellSpot();
    void GrowDefendingTree(int selectedTree, Vec2 spot, int xMin, int xMax, int yMin, int yMax);

    BotBattle battle_;            // of the last set-up
    Ref<PlayerInfo> gridBattle_;  // for which the occupancy grid was made
    std::optional<Candidate> candidate_;
    Vec2 lastCandidate_;  // where the last probe test stood, for the next row change

    float timerUpdate_ = kPathRequestSeconds;
    bool refresh_ = false;
    float checkTimerBlocking_ = 0;
    bool checkBlocking_ = false;
    float timeElapsed_ = 0;
    bool botIsStarting_ = false;  // the first tree has grown
    float timer_ = 0;
    bool canBuild_ = false;
    float currentMoney_ = 0;  // the balance at the last growth attempt
    Vec2 positionToGrow_;
    float coeffInvert_ = 1;

    // The grid's extreme cell coordinates, named as the rows see them.
    float xMin_ = 0;  // the largest cell x
    float xMax_ = 0;  // the smallest
    float yMin_ = 0;  // the largest cell y
    float yMax_ = 0;  // the smallest
    float nodeSize_ = 0.3f;

    static constexpr float kPathRequestSeconds = 0.15f;
};
