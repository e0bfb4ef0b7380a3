/*
 * Keeps a grid of points over the computer's ground, places purifying wells with it and records
 * what has grown. `InitTheGridVorl` must lay the points for the battle first, or
 * `BuildPurifyingWell` refuses. A well order searches from the last thing grown with
 * `GridGuesser`, which leaves its result in `positionToGrow_`, and hands the spot on as a
 * candidate. `GrowDefendingTree` pays for and creates a tree or well, then marks the points that
 * it covers.
 */
#include <cmath>

#include "battle/grid/grid_vorl.h"
#include "battle/layers.h"
#include "battle/trees/select_place.h"
#include "opponent/bot_build.h"
#include "opponent/bot_chat_noir.h"
#include "opponent/bot_pollution.h"
#include "opponent/bot_sparthen.h"
#include "platform/log.h"

// The occupancy grid and the purifying wells. A point is free when no well covers it and no tree locks its cell; a
// well found there still passes the probe test and the path check before it grows.

namespace {

constexpr float kMatch = 0.15f;  // a point this near a position, or nearer, stands for it
constexpr int kRowAttempts = 4;
constexpr int kBlockAttempts = 5;
constexpr int kBlockCount = 16;

BotChatNoir& Controller() {
    return *BotChatNoir::botChatNoir;
}

}  // namespace

const BotOccupancyLayout& BotBuild::LayoutOfThisGround() const {
    return PlayerInfo::playerInfo->groundType == GroundType::half ? halfGroundGrid : fullGroundGrid;
}

void BotBuild::InitTheGridVorl() {
    if (!PlayerInfo::playerInfo || !BotChatNoir::botChatNoir || !botMapGridVorl || !Controller().botGround) return;
    nodeSize_ = botMapGridVorl->nodeSize;
    const BotOccupancyLayout& layout = LayoutOfThisGround();
    const Vec2 ground = Controller().botGround->Position();
    const Vec2 origin{ground.x - layout.startGridOnX, ground.y + layout.yCenterCorrect - layout.startGridOnY};
    gridTracker.clear();
    for (int column = 0; column < layout.xNumbNode; ++column) {
        for (int row = 0; row < layout.yNumbNode; ++row) {
            // The number equals the point's place in the list: with 10 rows, column 2 and row 3
            // give 23.
            gridTracker.push_back({column * layout.yNumbNode + row, origin + Vec2(column, row) * nodeSize_, false});
        }
    }
    // Set last, so a return above leaves the grid unclaimed for this battle and no well is ordered
    // on it.
    gridBattle_ = PlayerInfo::playerInfo.Get();
}

// Counts the free points that stand for a position: one or none as long as the points lie at least
// 0.3 apart. A point with no grid cell under it is not free.
int BotBuild::FreeMatches(Vec2 position) const {
    int free = 0;
    for (const BotGridTracker& point : gridTracker) {
        if (point.gridOccupancy || std::abs(point.gridPos.x - position.x) >= kMatch ||
            std::abs(point.gridPos.y - position.y) >= kMatch)
            continue;
        const Ref<Collider> cell =
            Physics::OverlapPoint(point.gridPos, LayerMask::Of(Physics::LayerNamed(gridBoxLayer)));
        free += cell && !cell->Get<GridBox>()->lockGridBox;
    }
    return free;
}

// Slides a pattern of points away from `lastDtPos` and stops at the first place where exactly
// `goodGrisCount` are free. Only a true result sets `positionToGrow_`; on failure it keeps its old
// value. The bounds are offsets in cells.
bool BotBuild::GridGuesser(Vec2 lastDtPos, int xmin, int xmax, int ymin, int ymax, int nodeDisplacement,
                           int goodGrisCount, GrowDirection direction) {
    const float n = nodeSize_;
    Vec2 at = lastDtPos;
    const auto countRow = [&](int from, int to, int step) {
        int count = 0;
        for (int i = from; i != to; i += step) count += FreeMatches({at.x + n * static_cast<float>(i), at.y});
        return count;
    };
    switch (direction) {
        case GrowDirection::fromLeftToRight:
            for (int attempt = 0; attempt < kRowAttempts; ++attempt, at.x += n * static_cast<float>(nodeDisplacement)) {
                // Bounds of -1 and 2 test the offsets -1, 0 and 1. With cells of 1 and `at.x` at 4
                // these are 3, 4 and 5, and the result is 3; if one is taken, a displacement of 1
                // tests 4, 5 and 6 next.
                if (countRow(xmin, xmax, 1) != goodGrisCount) continue;
                positionToGrow_ = {at.x - n, at.y};
                return true;
            }
            return false;
        case GrowDirection::fromRightToLeft:
            for (int attempt = 0; attempt < kRowAttempts; ++attempt, at.x -= n * static_cast<float>(nodeDisplacement)) {
                if (countRow(xmax - 1, xmin - 1, -1) != goodGrisCount) continue;
                positionToGrow_ = at;
                return true;
            }
            return false;
        case GrowDirection::fromDownToUp:
            coeffInvert_ = at.x < 0 ? -1.f : 1.f;
            for (int attempt = 0; attempt < kBlockAttempts; ++attempt, at.y -= 4 * n) {
                coeffInvert_ = std::pow(coeffInvert_, static_cast<float>(attempt + 1));
                int count = 0;
                // With `xmin` -1, `xmax` 3 and rows 2 to 5 this is a block of 4 by 4, the 16
                // points of `kBlockCount`: `xmax` is left out while `ymax` is included.
                for (int d = xmax - 1; d >= xmin; --d) {
                    for (int i = ymax; i >= ymin; --i)
                        count += FreeMatches(
                            {at.x + coeffInvert_ * static_cast<float>(d) * n, at.y - n * static_cast<float>(i)});
                }
                if (count != kBlockCount) continue;
                positionToGrow_ = {at.x + n * static_cast<float>(xmax - 2) * coeffInvert_,
                                   at.y - n * static_cast<float>(ymax - 1)};
                return true;
            }
            return false;
        case GrowDirection::fromUptoDown:
            coeffSelfInvert = coeffInvert_ = at.x < 0 ? 1.f : -1.f;
            for (int attempt = 0; attempt < kBlockAttempts; ++attempt, at.y += 4 * n) {
                coeffSelfInvert = -coeffSelfInvert;
                int count = 0;
                for (int d = xmax - 1; d >= xmin; --d) {
                    for (int i = ymax; i >= ymin; --i)
                        count += FreeMatches({coeffSelfInvert * (std::abs(at.x) + n * static_cast<float>(d)),
                                              at.y + n * static_cast<float>(i)});
                }
                if (count != kBlockCount) continue;
                positionToGrow_ = {coeffSelfInvert * (std::abs(at.x) + n * static_cast<float>(xmax - 2)),
                                   at.y + n * static_cast<float>(ymax - 1)};
                return true;
            }
            return false;
    }
    return false;
}

