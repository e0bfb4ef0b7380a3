/*
 * Plays whole battles through the lobby's controls and then looks for their effect in three
 * places: the events stored by the backend, the player's database and the objects of the scene.
 * PlayABattle drives one battle and returns the war counters as they stood at its end, so the
 * first test compares events and quest scores with what really happened and not with fixed totals.
 * The counters have to be read before the tap that leaves the battle, and the scores after the
 * return to the lobby, whose rows store them.
 */
#include <gmock/gmock.h>

#include "platform/game_services.h"
#include "profile/player_data.h"
#include "scenes/balance/quest_table.h"
#include "services/game_services.h"
#include "services/war_achievement.h"
#include "support/guide.h"
#include "support/scripted_player.h"
#include "support/service_records.h"
#include "support/sign_in.h"

// Battles against the computer, played from the lobby by the pointer: what each raises reaches the backend, and the
// quest that a victory completes waits across a relaunch for its reward.

namespace {

constexpr double kWaitForTheComputer = 35;
constexpr double kLongestBattle = 600;
// The tests assert that this seed wins with the default knobs, so a change in balance or in the
// scripted player's choices can call for another value.
constexpr std::uint64_t kWinningSeed = 7;
// Played with the winning seed too: the defeat then comes from building and sending nothing, not
// from other luck.
const ScriptedKnobs kIdle{.build = false, .send = false};

const std::string kProfile = VeteranWith(R"({"soulQty": 0, "Story": {"lvl4": true, "lvl5": true, "lvl6": true}})");

// What the player's side did in the battle, as its counters had it at the end.
struct Played {
    bool won = false;
    std::map<std::string, int> wardens;  // by analytics name
    int sent = 0;
    std::map<QuestName, int> trees;  // by the quest that each kind steps
};

// Copies the numbers out, so the result stays usable once the battle scene is gone. The warden
// names must match the event's warden_type text, since the test builds its search string from
// them.
Played Tally(const WarAchievement& war, bool won) {
    return {.won = won,
            .wardens = {{"spikeeps", war.spikeepsCount},
                        {"steelants", war.antCount},
                        {"spidone", war.spidone},
                        {"wosper", war.wosper}},
            .sent = war.totalSend,
            .trees = {{QuestName::arrowTreeLover, war.arrowTree},
                      {QuestName::saberTreeLover, war.saberTree},
                      {QuestName::canonTreeLover, war.canonTree},
                      {QuestName::manaTreeLover, war.manaTree}}};
}

// From the lobby into a half-ground battle against the computer, played to its end, and back to the closed result.
Played PlayABattle(Game& game, std::uint64_t seed, ScriptedKnobs knobs = {}) {
    game.Tap("BattleButton");
    EXPECT_TRUE(game.UntilControl("ModeHalf", 2));
    game.Tap("ModeHalf");
    EXPECT_TRUE(game.UntilScene("BattleHalf", kWaitForTheComputer));
    ScriptedPlayer player(game, seed, knobs);
    while (!player.Ended() && Board(game).time < kLongestBattle) player.Step();
    // The loop also stops at kLongestBattle, so this tells a battle that ended from one that ran
    // out of time.
    EXPECT_TRUE(player.Ended());
    // FindByType is given no game, so the right engine must be current before the lookup.
    game.engine.MakeCurrent();
    const Played played = Tally(*FindByType<WarAchievement>(), player.Won());
    // The two endings leave by different buttons; waiting for the wrong one would time out.
    const char* leave = played.won ? "Continue" : "BackToLobby";
    EXPECT_TRUE(game.UntilControl(leave, 10));
    game.Tap(leave);
    EXPECT_TRUE(game.UntilControl("CloseResultPanel", 5)) << "the lobby presents the battle";
    if (played.won) game.Tap("CollectStars");
    game.Run(3);
    game.Tap("CloseResultPanel");
    game.Frames(2);
    return played;
}

int Score(Driver& game, QuestName quest) {
    // A missing score reads as -1, which keeps it apart from a stored 0, the value expected after
    // a defeat.
    return game.Db(Text("achievement/", NameOf(quest), "/currentScore")).AsInt().value_or(-1);
}

TEST(QuestJourney, AVictoryAndADefeatReachTheBackendWithAllTheyRaise) {
    const SharedBackend backend;
    Game game({.profile = kProfile, .backend = &backend});
    ASSERT_EQ(SignIn(game), "Lobby");

    const Played victory = PlayABattle(game, kWinningSeed);
    ASSERT_TRUE(victory.won);
    ASSERT_GT(victory.sent, 0) << "the scripted player sends wardens";
    const StoredEvents afterVictory(backend);
    const std::pair<const char*, int> counted[] = {
        {"PlayerFidelity", 1}, {"ButtonBattleHalf", 1},      {"Victory", 1},
        {"VictoryVsBot", 1},   {"WardenSent", victory.sent}, {"Defeat", 0},
    };
    // The row with 0 matters as much as the others: it shows that a win does not also raise
    // Defeat.
    for (const auto& [name, count] : counted) EXPECT_EQ(afterVictory.Named(name), count) << name;
    for (const auto& [name, count] : victory.wardens) {
        // For spikeeps the text is WardenSent {"warden_type":"spikeeps"}. A kind that was not sent
        // is checked too, with a count of 0.
        const std::string event = Text(R"(WardenSent {"warden_type":")", name, R"("})");
        EXPECT_EQ(afterVictory.With(event), count) << name;
    }
    EXPECT_TRUE(Unlocked(game, PlatformAchievement::pollutionSurvivorAchievementId));
    game.engine.MakeCurrent();
    const auto scores = GamePlatform::LoadScores(Settings::Text("services", "victoriesLeaderboardId"));
    // The scores arrive while the game runs, so the result is read only once the request is done.
    ASSERT_TRUE(game.RunUntil([&] { return scores.Done(); }, 5));
    ASSERT_EQ(scores.Result().size(), 1u);
    EXPECT_EQ(scores.Result().front().value, 1) << "the player's victories";

    // The lobby's rows have stored the quests that the battle stepped.
    for (QuestName quest :
         {QuestName::firstVictory, QuestName::protector, QuestName::forestGuardian, QuestName::strongMotherTree})
        EXPECT_EQ(Score(game, quest), 1) << NameOf(quest);
    EXPECT_EQ(Score(game, QuestName::unleashTheSpikeeps), victory.wardens.at("spikeeps"));
    // These quests step once for each tree grown: with 3 arrow trees in the battle, arrowTreeLover
    // must read 3.
    for (const auto& [quest, grown] : victory.trees) EXPECT_EQ(Score(game, quest), grown) << NameOf(quest);

    const Played defeat = PlayABattle(game, kWinningSeed, kIdle);
    ASSERT_FALSE(defeat.won);
    const StoredEvents afterDefeat(backend);
    EXPECT_EQ(afterDefeat.Named("Defeat"), 1);
    EXPECT_EQ(afterDefeat.Named("DefeatVsBot"), 1);
    // The events add up over both battles, so a 1 here means that the defeat raised no second
    // Victory.
    EXPECT_EQ(afterDefeat.Named("Victory"), 1);
    EXPECT_EQ(Score(game, QuestName::strongMotherTree), 0) << "a defeat ends the run of victories";
    // Unlike strongMotherTree, this score survives the defeat: it is neither stepped nor reset.
    EXPECT_EQ(Score(game, QuestName::protector), 1);
}

TEST(QuestJourney, AQuestCompletedInOneRunIsClaimedAfterARelaunch) {
    const TemporaryFolder folder;
    {
        // The block ends the first game before the second opens the same folder, which is declared
        // outside so that it outlives both.
        Game game({.dataDir = folder.Path(), .profile = kProfile});
        ASSERT_EQ(SignIn(game), "Lobby");
        ASSERT_TRUE(PlayABattle(game, kWinningSeed).won);
        game.engine.MakeCurrent();
        EXPECT_TRUE(FindByName("QuestsRedDot")) << "its reward waits";
    }

    // No profile is given this time: the finished quest has to come from what the first run left
    // in the folder.
    Game game({.dataDir = folder.Path()});
    ASSERT_EQ(SignIn(game), "Lobby");
    game.engine.MakeCurrent();
    EXPECT_TRUE(FindByName("QuestsRedDot"));
    const int souls = PlayerDATA::playerData->soulQty;
    int reward = 0;
    // A quest may list several rewards, and just the soul entries count here: 50 souls, 2 seeds
    // and 20 souls would make 70.
    for (const RewardTypeList& entry : QuestTable::Get().quests.at(static_cast<int>(QuestName::firstVictory)).reward)
        if (entry.itemReward == RewardTypeList::ItemReward::soulQty) reward += entry.rewardQty;
    game.Tap("OpenQuests");
    ASSERT_TRUE(game.UntilText("UNLOCKED!", 1));
    game.Tap("ClaimfirstVictory");
    ASSERT_TRUE(game.UntilControl("OpenChest", 1));
    EmptyTheChest(game, "QuestChestfirstVictoryContinue");
    game.engine.MakeCurrent();
    // Memory and database are compared separately, as a claim could change one and miss the other.
    EXPECT_EQ(PlayerDATA::playerData->soulQty, souls + reward);
    EXPECT_EQ(game.Db("soulQty").AsInt(), souls + reward);
    EXPECT_EQ(game.Db("achievement/firstVictory/rewardGiven").AsBool(), true);
    EXPECT_TRUE(game.Screen().Shows("FINISHED"));
    game.engine.MakeCurrent();
    EXPECT_FALSE(FindByName("QuestsRedDot"));
}

TEST(QuestJourney, ABattleGivenUpEndsTheRunOfVictoriesAsALostOneDoes) {
    // The run starts at 2, so the 0 at the end can only be a reset and not a score that was never
    // stepped.
    Game game({.profile = VeteranWith(R"({"Story": {"lvl4": true, "lvl5": true, "lvl6": true},
                                         "achievement": {"strongMotherTree": {"currentScore": 2, "rewardGiven": false}}})")});
    ASSERT_EQ(SignIn(game), "Lobby");
    ASSERT_EQ(Score(game, QuestName::strongMotherTree), 2);
    game.Tap("BattleButton");
    ASSERT_TRUE(game.UntilControl("ModeHalf", 2));
    game.Tap("ModeHalf");
    ASSERT_TRUE(game.UntilControl("GiveUp", kWaitForTheComputer + 10));
    game.Tap("GiveUp");
    ASSERT_TRUE(game.UntilControl("ConfirmGiveUp", 3));
    game.Tap("ConfirmGiveUp");
    ASSERT_TRUE(game.UntilScene("Lobby", 15));
    // Gives the lobby time to store the quest's new score before it is read.
    game.Run(1);
    EXPECT_EQ(Score(game, QuestName::strongMotherTree), 0);
}

}  // namespace
