/*
 * Takes one spot at a time through a chain that spans several frames. TryCandidate puts the probe
 * on the spot, UpdatePath asks for paths, GetNewPath and GetNewPath2 rescan the graphs, and
 * CheckIfBlocking judges the path before Grow pays and plants. `candidate_` carries the spot along
 * and is emptied when it is judged or a step gives up. The steps share the one probe, so a spot
 * counts only if the probe still stands there at the judgement.
 */
#include "opponent/bot_build.h"

#include <algorithm>

#include "battle/base/zivozud_life.h"
#include "battle/grid/grid_vorl.h"
#include "battle/layers.h"
#include "battle/trees/select_place.h"
#include "opponent/bot_chat_noir.h"
#include "opponent/bot_sparthen.h"
#include "platform/game_time.h"
#include "platform/log.h"
#include "platform/pathfinding.h"
#include "platform/random.h"

namespace {

constexpr int kBotOwner = 2;
constexpr float kReach = 0.15f;  // a path that ends this near the base reaches it
constexpr float kJudgeDelay = 0.3f;
constexpr Vec2 kParked{999, 999};
constexpr float kSameSpot = 0.001f;  // the probe's place, read back through its turned ground

// Dereferences the controller unchecked; InitializeBotBuilder and InBattle test that it exists
// before the steps that use it.
BotChatNoir& Controller() {
    return *BotChatNoir::botChatNoir;
}

Vec2 BasePosition() {
    return PlayerInfo::playerInfo->myOpponentZivozudLife->gameObject().Position();
}

// Whole draws name both ends; the others are real draws.
struct ThinkPeriod {
    BotLvl level;
    bool whole;
    float low, high;
};
// A leaf draws 1 or 2 seconds, while a doubleLeaf draws some fraction between 0.55 and 0.75.
constexpr ThinkPeriod kThinkPeriods[] = {
    {BotLvl::stupidBot, true, 3, 5},
    {BotLvl::youngBuds, true, 3, 5},
    {BotLvl::leaf, true, 1, 2},
    {BotLvl::doubleLeaf, false, 0.55f, 0.75f},
    {BotLvl::youngTree, false, 0.45f, 0.65f},
    {BotLvl::tree, false, 0.45f, 0.55f},
    {BotLvl::ancientTree, false, 0.35f, 0.45f},
    {BotLvl::motherTree, false, 0.35f, 0.45f},
};

}  // namespace

bool BotBuild::InBattle() const {
    return battle_.OnGoing() && BotChatNoir::botChatNoir;
}

void BotBuild::InitializeBotBuilder() {
    if (useNetwork) return;
    const Ref<PlayerInfo> battle = PlayerInfo::playerInfo.Get();
    if (!battle || !BotChatNoir::botChatNoir) return Log::Warning("BotBuild has no battle to build in");
    botMapGridVorl = Controller().botMapGridVorl;
    if (!botSparthen) botSparthen = Controller().botSparthen;
    const Ref<GameObject> ground = Controller().botGround;
    // Trees are looked up by kind and the well is kind 4, so the list needs at least five entries.
    if (!botMapGridVorl || botMapGridVorl->gridBoxList.empty() || !Controller().botSpawnStart || !ground ||
        !ground->FindBelow(kProbeName) || !botSparthen || botChooseDT.size() <= kWell) {
        return Log::Warning("BotBuild lacks a grid, a path start, a probe, a wallet or its trees");
    }
    // Wiring the same battle twice keeps what has grown.
    if (battle_.Begin()) StartAfresh();
    dtPlacer = ground->FindBelow(kProbeName);
    GridInitialization();
    Log::Info("BotBuild=>Start to initializeBotBuilder()");
    startBuild = true;
    const ThinkPeriod* period = std::ranges::find(kThinkPeriods, botPlayer.botLvl, &ThinkPeriod::level);
    // A level without a row keeps the think time it already had.
    if (period == std::end(kThinkPeriods)) return;
    buildThinkTimer =
        period->whole ? static_cast<float>(Random::Int(static_cast<int>(period->low), static_cast<int>(period->high)))
                      : Random::Real(period->low, period->high);
}

// Everything of a battle, so that none of the last one's rows, timers or checks carry over.
void BotBuild::StartAfresh() {
    // This also clears startBuild, so it has to run before InitializeBotBuilder sets the flag. The
    // lobby reset calls RefactorizeBuild alone, which leaves the pending candidate and the check
    // timers to the lines below.
    RefactorizeBuild();
    blocking = false;
    treeTypeToGrow = 0;
    candidate_.reset();
    refresh_ = checkBlocking_ = canBuild_ = false;
    timerUpdate_ = kPathRequestSeconds;
    timer_ = 0;
    // An occupancy grid already made for this very battle is kept.
    if (gridBattle_ != PlayerInfo::playerInfo.Get()) gridTracker.clear();
}

