#include "support/scripted_player.h"

#include "battle/building/tree_placer.h"
#include "battle/layers.h"
#include "battle/wardens/spawn.h"
#include "scenes/balance/card_set.h"

namespace {

constexpr int kTreeCells = 2;
constexpr int kCorridor = 2;  // cells between two walls
constexpr int kRefusalsToGiveUp = 3;
constexpr int kHesitations = 8;
constexpr int kLargestBatch = 10;
constexpr int kDearOnesFromBatchesOf = 3;
// Trees too many of one kind and too few of another before one is built anew.
constexpr float kReworkAt = 1.5f;

const ItemData& TreeCard(TreeCode tree) {
    return CardSet::Get().trees.at(tree);
}
const EnnemyData& WardenCard(WardenCode warden) {
    return CardSet::Get().wardens.at(warden);
}
float CostOf(TreeCode tree, int level = 0) {
    return static_cast<float>(TreeCard(tree).towerLvlData.at(level).Cost);
}

float Coefficient(const EnnemyData& warden, const ItemData& tree) {
    for (const ArrayAttackCoeff& row : warden.arrayAttackCoeff) {
        if (NameOf(row.AttackType) == tree.AttackType) return row.coeffOnAttack;
    }
    return 0;
}

// The cards of that panel of the bar that the player can see by turning it.
template <class Code>
std::vector<Code> CardsOn(std::string_view panel, const auto& cards) {
    std::vector<Code> shown;
    const Ref<GameObject> row = FindByTag(Tag::kUIPlayer)->FindBelow(panel);
    if (!row) return shown;
    for (const auto& [code, card] : cards) {
        const Ref<GameObject> button = row->FindBelow(NameOf(code));
        if (button && button->ActiveSelf()) shown.push_back(code);
    }
    return shown;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(Driver& game, std::uint64_t seed, ScriptedKnobs knobs)
    : game_(game), knobs_(knobs), random_(seed) {
    game_.engine.MakeCurrent();
    trees_ = CardsOn<TreeCode>("-TowerList-", CardSet::Get().trees);
    wardens_ = CardsOn<WardenCode>("-CreepList-", CardSet::Get().wardens);
    std::ranges::stable_sort(wardens_, {}, [](WardenCode warden) { return WardenCard(warden).creepCost; });
    PlanMaze();
}

// Walls across the grid, each with a gap at the other end from the last, from the entry down to the base. Each wall is
// built from its gap, where the wardens turn, to its far end.
void ScriptedPlayer::PlanMaze() {
    const GridVorl& grid = *PlayerInfo::playerInfo->myGroundParent->GetInChildren<TreePlacer>()->mapGridVorl;
    const int columns = grid.xNumbNode;
    const int rows = grid.yNumbNode;
    bool gapOnTheRight = random_() % 2 == 0;
    const int top = rows - kTreeCells - kCorridor - static_cast<int>(random_() % (kCorridor + 1));
    for (int row = top; row >= 0; row -= kTreeCells + kCorridor, gapOnTheRight = !gapOnTheRight) {
        const int walled = columns - kTreeCells;
        for (int tree = 0; tree < walled / kTreeCells; ++tree) {
            const int fromGap = walled - kTreeCells * (tree + 1);
            const int column = gapOnTheRight ? fromGap : columns - kTreeCells - fromGap;
            plan_.push_back({{column, row}, tree + 1 == walled / kTreeCells});
            order_.push_back({column, row});
        }
    }
}

void ScriptedPlayer::Step() {
    if (Ended()) return;
    Decide();
    const double hesitation = static_cast<double>(random_() % (kHesitations + 1)) / (2 * kHesitations);
    std::ignore = game_.RunUntil([&] { return BattleIsOver(); }, knobs_.secondsBetweenMoves * (1 + hesitation));
    NoteTheEnd();
}

void ScriptedPlayer::Decide() {
    if (Ended()) return;
    const BoardReading board = Board(game_);
    Watch(board);
    const bool mazeDone = plan_.empty() || !knobs_.build;
    const float spare = board.sparthen - (mazeDone ? 0 : knobs_.keepForBuilding);
    try {
        const bool reworked = mazeDone && knobs_.build && TryRework(board);
        if (!reworked && !TrySend(board) && knobs_.build && !TryUpgrade(board, spare)) TryBuild(board);
    } catch (const DriverError&) {
        // A card or a button that is covered at this moment; the next step looks again.
    }
}

void ScriptedPlayer::NoteTheEnd() {
    if (Ended() || !BattleIsOver()) return;
    const BoardReading last = Board(game_);
    endedAt_ = last.time;
    const auto own = std::ranges::find(last.bases, last.me, &BoardReading::Base::owner);
    if (own != last.bases.end()) livesLeft_ = own->lives;
}

bool ScriptedPlayer::ReadyToSend(WardenCode warden) const {
    const Ref<Image> coolDown = PlayerInfo::Ui(NameOf(warden)).Get<Spawn>()->cdImage;
    return !coolDown || coolDown->fillAmount <= 0;
}

bool ScriptedPlayer::BattleIsOver() const {
    game_.engine.MakeCurrent();
    return PlayerInfo::playerInfo && PlayerInfo::playerInfo->battleEnded;
}

// The wardens that walk on its own ground, each counted once.
void ScriptedPlayer::Watch(const BoardReading& board) {
    for (const BoardReading::Warden& warden : board.wardens) {
        if (warden.owner == board.me || !seen_.insert(warden.id).second) continue;
        ++faced_[*MemberNamed<WardenCode>(warden.code)];
    }
}

// Of the trees on the bar that shoot, and reach it, the one that hurts that warden most; the cheaper one of equals.
TreeCode ScriptedPlayer::BestAgainst(WardenCode code) const {
    const EnnemyData& warden = WardenCard(code);
    std::optional<TreeCode> best;
    for (TreeCode tree : trees_) {
        const ItemData& card = TreeCard(tree);
        if (card.passive || (warden.flyingUnit && !card.canAttackAir)) continue;
        if (!best) {
            best = tree;
            continue;
        }
        const float against = Coefficient(warden, card), bestAgainst = Coefficient(warden, TreeCard(*best));
        if (against > bestAgainst || (against == bestAgainst && CostOf(tree) < CostOf(*best))) best = tree;
    }
    if (!best) throw DriverError("no tree on the bar shoots");
    return *best;
}

// Of each tree that shoots, how many more it should have (fewer when negative) for the trees to stand in the share of
// the faced wardens' life that each hurts most; nothing before any warden came.
std::map<TreeCode, float> ScriptedPlayer::Lacking(const BoardReading& board) const {
    std::map<TreeCode, float> share;
    float total = 0;
    for (const auto& [warden, count] : faced_) {
        const float life = count * WardenCard(warden).creepLife;
        share[BestAgainst(warden)] += life;
        total += life;
    }
    if (total == 0) return {};
    std::map<TreeCode, int> built;
    int shooting = 0;
    for (const BoardReading::Tree& tree : board.trees) {
        if (tree.owner != board.me) continue;
        const TreeCode code = *MemberNamed<TreeCode>(tree.code);
        if (TreeCard(code).passive) continue;
        ++built[code];
        ++shooting;
    }
    std::map<TreeCode, float> lack;
    for (const auto& [tree, count] : built) lack[tree] = -static_cast<float>(count);
    for (const auto& [tree, life] : share) lack[tree] += life / total * static_cast<float>(shooting + 1);
    return lack;
}

// Trees in the share of the wardens' life that they hurt most; before any warden came, the cheapest that also shoots
// at fliers. A wall's far end gets a well when there is one.
TreeCode ScriptedPlayer::KindFor(const Spot& spot, const BoardReading& board) const {
    if (spot.wallEnd && std::ranges::find(trees_, TreeCode::purifying) != trees_.end()) return TreeCode::purifying;
    const std::map<TreeCode, float> lack = Lacking(board);
    if (lack.empty()) {
        std::optional<TreeCode> first;
        const auto rank = [](TreeCode tree) { return std::pair(!TreeCard(tree).canAttackAir, CostOf(tree)); };
        for (TreeCode tree : trees_) {
            if (!TreeCard(tree).passive && (!first || rank(tree) < rank(*first))) first = tree;
        }
        if (!first) throw DriverError("no tree on the bar shoots");
        return *first;
    }
    return std::ranges::max_element(lack, {}, &std::pair<const TreeCode, float>::second)->first;
}

// Once the maze stands and the wardens that come are not those it was built against, a tree of the kind in excess
// makes room for one of the kind that lacks, when there is money to raise the new one as high.
bool ScriptedPlayer::TryRework(const BoardReading& board) {
    const std::map<TreeCode, float> lack = Lacking(board);
    if (lack.empty()) return false;
    const auto second = &std::pair<const TreeCode, float>::second;
    const auto [wanted, most] = *std::ranges::max_element(lack, {}, second);
    const auto [excess, least] = *std::ranges::min_element(lack, {}, second);
    float toTheTop = 0;
    for (const TowerLvlData& level : TreeCard(wanted).towerLvlData) toTheTop += static_cast<float>(level.Cost);
    if (most < kReworkAt || least > -kReworkAt || board.sparthen < toTheTop) return false;
    const BoardReading::Tree* chosen = nullptr;
    for (const BoardReading::Tree& tree : board.trees) {
        if (tree.owner != board.me || *MemberNamed<TreeCode>(tree.code) != excess) continue;
        if (!chosen || tree.level < chosen->level) chosen = &tree;
    }
    if (!chosen) return false;
    const Cell cell{chosen->column, chosen->row};
    Remove(game_, cell);
    if (!Build(game_, wanted, cell)) plan_.push_front({cell, false});
    return true;
}

bool ScriptedPlayer::TryBuild(const BoardReading& board) {
    if (plan_.empty()) return false;
    Spot spot = plan_.front();
    const TreeCode kind = KindFor(spot, board);
    if (board.sparthen < CostOf(kind)) return false;
    plan_.pop_front();
    bool built = false;
    try {
        built = Build(game_, kind, spot.cell);
    } catch (const DriverError&) {
        game_.Release();
    }
    if (built) {
        spentOnTrees_ += CostOf(kind);
    } else if (++spot.refusals < kRefusalsToGiveUp) {
        plan_.push_back(spot);
    }
    return true;
}

// The lowest of its trees first, then the cheapest upgrade, then the one nearest the entry.
bool ScriptedPlayer::TryUpgrade(const BoardReading& board, float spare) {
    const BoardReading::Tree* chosen = nullptr;
    auto rank = [&](const BoardReading::Tree& tree) {
        const auto place =
            std::ranges::find_if(order_, [&](Cell cell) { return cell.column == tree.column && cell.row == tree.row; });
        return std::tuple(tree.level, CostOf(*MemberNamed<TreeCode>(tree.code), tree.level + 1),
                          place - order_.begin());
    };
    for (const BoardReading::Tree& tree : board.trees) {
        const TreeCode code = *MemberNamed<TreeCode>(tree.code);
        if (tree.owner != board.me || tree.level + 1 >= static_cast<int>(TreeCard(code).towerLvlData.size())) continue;
        if (!chosen || rank(tree) < rank(*chosen)) chosen = &tree;
    }
    if (!chosen) return false;
    const float cost = CostOf(*MemberNamed<TreeCode>(chosen->code), chosen->level + 1);
    if (spare < cost) return false;
    const BoardReading::Tree before = *chosen;
    Upgrade(game_, {before.column, before.row});
    const BoardReading after = Board(game_);
    const bool grew = std::ranges::any_of(after.trees, [&](const BoardReading::Tree& tree) {
        return tree.owner == before.owner && tree.column == before.column && tree.row == before.row &&
               tree.level > before.level;
    });
    if (grew) spentOnTrees_ += cost;
    return true;
}

// Cheap wardens while poor, for the income that each adds; the dearest that comes in batches once rich; the toughest
// alone once money no longer counts, since the queue lets out only so many wardens a second.
bool ScriptedPlayer::TrySend(const BoardReading& board) {
    if (!knobs_.send || wardens_.empty() ||
        std::ranges::count(board.trees, board.me, &BoardReading::Tree::owner) < knobs_.treesBeforeSending)
        return false;
    // What keeps the wardens' part of all the spending within its share.
    const float share = std::min(knobs_.sendShare, 0.99f);
    float budget =
        std::min(board.sparthen, (share * (spentOnTrees_ + spentOnWardens_) - spentOnWardens_) / (1 - share));
    // Once the maze stands, what the upgrades leave goes to the attack.
    if (plan_.empty()) budget = std::max(budget, board.sparthen - knobs_.keepForBuilding);
    // Against the other side's trees, the life that one warden carries.
    const auto toughness = [&board](WardenCode code) {
        const EnnemyData& warden = WardenCard(code);
        float hurt = 0;
        int trees = 0;
        for (const BoardReading::Tree& tree : board.trees) {
            if (tree.owner == board.me) continue;
            const ItemData& card = TreeCard(*MemberNamed<TreeCode>(tree.code));
            if (card.passive || (card.melee && warden.flyingUnit)) continue;
            hurt += Coefficient(warden, card);
            ++trees;
        }
        return warden.creepLife / (trees ? hurt / trees : 1);
    };
    const auto hardiness = [&](WardenCode code) { return toughness(code) / WardenCard(code).creepCost; };
    std::optional<WardenCode> chosen;
    if (WardenCard(wardens_.back()).creepCost * kLargestBatch * kDearOnesFromBatchesOf <= budget) {
        // So rich that only the queue holds the attack back: the toughest alone, once its button is ready again.
        chosen = *std::ranges::max_element(wardens_, {}, toughness);
        if (!ReadyToSend(*chosen)) return false;
    } else {
        for (WardenCode warden : wardens_) {
            const float cost = WardenCard(warden).creepCost;
            if (cost > budget) break;
            if (!ReadyToSend(warden)) continue;
            const bool rich = cost * kDearOnesFromBatchesOf <= budget;
            if (!chosen || (rich && hardiness(warden) >= hardiness(*chosen))) chosen = warden;
        }
    }
    if (!chosen) return false;
    const float cost = WardenCard(*chosen).creepCost;
    const int count = std::min(kLargestBatch, static_cast<int>(budget / cost));
    Send(game_, *chosen, count);
    spentOnWardens_ += static_cast<float>(count) * cost;
    return true;
}
