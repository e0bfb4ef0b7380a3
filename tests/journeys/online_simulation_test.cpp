#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <set>

#include "battle/wardens/spawn_master.h"
#include "support/scripted_player.h"
#include "support/seeds.h"
#include "support/sign_in.h"

// Whole online battles of two scripted players on one built-in backend, over many seeds: each mode, each link slowed
// by up to 200 ms, and one link, the master's or the other's, cut for a while. Whenever the traffic has settled the
// two boards must agree, and every battle must end with one winner.

namespace {

constexpr double kLongestBattle = 720;
constexpr double kSettle = 0.6;  // more than a message's way there and back at the longest delay
constexpr double kCheckEvery = 10;
constexpr double kStepSeconds = 0.25;

// A veteran's decks, which differ from player to player: the starter cards with the two other trees and two of the
// other wardens, grown in the nest.
std::string Decks(std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::vector<std::string> trees{"saberTree", "manaTree"},
        wardens{"wospper", "ironcroc", "firebat", "jadetiger", "hipporock"};
    std::ranges::shuffle(wardens, random);
    std::string deck = R"("Deck": {"defendingTreeDeck": {"arrowTree": true, "canonTree": true)";
    for (const std::string& tree : trees) deck += ", \"" + tree + "\": true";
    deck += R"(}, "wardenDeck": {"spikeep": true, "steelant": true, "spidone": true)";
    for (int pick = 0; pick < 2; ++pick) deck += ", \"" + wardens[pick] + "\": true";
    return deck + "}}";
}

GameOptions Player(const SharedBackend& backend, const std::string& name, std::uint64_t seed) {
    return {.name = name,
            .profile = VeteranWith(R"({"Story": {"lvl4": true, "lvl5": true, "lvl6": true}, )" + Decks(seed) + "}"),
            .seed = seed,
            .backend = &backend};
}

std::string ScenePlayed(Driver& game) {
    game.engine.MakeCurrent();
    return Scenes::Active().name;
}

struct Mode {
    const char* button;
    const char* scene;
};
constexpr Mode kModes[] = {{"ModeHalf", "BattleHalf"}, {"ModeFull", "BattleFull"}, {"ModeFullDef", "BattleFullDef"}};

// What must be the same on both boards once nothing is on its way.
struct Settled {
    std::vector<BoardReading::Tree> trees;
    std::vector<BoardReading::Base> bases;
    std::map<int, float> health;  // of each warden, by id

    explicit Settled(const BoardReading& board) : trees(board.trees), bases(board.bases) {
        for (const BoardReading::Warden& warden : board.wardens) health[warden.id] = warden.health;
    }
    bool operator==(const Settled&) const = default;
};

// What one board holds and the other does not.
std::string Difference(const Settled& mine, const Settled& theirs) {
    std::string text;
    for (const auto& tree : mine.trees) {
        if (std::ranges::find(theirs.trees, tree) == theirs.trees.end())
            text += Text(" tree ", tree.owner, ' ', tree.code, '@', tree.column, ',', tree.row, " L", tree.level);
    }
    for (const auto& base : mine.bases) {
        if (std::ranges::find(theirs.bases, base) == theirs.bases.end())
            text += Text(" base ", base.owner, ':', base.lives);
    }
    for (const auto& [id, health] : mine.health) {
        const auto other = theirs.health.find(id);
        if (other == theirs.health.end()) {
            text += Text(" warden ", id);
        } else if (other->second != health) {
            text += Text(" warden ", id, " at ", health);
        }
    }
    return text;
}

struct Outcome {
    bool ended = false;
    bool oneWinner = false;
    int checks = 0;
    int disagreements = 0;
    double seconds = 0;
};

class OnlineBattle {
public:
    explicit OnlineBattle(std::uint64_t seed)
        : random_(seed), ash_(Player(backend_, "Ash", seed * 2)), birch_(Player(backend_, "Birch", seed * 2 + 1)) {}