void BotBuild::RefactorizeBuild() {
    growDirection = GrowDirection::fromLeftToRight;
    rowCount = 0;
    coeffSelfInvert = coeffSelfInvertY = 1;
    changeRowCount = 0;
    noSparthen = false;
    grownDefendingTreeList.clear();
    startBuild = false;
    botIsStarting_ = false;
    timeElapsed_ = 0;
}

void BotBuild::GridInitialization() {
    nodeSize_ = botMapGridVorl->nodeSize;
    const auto& cells = botMapGridVorl->gridBoxList;
    // minmax needs at least one cell, which InitializeBotBuilder has made sure of.
    const auto [left, right] =
        std::ranges::minmax(cells, {}, [](const GridStruc& cell) { return cell.gridBoxTrs->Position().x; });
    const auto [bottom, top] =
        std::ranges::minmax(cells, {}, [](const GridStruc& cell) { return cell.gridBoxTrs->Position().y; });
    // The names run against the coordinates: cells from x = -3 to x = 3 give xMax_ = -3 and xMin_
    // = 3.
    xMax_ = left.gridBoxTrs->Position().x;
    xMin_ = right.gridBoxTrs->Position().x;
    yMax_ = bottom.gridBoxTrs->Position().y;
    yMin_ = top.gridBoxTrs->Position().y;
    for (const GridStruc& cell : cells) cell.gridBox->Paint(kClear);
}

void BotBuild::Update() {
    if (!startBuild || !InBattle()) return;
    ThinkTick();
    if (botPlayer.botLvl == BotLvl::youngBuds || botPlayer.botLvl == BotLvl::leaf) BotBeginner();
    if (botPlayer.botLvl == BotLvl::stupidBot) BotEasy();
    timeElapsed_ += Time::DeltaTime();
    if (refresh_) UpdatePath();
    if (!checkBlocking_) return;
    if (checkTimerBlocking_ >= 0) checkTimerBlocking_ -= Time::DeltaTime();
    if (checkTimerBlocking_ > 0) return;
    // Cleared before the judgement, so each finished check is judged once.
    checkBlocking_ = false;
    CheckIfBlocking();
}

void BotBuild::ThinkTick() {
    timer_ += Time::DeltaTime();
    if (timer_ <= buildThinkTimer) return;
    canBuild_ = true;
    // Restarts from zero and drops the overshoot: with a period of 0.5, a frame that reaches 0.52
    // begins the next wait at 0.
    timer_ = 0;
}

// Active, so that the probe meets the cells, but unseen.
void BotBuild::ShowGrid() {
    botMapGridVorl->enableGridSprite(true, false);
}

bool BotBuild::Buildable() {
    const auto cells = Physics::OverlapCircleAll(dtPlacer->Position(), botMapGridVorl->nodeSize,
                                                 LayerMask::Of(Physics::LayerNamed(gridBoxLayer)));
    // Three or five cells fail just as one locked cell does.
    if (cells.size() == 4 &&
        std::ranges::none_of(cells, [](const Ref<Collider>& cell) { return cell->Get<GridBox>()->lockGridBox; })) {
        return true;
    }
    // At the lowest level the probe stays where it failed; at the others it is moved off the
    // ground.
    if (botPlayer.botLvl != BotLvl::stupidBot) ParkProbe();
    return false;
}

// So that it leaves no obstacle behind.
void BotBuild::ParkProbe() {
    // The bounds are read before the move, because the graphs must be updated where the probe
    // stood, not where it goes.
    const Rect stood = dtPlacer->Get<BoxCollider>()->Bounds();
    dtPlacer->SetPosition(kParked);
    Pathfinding::UpdateRegion(stood);
    Vorlanth::GridVorlManager::ScanVorlGrid(kBotOwner, true);
    ShowGrid();
}

bool BotBuild::TryCandidate(Vec2 spot, int kind, bool well) {
    // Noted before the test, so a spot that fails also counts as the last one tried.
    lastCandidate_ = spot;
    dtPlacer->SetPosition(spot);
    ShowGrid();
    if (!Buildable()) return false;
    candidate_ = Candidate{spot, kind, well};
    refresh_ = true;
    return true;
}