// Beside the last thing grown: along its row to either side, then in a block below it.
std::optional<Vec2> BotBuild::FindWellSpot() {
    const float n = nodeSize_;
    // The centre of the upper right cell under it, where the points lie.
    const Vec2 reference = grownDefendingTreeList.back().botDTposition + Vec2{n, n} / 2;
    Log::Debug("trying to grown an purifyingWell");
    ShowGrid();  // so that its cells tell their locks
    // The first search that succeeds ends the chain, so its position is the one kept.
    const bool found = GridGuesser(reference, -1, 2, 0, 0, 1, 3, GrowDirection::fromLeftToRight) ||
                       GridGuesser(reference, -1, 2, 0, 0, 3, 3, GrowDirection::fromRightToLeft) ||
                       GridGuesser(reference, -1, 3, 2, 5, 0, kBlockCount, GrowDirection::fromDownToUp) ||
                       GridGuesser(reference, -1, 2, 2, 5, 0, kBlockCount, GrowDirection::fromUptoDown);
    if (!found) {
        Log::Debug("BotBuild no Grid was Found");
        return std::nullopt;
    }
    // From the point to the corner below it, where a well stands on the four cells round it.
    const float groundY = Controller().botGround->Position().y;
    // Rounded down to a cell line counted from the ground: with cells of 0.5 and a point 1.25
    // above `groundY`, 2.5 becomes 2 and the height 1.0. A point 0.25 below it goes down as well,
    // to -0.5.
    const float nodeYStart = n * std::floor((positionToGrow_.y - groundY) / n);
    const BotChooseDefendingTree& well = botChooseDT.at(kWell);
    return Vec2{positionToGrow_.x - well.startOffsetX, groundY + nodeYStart - well.startOffsetY};
}

void BotBuild::BuildPurifyingWell() {
    // The list must not be empty, because `FindWellSpot` starts from its last entry, and a
    // candidate still pending must be settled before another is tried.
    if (!startBuild || !InBattle() || CheckPending() || grownDefendingTreeList.empty() ||
        gridBattle_ != PlayerInfo::playerInfo.Get())
        return;
    if (const std::optional<Vec2> spot = FindWellSpot()) TryCandidate(*spot, kWell, true);
}

void BotBuild::GrowDefendingTree(int selectedTree, Vec2 spot, int xMin, int xMax, int yMin, int yMax) {
    const ItemData& card = *botChooseDT.at(selectedTree).defendingTreeData;
    botSparthen->SpendSparthen(card.towerLvlData.at(0).Cost, 0, false);
    // Payment comes first and `canUse` then decides: if it is false, nothing is created, listed or
    // marked.
    if (!botSparthen->canUse) return;
    GameObject& object = Instantiate(card.itemGO, spot, 0, Controller().botTreeFolder);
    PlantTree(object);
    const Vec2 at = object.Position();
    grownDefendingTreeList.push_back({selectedTree, object, at});
    Log::Info("BotBuild/Grow Defending tree/", grownDefendingTreeList.size(), "=> grown on local position ", at.x, ", ",
              at.y);
    // A well stands on a corner, so half a cell brings its marks to the points at the cell
    // centres. With cells of 0.5, a well at x = 1 and bounds of -1 and 1, the marks fall at 0.75
    // and 1.25.
    const float shift = selectedTree == kWell ? nodeSize_ / 2 : 0;
    for (int i = xMin; i < xMax; ++i) {
        for (int j = yMin; j < yMax; ++j) {
            const Vec2 marked =
                at + Vec2{shift + nodeSize_ * static_cast<float>(i), shift + nodeSize_ * static_cast<float>(j)};
            for (BotGridTracker& point : gridTracker) {
                if (std::abs(point.gridPos.x - marked.x) < kMatch && std::abs(point.gridPos.y - marked.y) < kMatch)
                    point.gridOccupancy = true;
            }
        }
    }
    if (const Ref<BotPollution> gauge = Controller().botPollution)
        gauge->AddSubstractPollution(object.Get<SelectPlace>()->towerData->towerLvlData.at(0).Pollution);
    SettleGrowth();
}
