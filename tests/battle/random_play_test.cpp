#include <gmock/gmock.h>

#include <map>
#include <random>
#include <set>

#include "battle/base/zivozud_life.h"
#include "battle/grid/path_shower.h"
#include "battle/layers.h"
#include "battle/panels/canvas_world.h"
#include "battle/player_info.h"
#include "battle/sparthen.h"
#include "battle/time_elapsed.h"
#include "battle/wardens/spawn_master.h"
#include "platform/graphics/camera.h"
#include "platform/pathfinding.h"
#include "scenes/balance/card_set.h"
#include "support/battle.h"

// A long run of random moves of the player's and of the opponent's wardens, after each of which the wardens' way to
// the base is open, no warden is stuck and every sparthen that came or went is accounted for.

namespace {

constexpr float kReach = 0.15f;  // how near the base a way must end
// A warden that stands still is stranded; one that turns back as the trees change about it is not.
constexpr float kMoveAway = 0.05f;   // how far a warden must have gone
constexpr float kStuckSeconds = 2;   // in that time
constexpr float kLongestLife = 300;  // seconds from its release to its arrival or death
constexpr float kPenny = 1e-3f;

constexpr TreeCode kTrees[] = {TreeCode::arrowTree, TreeCode::saberTree, TreeCode::canonTree, TreeCode::manaTree,
                               TreeCode::purifying};
constexpr WardenCode kWalkers[] = {WardenCode::spikeep,  WardenCode::steelant,  WardenCode::spidone,
                                   WardenCode::ironcroc, WardenCode::jadetiger, WardenCode::hipporock};
constexpr WardenCode kFliers[] = {WardenCode::wospper, WardenCode::firebat};
// The player's deck.
constexpr WardenCode kSent[] = {WardenCode::spikeep, WardenCode::steelant, WardenCode::spidone, WardenCode::wospper};

const ItemData& TreeNamed(const std::string& code) {
    for (const auto& [tree, card] : CardSet::Get().trees) {
        if (NameOf(tree) == code) return card;
    }
    throw std::invalid_argument(code);
}

// Looks at the wardens' way on every frame, so that a way cut for a moment only is seen too.
class WayWatch : public Component {
public:
    std::optional<float> cutAt;  // the battle's time when it was first found cut

private:
    void LateUpdate() override {
        if (cutAt) return;
        const PlayerInfo& battle = *PlayerInfo::playerInfo;
        const Vec2 base = battle.myZivozudLife->gameObject().Position();
        const Path way = Pathfinding::Graph(Graph::kMine).FindPath(battle.myOpponentWardenStart->Position(), base);
        if (Distance(way.points.back(), base) > kReach) cutAt = FindByType<TimeElapsed>()->timer;
    }
};

using WardenKey = std::pair<int, int>;  // owner and id

WardenKey KeyOf(const BoardReading::Warden& warden) {
    return {warden.owner, warden.id};
}

using TreeKey = std::tuple<std::string, int, int>;  // code, column, row

TreeKey KeyOf(const BoardReading::Tree& tree) {
    return {tree.code, tree.column, tree.row};
}

// Where a warden was last seen to have got somewhere.
struct Progress {
    Vec2 anchor;
    float since;
    float released;
    float lastDistance;  // to its base; fliers only ever come nearer
};

enum class Move { build, flick, wander, dropOff, cancel, upgrade, remove, send, tapGround, walker, flier, pause };

constexpr const char* kNames[] = {"build",  "flick", "wander",         "drop off", "cancel", "upgrade",
                                  "remove", "send",  "tap the ground", "walker",   "flier",  "pause"};

struct Weighted {
    Move move;
    int weight;
};

constexpr Weighted kMoves[] = {
    {Move::build, 22},    {Move::flick, 6},   {Move::wander, 8}, {Move::dropOff, 5},
    {Move::cancel, 4},    {Move::upgrade, 8}, {Move::remove, 6}, {Move::send, 5},
    {Move::tapGround, 4}, {Move::walker, 12}, {Move::flier, 4},  {Move::pause, 13},
};

class RandomPlay {
public:
    RandomPlay(unsigned seed, const BattleSetup& setup)
        : game_({.setup = setup,
                 .add = [](BattleScene& battle) { battle.mine.root->Add<WayWatch>(); },
                 .wardens = {std::begin(kSent), std::end(kSent)}}),
          random_(seed) {
        game_.engine.MakeCurrent();
        const PlayerInfo& battle = *PlayerInfo::playerInfo;
        const Affine toGround = battle.myGroundParent->ToWorld().Inverse();
        entry_ = battle.myOpponentWardenStart->Position();
        base_ = battle.myZivozudLife->gameObject().Position();
        baseOnGround_ = toGround * base_;
        columns_ = game_.scene.mine.grid->xNumbNode;
        rows_ = game_.scene.mine.grid->yNumbNode;
        gridHalf_ = Vec2(columns_, rows_) * game_.scene.mine.grid->nodeSize / 2;
        cooldown_ = FindByType<Sparthen>()->cooldown;
        for (int row = 1; row < rows_ - 2; row += 4) walls_.push_back(row + Uniform(0, 1));
        board_ = Board(game_);
        startTime_ = board_.time;
    }

