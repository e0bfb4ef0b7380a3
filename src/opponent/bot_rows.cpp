#include "battle/grid/grid_vorl.h"
#include "opponent/bot_build.h"
#include "opponent/bot_sparthen.h"
#include "platform/log.h"
#include "platform/random.h"

// The strategies of the lowest levels: random blocks, or rows of trees that leave one free row of cells between them,
// so that the player's wardens must wind from side to side.

namespace {

constexpr float kBeginnersWait = 5;       // seconds before the first tree
constexpr float kFirstTreeReach = 0.36f;  // from the search point to a candidate cell
constexpr int kTreesInARow = 5;
constexpr int kRowChanges = 4;  // in a row without growth; one more and the rows are over
constexpr int kRowKinds = 2;    // arrow, saber and canon trees

}  // namespace

void BotBuild::BotEasy() {
    if (!canBuild_ || CheckPending()) return;
    canBuild_ = false;
    const auto& cells = botMapGridVorl->gridBoxList;
    const GridStruc& cell = cells[Random::Int(0, static_cast<int>(cells.size()) - 1)];
    TryCandidate(cell.gridBoxTrs->Position() + Vec2{nodeSize_, nodeSize_} / 2, treeTypeToGrow, false);
}

void BotBuild::BotBeginner() {
    if (!botIsStarting_) {
        if (timeElapsed_ <= kBeginnersWait || !canBuild_ || CheckPending()) return;
        canBuild_ = false;
        const Vec2 searchPoint{xMax_, Random::Real(yMax_, yMin_)};
        std::optional<Vec2> passed;
        for (const GridStruc& cell : botMapGridVorl->gridBoxList) {
            const Vec2 position = cell.gridBoxTrs->Position();
            if (Distance(position, searchPoint) >= kFirstTreeReach) continue;
            if (TryCandidate(position + Vec2{nodeSize_, nodeSize_} / 2, treeTypeToGrow, false)) passed = position;
        }
        // The last that passed is checked.
        if (passed) TryCandidate(*passed + Vec2{nodeSize_, nodeSize_} / 2, treeTypeToGrow, false);
        return;
    }
    if (!canBuild_ || CheckPending() || changeRowCount > kRowChanges) return;
    buildThinkTimer = static_cast<float>(Random::Int(1, 2));
    canBuild_ = false;
    treeTypeToGrow = Random::Int(0, kRowKinds);
    GridGuesserLine();
}

const BotGrownDefendingTree* BotBuild::LastRowTree(bool first) const {
    const auto isTree = [](const BotGrownDefendingTree& grown) { return grown.treeType != kWell; };
    if (first) {
        const auto found = std::ranges::find_if(grownDefendingTreeList, isTree);
        return found == grownDefendingTreeList.end() ? nullptr : &*found;
    }
    const auto found = std::ranges::find_if(grownDefendingTreeList.rbegin(), grownDefendingTreeList.rend(), isTree);
    return found == grownDefendingTreeList.rend() ? nullptr : &*found;
}

void BotBuild::GridGuesserLine() {
    const BotGrownDefendingTree* last = LastRowTree(false);
    if (rowCount >= kTreesInARow || blocking || !last) {
        if (changeRowCount <= kRowChanges) ChangeRow();
        return;
    }
    const Vec2 from = last->botDefendingTree ? last->botDefendingTree->Position() : last->botDTposition;
    if (TryCandidate(from + Vec2{2 * nodeSize_ * coeffSelfInvert, 0}, treeTypeToGrow, false)) return;
    Log::Debug("Not buildable");
    // The balance now, not that of the last growth attempt: a row that has run out of room would else wait for good.
    if (botSparthen->currentSparthen >
        static_cast<float>(botChooseDT.at(treeTypeToGrow).defendingTreeData->towerLvlData.at(0).Cost))
        noSparthen = false;
    if (changeRowCount <= kRowChanges && !noSparthen) ChangeRow();
}

// The next row starts at the edge that the last one was heading for, three cells further along y. It is measured from
// the last candidate tested: the probe itself may stand parked off the ground.
void BotBuild::ChangeRow() {
    ++changeRowCount;
    const float nextY = lastCandidate_.y + 3 * nodeSize_ * coeffSelfInvertY;
    Vec2 spot = growDirection == GrowDirection::fromLeftToRight ? Vec2{xMin_ - nodeSize_ / 2, nextY}
                                                                : Vec2{xMax_ + nodeSize_ / 2, nextY};
    if (changeRowCount >= kRowChanges) {
        // Back to the first row, to work the other way from it.
        coeffSelfInvertY = -1;
        const BotGrownDefendingTree* first = LastRowTree(true);
        spot = {xMin_ - nodeSize_ / 2, (first ? first->botDTposition.y : lastCandidate_.y) - 3 * nodeSize_};
        growDirection = GrowDirection::fromLeftToRight;
        coeffSelfInvert = 1;
    }
    TryCandidate(spot, treeTypeToGrow, false);
    rowCount = 0;
    coeffSelfInvert = -coeffSelfInvert;
    growDirection = growDirection == GrowDirection::fromLeftToRight ? GrowDirection::fromRightToLeft
                                                                    : GrowDirection::fromLeftToRight;
}