// A check takes several frames; until it is judged no other candidate may take the probe away from its spot.
void BotBuild::UpdatePath() {
    // Until the timer runs below zero, paths are requested without a follow-up. At 0.1 s a frame
    // it goes 0.15, 0.05, -0.05, so the third call is the one that carries on to GetNewPath.
    if (timerUpdate_ >= 0) {
        timerUpdate_ -= Time::DeltaTime();
        RequestPath(nullptr);
        return;
    }
    refresh_ = false;
    timerUpdate_ = kPathRequestSeconds;
    RequestPath(&BotBuild::GetNewPath);
}

void BotBuild::RequestPath(void (BotBuild::*done)()) {
    const Ref<GameObject> start = Controller().botSpawnStart;
    PathRequester& requester = *start->Get<PathRequester>();
    if (!done) return requester.StartPath(start->Position(), BasePosition());
    // The path handed to the callback is ignored; CheckIfBlocking reads the agent's current path
    // later.
    requester.StartPath(start->Position(), BasePosition(), this, [this, done](const Path&) { (this->*done)(); });
}

void BotBuild::GetNewPath() {
    // Giving up here empties the candidate and leaves checkBlocking_ unset, so the chain ends and
    // another spot can be tried.
    if (!InBattle() || Pathfinding::IsScanning()) return candidate_.reset();
    Pathfinding::Scan({Graph::kTheirs, Graph::kTheirsWithProbe});
    Vorlanth::GridVorlManager::ScanVorlGrid(kBotOwner, true);
    ShowGrid();
    // Asked for after the scan, so that the new path is sought on graphs that know the probe's
    // place.
    RequestPath(&BotBuild::GetNewPath2);
}

void BotBuild::GetNewPath2() {
    if (!InBattle() || Pathfinding::IsScanning()) return candidate_.reset();
    Pathfinding::Scan({Graph::kTheirs, Graph::kTheirsWithProbe});
    // Update counts this delay down before it judges.
    checkTimerBlocking_ = kJudgeDelay;
    checkBlocking_ = true;
}

void BotBuild::CheckIfBlocking() {
    // Emptied first, so whatever the verdict, the builder is free for the next spot.
    const std::optional<Candidate> judged = std::exchange(candidate_, std::nullopt);
    // If the probe has moved, the path says nothing about this spot, and nothing grows.
    if (!judged || Distance(dtPlacer->Position(), judged->spot) > kSameSpot) return;
    const Path* path = Controller().botSpawnStart->Get<PathAgent>()->CurrentPath();
    // No path counts as blocked. A path that ends 0.1 from the base is open, one that ends 0.2
    // away is not.
    blocking = !path || Distance(path->points.back(), BasePosition()) > kReach;
    if (!blocking) Grow(*judged);
}

void BotBuild::Grow(const Candidate& judged) {
    if (judged.well) return GrowDefendingTree(judged.kind, judged.spot, -1, 1, -1, 1);
    const ItemData& card = *botChooseDT.at(treeTypeToGrow).defendingTreeData;
    currentMoney_ = botSparthen->currentSparthen;
    // The wallet reports through canUse whether the payment went through, so it is read right
    // after the call and before anything is planted.
    botSparthen->SpendSparthen(card.towerLvlData.at(0).Cost, 0, false);
    if (!botSparthen->canUse) {
        noSparthen = true;
        return;
    }
    GameObject& tree = Instantiate(card.itemGO, judged.spot, 0, Controller().botTreeFolder);
    PlantTree(tree);
    grownDefendingTreeList.push_back({treeTypeToGrow, tree, tree.Position()});
    // Comes after PlantTree, so that the tree is already on the obstacle layer when the graphs are
    // updated.
    SettleGrowth();
    botIsStarting_ = true;
    changeRowCount = 0;
    noSparthen = false;
    ++rowCount;
}

// Its panel stays closed to the player, and it shoots for the computer.
void BotBuild::PlantTree(GameObject& tree) {
    tree.SetLayer(Layer::kObstacle);
    SelectPlace& place = *tree.Get<SelectPlace>();
    place.AI = true;
    place.ownerId = kBotOwner;
    place.myGroundGo = Controller().botGround;
    place.TakeRoot();
    place.SetEnabled(false);
}

// The graphs see the new obstacle and the grid locks its cells.
void BotBuild::SettleGrowth() {
    // The probe still stands on the judged spot, so its bounds mark the area around the new tree.
    Pathfinding::UpdateRegion(dtPlacer->Get<BoxCollider>()->Bounds());
    Vorlanth::GridVorlManager::ScanVorlGrid(kBotOwner, true);
    ShowGrid();
}