    void Play(int moves) {
        for (int done = 0; done < moves && !testing::Test::HasFailure(); ++done) {
            const Move move = Pick();
            SCOPED_TRACE(testing::Message() << "move " << done << ", " << kNames[static_cast<int>(move)]);
            try {
                Do(move);
            } catch (const DriverError& error) {
                ADD_FAILURE() << error.what();
            }
            Check(move);
        }
        const float seconds = board_.time - startTime_;
        const int expectedIncomes = static_cast<int>(seconds / (cooldown_ + 1.f / Driver::kFramesPerSecond));
        game_.engine.MakeCurrent();
        EXPECT_EQ(ownSeen_ + std::ssize(FindByType<SpawnMaster>()->wardenQueue.waiting), queued_)
            << "the wardens paid for are not those that left";
        EXPECT_NEAR(incomes_, expectedIncomes, 1) << "over " << seconds << " s";
    }

    int TreesBuilt() const { return built_; }
    int Refusals() const { return refusals_; }
    int WardensSeen() const { return wardensSeen_; }

private:
    Move Pick() {
        int total = 0;
        for (const Weighted& entry : kMoves) total += entry.weight;
        int roll = Uniform(0, total - 1);
        for (const Weighted& entry : kMoves) {
            if ((roll -= entry.weight) < 0) return entry.move;
        }
        return Move::pause;
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    template <class T, std::size_t N>
    T OneOf(const T (&items)[N]) {
        return items[Uniform(0, N - 1)];
    }

    // Most trees go into a few rows, where they wall the way in, and the last gap of a wall is what the probe must keep
    // open.
    Cell SomeCell() {
        const int wall = walls_[Uniform(0, std::ssize(walls_) - 1)];
        if (Chance(0.5)) {
            std::vector<int> gaps;
            for (int column = 0; column <= columns_ - 2; column += 2) {
                const auto taken = [&](const BoardReading::Tree& tree) {
                    return std::abs(tree.row - wall) < 2 && std::abs(tree.column - column) < 2;
                };
                if (std::ranges::none_of(board_.trees, taken)) gaps.push_back(column);
            }
            if (!gaps.empty()) return {gaps[Uniform(0, std::ssize(gaps) - 1)], wall};
        }
        if (Chance(0.5)) return {2 * Uniform(0, (columns_ - 2) / 2), 2 * Uniform(0, (rows_ - 2) / 2)};
        return {Uniform(0, columns_ - 2), Uniform(0, rows_ - 2)};
    }

    std::optional<Cell> SomeTree(bool upgradable = false) {
        std::vector<Cell> mine;
        for (const auto& tree : board_.trees) {
            const ItemData& card = TreeNamed(tree.code);
            if (upgradable && (card.passive || tree.level + 1 >= std::ssize(card.towerLvlData))) continue;
            if (tree.owner == board_.me) mine.push_back({tree.column, tree.row});
        }
        if (mine.empty()) return std::nullopt;
        return mine[Uniform(0, static_cast<int>(mine.size()) - 1)];
    }

    Vec2 OnScreen(Vec2 point) {
        game_.engine.MakeCurrent();
        const Rect view = Screen::Viewport();
        return {std::clamp(point.x, view.min.x + 1, view.max.x - 1),
                std::clamp(point.y, view.min.y + 1, view.max.y - 1)};
    }

    // As a player would, away from the panel that a tap on a tree may have left open.
    void ClosePanel() {
        game_.engine.MakeCurrent();
        const CanvasWorld& panel = *PlayerInfo::Ui("CanvasWorldTower").Get<CanvasWorld>();
        if (!panel.CanvasIsActivate) return;
        const Vec2 at = Screen::FromWorld() * panel.gameObject().Position();
        game_.Tap({at.x, at.y + (at.y < Screen::Viewport().Centre().y ? 300.f : -300.f)});
        game_.engine.MakeCurrent();
        EXPECT_FALSE(panel.CanvasIsActivate) << "a tap beside the tree panel left it open";
    }

    // The draws one after the other, so that a seed plays the same whatever the compiler.
    void HoldSomeTree() {
        const TreeCode tree = OneOf(kTrees);
        HoldTreeOver(game_, tree, SomeCell());
    }

    void Do(Move move) {
        switch (move) {
            case Move::build: {
                const std::size_t trees = board_.trees.size();
                HoldSomeTree();
                game_.engine.MakeCurrent();
                refusals_ += FindByType<PathShower>()->pathIsBlocking;
                game_.Release();
                game_.Frames();
                built_ += Board(game_).trees.size() > trees;
                break;
            }
            case Move::flick: {
                // Let go as soon as the tree is over its cell, before any answer for that place has come.
                const TreeCode tree = OneOf(kTrees);
                const Cell cell = SomeCell();
                TurnBarTo(game_, NameOf(tree));
                const Vec2 card = game_.PointOf(NameOf(tree));
                game_.Press(card);
                // Straight from the card to the cell, where the tree appears under the pointer, or by way of a point
                // just above the card, after which the placer holds it at its offset from the pointer.
                game_.engine.MakeCurrent();
                if (Chance(0.5)) {
                    game_.Move((TreePoint(cell.column, cell.row) + TreePoint(cell.column + 1, cell.row + 1)) / 2);
                } else {
                    game_.Move(Screen::FromWorld() * (Screen::ToWorld(card) + Vec2{0, 1.5f}));
                    game_.Move(AimPoint(cell.column, cell.row));
                }
                game_.Release();
                game_.Frames();
                break;
            }
            case Move::wander:
                HoldSomeTree();
                for (int step = Uniform(1, 3); step > 0; --step) {
                    const Cell cell = SomeCell();
                    game_.Move(AimPoint(cell.column, cell.row));
                    game_.Frames(Uniform(1, 3));
                }
                game_.Release();
                game_.Frames();
                break;
            case Move::dropOff: {
                // Beyond the grid: aside, or up the lane toward the other side.
                HoldSomeTree();
                const Cell beyond = Chance(0.5) ? Cell{Uniform(0, 1) ? -4 : columns_ + 2, Uniform(0, rows_)}
                                                : Cell{Uniform(0, columns_), rows_ + Uniform(1, 8)};
                game_.Move(OnScreen(AimPoint(beyond.column, beyond.row)));
                game_.Frames(Uniform(1, 3));
                game_.Release();
                game_.Frames();
                break;
            }
            case Move::cancel: {
                // Brought back down onto the card bar.
                const TreeCode tree = OneOf(kTrees);
                HoldTreeOver(game_, tree, SomeCell());
                game_.Move(game_.PointOf(NameOf(tree)));
                game_.Frames();
                game_.Release();
                game_.Frames();
                break;
            }
            case Move::upgrade:
                if (const auto tree = SomeTree(true)) {
                    ClosePanel();
                    Upgrade(game_, *tree);
                }
                break;
            case Move::remove:
                if (const auto tree = SomeTree()) {
                    ClosePanel();
                    Remove(game_, *tree);
                }
                break;
            case Move::send:
                sent_ = {OneOf(kSent), Uniform(1, 10)};
                Send(game_, sent_.warden, sent_.count);
                break;
            case Move::tapGround: {
                const Cell cell = SomeCell();
                game_.Tap(AimPoint(cell.column, cell.row));
                break;
            }
            case Move::walker:
            case Move::flier: {
                const WardenCode warden = move == Move::walker ? OneOf(kWalkers) : OneOf(kFliers);
                // Mostly at the entry; now and then one already on its way, wherever that is.
                std::optional<Vec2> at;
                if (Chance(0.25)) {
                    at = Vec2{std::uniform_real_distribution(-gridHalf_.x, gridHalf_.x)(random_),
                              std::uniform_real_distribution(-gridHalf_.y, gridHalf_.y)(random_)};
                }
                ReleaseOpposing(game_, warden, 0, at);
                game_.Frames();
                break;
            }
            case Move::pause: game_.Run(std::uniform_real_distribution(0.05, 2.0)(random_)); break;
        }
    }

    void Check(Move move) {
        game_.engine.MakeCurrent();
        const BoardReading now = Board(game_);
        CheckTheWay();
        CheckTheWardens(now);
        CheckTheWallet(move, now);
        board_ = now;
    }

    // The way of the wardens that come from the entry, on the graph that they walk, reaches the base; and that graph
    // knows of every grown tree.
    void CheckTheWay() {
        GridGraph& graph = Pathfinding::Graph(Graph::kMine);
        const Path walked = graph.FindPath(entry_, base_);
        ASSERT_LE(Distance(walked.points.back(), base_), kReach) << "the way to the base is cut";
        const auto cutAt = FindByType<WayWatch>()->cutAt;
        ASSERT_FALSE(cutAt) << "the way to the base was cut for a moment at " << *cutAt << " s";
        graph.Scan();
        const Path known = graph.FindPath(entry_, base_);
        EXPECT_EQ(walked.points, known.points) << "the wardens' graph missed a change of the trees";
    }

    void CheckTheWardens(const BoardReading& now) {
        std::map<WardenKey, Progress> alive;
        for (const BoardReading::Warden& warden : now.wardens) {
            const bool flies = warden.code == NameOf(WardenCode::wospper) || warden.code == NameOf(WardenCode::firebat);
            const float distance = Distance(warden.pos, baseOnGround_);
            const auto seen = progress_.find(KeyOf(warden));
            if (seen == progress_.end()) {
                alive[KeyOf(warden)] = {warden.pos, now.time, now.time, distance};
                ++wardensSeen_;
                ownSeen_ += warden.owner == now.me;
                continue;
            }
            Progress progress = seen->second;
            SCOPED_TRACE(testing::Message() << warden.code << ' ' << warden.id << " of side " << warden.owner << " at "
                                            << warden.pos.x << ',' << warden.pos.y);
            EXPECT_LT(now.time - progress.released, kLongestLife) << "it never arrives";
            if (flies && now.time > board_.time) {
                EXPECT_LT(distance, progress.lastDistance) << "a flier turned away from the base";
            }
            if (Distance(warden.pos, progress.anchor) > kMoveAway) {
                progress.anchor = warden.pos;
                progress.since = now.time;
            }
            EXPECT_LT(now.time - progress.since, kStuckSeconds) << "it is stuck";
            progress.lastDistance = distance;
            alive[KeyOf(warden)] = progress;
        }
        progress_ = std::move(alive);
    }

    // Everything that moved the balance in this move: the trees' prices and refunds, the wardens sent, the bounties
    // and at most one income.
    void CheckTheWallet(Move move, const BoardReading& now) {
        const Sparthen& wallet = *FindByType<Sparthen>();
        ASSERT_GE(now.sparthen, 0) << "the wallet went below nothing";

        std::map<TreeKey, int> before, after;
        for (const auto& tree : board_.trees) {
            if (tree.owner == board_.me) before[KeyOf(tree)] = tree.level;
        }
        for (const auto& tree : now.trees) {
            if (tree.owner == now.me) after[KeyOf(tree)] = tree.level;
        }
        float known = 0;
        std::vector<float> maybe;  // amounts that may or may not have come
        for (const auto& [key, level] : after) {
            const ItemData& card = TreeNamed(std::get<0>(key));
            const auto old = before.find(key);
            const int from = old == before.end() ? -1 : old->second;
            EXPECT_LE(level - from, 1) << "one move raised a tree by more than one level";
            for (int paid = from + 1; paid <= level; ++paid) known -= static_cast<float>(card.towerLvlData[paid].Cost);
        }
        for (const auto& [key, level] : before) {
            if (after.contains(key)) continue;
            // The trash gives nothing back, and any tap may meet it; a tree that cut the way is refunded.
            const float refund = static_cast<float>(TreeNamed(std::get<0>(key)).towerLvlData[0].Cost);
            const bool tapped = move == Move::remove || move == Move::upgrade || move == Move::tapGround;
            tapped ? maybe.push_back(refund) : void(known += refund);
        }

        const int spent = wallet.totalSpentSparthensForCreeps - spentOnWardens_;
        const int raised = wallet.totalIncomeSparthensForCreeps - incomeRise_;
        if (move == Move::send) {
            // As many as were asked for and can be paid, or more when an income came while the button cooled down.
            const EnnemyData& card = CardSet::Get().wardens.at(sent_.warden);
            const int cost = static_cast<int>(card.creepCost);
            const int affordable = std::min(sent_.count, static_cast<int>(board_.sparthen) / cost);
            EXPECT_EQ(spent % cost, 0);
            EXPECT_GE(spent / cost, affordable) << "fewer wardens were paid for than asked for";
            EXPECT_LE(spent / cost, sent_.count) << "more wardens were paid for than asked for";
            EXPECT_EQ(raised, spent / cost * static_cast<int>(card.income));
            queued_ += spent / cost;
        } else {
            EXPECT_EQ(spent, 0) << "wardens were paid for without a send";
        }
        known -= static_cast<float>(spent);

        std::set<WardenKey> stillThere;
        for (const auto& warden : now.wardens) stillThere.insert(KeyOf(warden));
        int gone = 0;
        for (const auto& warden : board_.wardens) {
            if (warden.owner != board_.me && !stillThere.contains(KeyOf(warden))) ++gone;
        }
        const auto livesOf = [](const BoardReading& board) {
            return std::ranges::find(board.bases, board.me, &BoardReading::Base::owner)->lives;
        };
        const int arrived = livesOf(board_) - livesOf(now);
        ASSERT_GE(gone, arrived) << "lives were lost to wardens that did not arrive";
        known += static_cast<float>(gone - arrived);

        const float incomeBefore = wallet.startSparthen + static_cast<float>(incomeRise_);
        const float incomeAfter = wallet.startSparthen + static_cast<float>(wallet.totalIncomeSparthensForCreeps);
        const float change = now.sparthen - board_.sparthen;
        bool explained = false;
        for (float income : {0.f, incomeBefore, incomeAfter}) {
            for (unsigned taken = 0; taken < (1u << maybe.size()) && !explained; ++taken) {
                float sum = known + income;
                for (std::size_t each = 0; each < maybe.size(); ++each) {
                    if (taken & (1u << each)) sum += maybe[each];
                }
                if (std::abs(sum - change) < kPenny) {
                    explained = true;
                    incomes_ += income != 0;
                }
            }
            if (explained) break;
        }
        EXPECT_TRUE(explained) << "the balance went from " << board_.sparthen << " to " << now.sparthen
                               << ", though the trees, the wardens and the bounties account for " << known
                               << " and an income would be " << incomeBefore << " or " << incomeAfter << "; raised "
                               << raised;
        spentOnWardens_ = wallet.totalSpentSparthensForCreeps;
        incomeRise_ = wallet.totalIncomeSparthensForCreeps;
    }

    Battle game_;
    std::mt19937 random_;
    Vec2 entry_, base_, baseOnGround_, gridHalf_;
    int columns_ = 0, rows_ = 0, cooldown_ = 0;
    std::vector<int> walls_;
    BoardReading board_;
    float startTime_ = 0;
    std::map<WardenKey, Progress> progress_;
    struct {
        WardenCode warden;
        int count;
    } sent_{};
    int refusals_ = 0;              // trees held over a place that would cut the way
    int queued_ = 0, ownSeen_ = 0;  // of the own wardens
    int spentOnWardens_ = 0, incomeRise_ = 0, incomes_ = 0, built_ = 0, wardensSeen_ = 0;
};

}  // namespace

TEST(RandomPlay, TheWayStaysOpenNoWardenIsStuckAndEverySparthenIsAccountedFor) {
    struct Case {
        unsigned seed;
        BattleSetup setup;
    };
    const Case cases[] = {
        {11, {.lives = 100000, .opponentLives = 100000, .startSparthen = 150, .incomeSeconds = 15}},
        {23,
         {.groundType = GroundType::half,
          .lives = 100000,
          .opponentLives = 100000,
          .startSparthen = 60,
          .incomeSeconds = 20}},
        {37, {.ownerId = 2, .lives = 100000, .opponentLives = 100000, .startSparthen = 30, .incomeSeconds = 15}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << each.seed);
        RandomPlay play(each.seed, each.setup);
        play.Play(1600);
        if (HasFailure()) return;
        EXPECT_GT(play.TreesBuilt(), 30);
        EXPECT_GT(play.Refusals(), 0) << "no tree ever came near to cutting the way";
        EXPECT_GT(play.WardensSeen(), 0);
    }
}