    Outcome Play() {
        Outcome outcome;
        const Mode& mode = kModes[random_() % std::size(kModes)];
        if (SignIn(ash_) != "Lobby" || SignIn(birch_) != "Lobby") throw DriverError("the players are not in the lobby");
        ash_.NetDelay(Uniform(0, 0.2));
        birch_.NetDelay(Uniform(0, 0.2));
        Choose(ash_, mode);
        // The second looks once the first has a room to be found in.
        if (!RunTogetherUntil(
                {&ash_, &birch_}, [&] { return ash_.Screen().Shows("1/2"); }, 10))
            throw DriverError("the first player has no room");
        Choose(birch_, mode);
        if (!RunTogetherUntil(
                {&ash_, &birch_}, [&] { return ScenePlayed(ash_) == mode.scene && ScenePlayed(birch_) == mode.scene; },
                40))
            throw DriverError("the players do not meet");
        // Two players of different hands and minds, as two people are.
        const auto knobs = [&] { return ScriptedKnobs{.sendShare = static_cast<float>(Uniform(0.2, 0.5))}; };
        ScriptedPlayer ash(ash_, random_(), knobs()), birch(birch_, random_(), knobs());
        struct Pace {
            ScriptedPlayer* player;
            double seconds;
            double untilMove = 0;
        };
        Pace paces[] = {{&ash, Uniform(0.25, 1.5)}, {&birch, Uniform(0.25, 1.5)}};
        Driver& cut = random_() % 2 == 0 ? static_cast<Driver&>(ash_) : birch_;
        const double cutAt = Uniform(30, 120), cutFor = Uniform(2, 12);
        double nextCheck = kCheckEvery;
        bool down = false;
        while (!(ash.Ended() && birch.Ended()) && Time(ash_) < kLongestBattle) {
            // Both games run side by side, each player deciding at its own pace; one whose battle has ended still
            // runs, as the other's may yet wait for its word.
            for (Pace& pace : paces) {
                if ((pace.untilMove -= kStepSeconds) > 0) continue;
                pace.untilMove = pace.seconds * Uniform(1, 1.5);
                pace.player->Decide();
            }
            RunTogether({&ash_, &birch_}, kStepSeconds);
            ash.NoteTheEnd();
            birch.NoteTheEnd();
            const double now = Time(ash_);
            if (!down && now >= cutAt && now < cutAt + cutFor) {
                cut.NetDown();
                down = true;
            } else if (down && now >= cutAt + cutFor) {
                cut.NetUp();
                down = false;
                nextCheck = std::max(nextCheck, now + 8);
            }
            if (!down && now >= nextCheck && !ash.Ended() && !birch.Ended()) {
                nextCheck = now + kCheckEvery;
                ++outcome.checks;
                if (!Agree()) ++outcome.disagreements;
            }
        }
        RunTogether({&ash_, &birch_}, 2);
        outcome.ended = ash.Ended() && birch.Ended();
        outcome.oneWinner = outcome.ended && ash.Won() != birch.Won();
        outcome.seconds = std::max(ash.Seconds(), birch.Seconds());
        std::cout << mode.scene << ", delays and a cut of " << static_cast<int>(cutFor) << " s at "
                  << static_cast<int>(cutAt) << " s: " << (outcome.ended ? "" : "not ") << "ended at "
                  << static_cast<int>(outcome.seconds) << " s"
                  << (outcome.oneWinner ? (ash.Won() ? ", Ash won" : ", Birch won") : "") << ", "
                  << outcome.disagreements << " of " << outcome.checks << " checks disagreed\n";
        return outcome;
    }

private:
    double Uniform(double low, double high) { return std::uniform_real_distribution<>(low, high)(random_); }

    static double Time(Driver& game) { return Board(game).time; }

    static void Choose(Driver& game, const Mode& mode) {
        game.Tap("BattleButton");
        if (!game.UntilControl(mode.button, 2)) throw DriverError("no mode choice");
        game.Tap(mode.button);
    }

    // What stayed the same on both boards over a while, in which every message has arrived, is the same on both.
    // Shots, arrivals and releases go on meanwhile, so a warden or a base that changed on either board is looked at
    // again the next time; one that one board holds steady and the other never had is a difference.
    bool Agree() {
        const Settled ashBefore(Board(ash_)), birchBefore(Board(birch_));
        RunTogether({&ash_, &birch_}, kSettle);
        Settled ash(Board(ash_)), birch(Board(birch_));
        const Moving moving =
            Changed(ash, ashBefore).And(Changed(birch, birchBefore)).And(Queued(ash_)).And(Queued(birch_));
        moving.LeaveOut(ash);
        moving.LeaveOut(birch);
        if (ash == birch) return true;
        std::cout << "  at " << static_cast<int>(Time(ash_)) << " s only Ash's board has" << Difference(ash, birch)
                  << "; only Birch's" << Difference(birch, ash) << '\n';
        return false;
    }

    // The wardens, by id, and the bases, by owner, that changed over the while.
    struct Moving {
        std::set<int> wardens;
        std::set<int> bases;

        Moving And(const Moving& other) const {
            Moving both = *this;
            both.wardens.insert(other.wardens.begin(), other.wardens.end());
            both.bases.insert(other.bases.begin(), other.bases.end());
            return both;
        }
        void LeaveOut(Settled& board) const {
            std::erase_if(board.health, [&](const auto& warden) { return wardens.contains(warden.first); });
            std::erase_if(board.bases, [&](const BoardReading::Base& base) { return bases.contains(base.owner); });
        }
    };

    // A warden that one board has let out and the other still holds in its queue: each queue lets one out every so
    // often from when it heard of the batch, so the two may be a warden or two apart.
    static Moving Queued(Driver& game) {
        game.engine.MakeCurrent();
        Moving queued;
        const SpawnMaster& queues = *FindByType<SpawnMaster>();
        for (const SendQueue* queue : {&queues.wardenQueue, &queues.opponentWardenPrep}) {
            for (const WardenPrep& warden : queue->waiting) queued.wardens.insert(warden.wardenUniqueID);
        }
        return queued;
    }

    // Trees change only by a player's hand, and are always compared.
    static Moving Changed(const Settled& now, const Settled& before) {
        Moving changed;
        for (const auto& [id, health] : now.health) {
            if (const auto then = before.health.find(id); then == before.health.end() || then->second != health)
                changed.wardens.insert(id);
        }
        for (const auto& [id, health] : before.health) {
            if (!now.health.contains(id)) changed.wardens.insert(id);
        }
        for (const auto& base : now.bases) {
            if (std::ranges::find(before.bases, base) == before.bases.end()) changed.bases.insert(base.owner);
        }
        for (const auto& base : before.bases) {
            if (std::ranges::find(now.bases, base) == now.bases.end()) changed.bases.insert(base.owner);
        }
        return changed;
    }

    std::mt19937_64 random_;
    SharedBackend backend_;
    Game ash_;
    Game birch_;
};

TEST(OnlineSimulation, BothBoardsAgreeAndEachBattleHasOneWinner) {
    const SeedRange seeds = AskedSeeds("VERDANQUILL_ONLINE_", 3, 1);
    int ended = 0, winners = 0, checks = 0, disagreements = 0;
    for (int seed = seeds.first; seed < seeds.end(); ++seed) {
        SCOPED_TRACE(Text("seed ", seed));
        const Outcome outcome = OnlineBattle(seed).Play();
        ended += outcome.ended;
        winners += outcome.oneWinner;
        checks += outcome.checks;
        disagreements += outcome.disagreements;
        EXPECT_TRUE(outcome.ended);
        EXPECT_TRUE(!outcome.ended || outcome.oneWinner);
        EXPECT_EQ(outcome.disagreements, 0);
    }
    std::cout << seeds.count << " battles: " << ended << " ended, " << winners << " with one winner, " << disagreements
              << " of " << checks << " checks disagreed\n";
}

}  // namespace
