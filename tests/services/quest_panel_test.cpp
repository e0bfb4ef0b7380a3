/*
 * Starts the lobby with chosen quest nodes in the database and compares the places where a quest's
 * state shows: the text on its claim button, its score and reward flag in the database, and a
 * preference under its name that marks a reward still to be taken. Progress comes in through
 * GameServices; rewards are taken through the panel and its chest, as a player would. Launch or
 * game.emplace has to run before the helpers, because the game does not exist until then.
 */
#include <gmock/gmock.h>

#include "platform/preferences.h"
#include "platform/ui.h"
#include "profile/player_data.h"
#include "services/game_services.h"
#include "services/quests/achievement_listener.h"
#include "support/service_records.h"
#include "support/sign_in.h"

namespace {

// Where the mouse wheel is turned to scroll the quest list, and how many turns Claim makes at
// most.
constexpr Vec2 kOverTheList{270, 500};
constexpr int kListTurns = 40;

// Gives one member without outer braces, such as "firstVictory": {"currentScore": 1,
// "rewardGiven": false}, so that Launch can join several with commas.
std::string Stored(QuestName quest, int score, bool rewardGiven) {
    return Text(R"(")", NameOf(quest), R"(": {"currentScore": )", score, R"(, "rewardGiven": )",
                rewardGiven ? "true" : "false", "}");
}

// A player in the lobby of a device that has never run the game, whose quests the database holds already.
class QuestPanel : public testing::Test {
protected:
    // The player starts with 0 souls, so the souls held later are the sum of the rewards paid.
    void Launch(const std::vector<std::string>& quests) {
        std::string node;
        for (const std::string& quest : quests) node += (node.empty() ? "" : ", ") + quest;
        game.emplace(GameOptions{.profile = VeteranWith(Text(R"({"soulQty": 0, "achievement": {)", node, "}}"))});
        ASSERT_EQ(SignIn(*game), "Lobby");
        game->Frames(2);
    }
    // What the row's claim button says.
    std::string StateOf(QuestName quest) {
        // FindByName is told of no game, so this one's engine has to be made current first; the
        // helpers below that reach for global state do the same.
        game->engine.MakeCurrent();
        return FindByName("Claim" + std::string(NameOf(quest)))->GetInChildren<Label>()->text;
    }
    int Score(QuestName quest) {
        // A missing node gives -1 and so cannot pass for a score of 0.
        return game->Db(Text("achievement/", NameOf(quest), "/currentScore")).AsInt().value_or(-1);
    }
    std::optional<bool> RewardGiven(QuestName quest) {
        return game->Db(Text("achievement/", NameOf(quest), "/rewardGiven")).AsBool();
    }
    bool RedDot() {
        game->engine.MakeCurrent();
        return FindByName("QuestsRedDot") != nullptr;
    }
    GameServices& Services() {
        game->engine.MakeCurrent();
        return *GameServices::gameServices;
    }
    int Souls() {
        game->engine.MakeCurrent();
        return PlayerDATA::playerData->soulQty;
    }
    // Claims through the panel and empties the chest.
    void Claim(QuestName quest) {
        game->Tap("OpenQuests");
        const std::string claim = "Claim" + std::string(NameOf(quest));
        // The row may lie outside the visible part of the list, so the list is scrolled until its
        // button can be found.
        for (int turns = 0; turns < kListTurns && !game->Screen().FindControl(claim); ++turns) {
            game->Wheel(kOverTheList, -1);
            game->Frames(3);
        }
        game->Tap(claim);
        ASSERT_TRUE(game->UntilControl("OpenChest", 1));
        const std::string next = "QuestChest" + std::string(NameOf(quest)) + "Continue";
        // The chest is tapped until the Continue button, named after the quest, appears; each tap
        // gets a second to play out.
        while (!game->Screen().FindControl(next)) {
            game->Tap("OpenChest");
            game->Run(1);
        }
        game->Tap(next);
        game->Tap("CloseQuests");
    }

    std::optional<Game> game;
};

TEST_F(QuestPanel, EachRowStoresItsQuestAndTakesUpWhatTheDatabaseHolds) {
    struct Case {
        QuestName quest;
        std::string stored;  // empty: nothing
        const char* shown;
        int score;
        bool pending;  // waits in the row's preference
    };
    // Protector is under way with 3 steps, while souls and grow2Trees have no node and must get
    // one with score 0. The device starts without preferences, so the pending mark of firstVictory
    // has to come from what the database holds.
    const Case cases[] = {
        {QuestName::tutorialComplete, Stored(QuestName::tutorialComplete, 1, true), "FINISHED", 1, false},
        {QuestName::firstVictory, Stored(QuestName::firstVictory, 1, false), "UNLOCKED!", 1, true},
        {QuestName::protector, Stored(QuestName::protector, 3, false), "Claim", 3, false},
        {QuestName::souls, "", "Claim", 0, false},
        {QuestName::grow2Trees, "", "Claim", 0, false},
    };
    std::vector<std::string> stored;
    for (const Case& row : cases)
        if (!row.stored.empty()) stored.push_back(row.stored);
    Launch(stored);
    for (const Case& row : cases) {
        SCOPED_TRACE(NameOf(row.quest));
        EXPECT_EQ(StateOf(row.quest), row.shown);
        EXPECT_EQ(Score(row.quest), row.score);
        EXPECT_EQ(RewardGiven(row.quest), row.shown == std::string("FINISHED"));
        EXPECT_EQ(Preferences::GetInt(NameOf(row.quest)), row.pending ? 1 : 0);
    }
    EXPECT_EQ(Score(QuestName::manaTreeLover), 0) << "every quest has its node";

    // A finished quest ignores what comes; a step quest stops at its threshold.
    GameServices& services = Services();
    services.UnlockVorlAchievement(QuestName::tutorialComplete);
    services.IncrementVorlStepsAchievement(QuestName::protector, 7);
    // 3 + 7 = 10 has completed the quest, so these 5 are not added.
    services.IncrementVorlStepsAchievement(QuestName::protector, 5);
    services.IncrementVorlStepsAchievement(QuestName::souls, 4000);
    game->Run(0.5);
    EXPECT_EQ(StateOf(QuestName::tutorialComplete), "FINISHED");
    EXPECT_EQ(RewardGiven(QuestName::tutorialComplete), true);
    EXPECT_EQ(StateOf(QuestName::protector), "UNLOCKED!");
    EXPECT_EQ(Score(QuestName::protector), 10) << "the progress that completed it";
    EXPECT_EQ(Score(QuestName::souls), 4000);
    EXPECT_EQ(StateOf(QuestName::souls), "Claim");
}

TEST_F(QuestPanel, TheRedDotShinesUntilTheLastRewardIsTakenAndEachIsPaidOnce) {
    Launch({Stored(QuestName::firstVictory, 1, false)});
    EXPECT_TRUE(RedDot());
    Services().UnlockVorlAchievement(QuestName::aNewHope);
    game->Run(0.2);

    Claim(QuestName::firstVictory);
    EXPECT_EQ(Souls(), 400);
    EXPECT_EQ(StateOf(QuestName::firstVictory), "FINISHED");
    EXPECT_EQ(RewardGiven(QuestName::firstVictory), true);
    EXPECT_TRUE(RedDot()) << "a new hope waits";

    game->Tap("OpenQuests");
    EXPECT_FALSE(game->Screen().FindControl("ClaimfirstVictory")) << "a claimed row's button is done at once";
    game->engine.MakeCurrent();
    // Calls the listener directly, as the button is gone, to show that it refuses a second claim
    // by itself. The 600 souls below, 400 and 200, would also betray a double payment.
    FindByName("firstVictoryRow")->Get<VorlanthAchievementListener>()->GetReward();
    game->Run(0.5);
    EXPECT_FALSE(game->Screen().FindControl("OpenChest")) << "a second claim opens nothing";
    game->Tap("CloseQuests");

    Claim(QuestName::aNewHope);
    EXPECT_EQ(Souls(), 600);
    EXPECT_FALSE(RedDot());
}

TEST_F(QuestPanel, AWordAtTheHeadSaysWhenEveryQuestIsDoneOrTheServerIsOutOfReach) {
    std::vector<std::string> allTaken;
    constexpr int kEnoughSouls = 60000;
    for (QuestName quest : AllMembers<QuestName>()) allTaken.push_back(Stored(quest, 1, true));
    // Replaces the last entry, so souls has to be the last member of QuestName. Were another quest
    // last, it would have no node and souls would be stored twice.
    allTaken.back() = Stored(QuestName::souls, kEnoughSouls, false);
    Launch(allTaken);
    game->Tap("OpenQuests");
    game->Frames(2);
    const auto said = [&] {
        for (const auto& text : game->Screen().texts)
            if (text.name == "QuestStatus") return text.text;
        return std::string();
    };
    EXPECT_EQ(said(), "") << "one reward waits still";
    game->Tap("CloseQuests");
    Claim(QuestName::souls);
    game->Tap("OpenQuests");
    game->Frames(2);
    EXPECT_THAT(said(), testing::StartsWith("Every quest is done"));
    game->NetDown();
    Services().IncrementVorlStepsAchievement(QuestName::souls, 1);
    game->Run(6);
    // The outage takes the place of the word about finished quests, which returns with the
    // network.
    EXPECT_THAT(said(), testing::StartsWith("The server is out of reach"));
    game->NetUp();
    game->Run(6);
    EXPECT_THAT(said(), testing::StartsWith("Every quest is done"));
}

TEST_F(QuestPanel, EachGrowthOfATreeCardStepsItsQuestAndTheGrowersAchievement) {
    game.emplace(GameOptions{.profile = VeteranWith(R"({"soulQty": 400, "waterQty": 5})")});
    ASSERT_EQ(SignIn(*game), "Lobby");
    constexpr int kGrownBefore = 9;  // one short of the achievement
    // Set before the growth, which raises it to 10. The achievement stays locked until the lobby
    // loads again and checks the count.
    Preferences::SetInt("achiv_growTrees", kGrownBefore);
    game->Tap("OpenNest");
    game->Tap("saberTree");
    game->Tap("ButtonUpgrade");
    game->Tap("waterCostButton");
    ASSERT_TRUE(game->UntilControl("ConfirmGrowth", 1));
    game->Tap("ConfirmGrowth");
    game->Run(1);
    EXPECT_EQ(Score(QuestName::grow2Trees), 1);
    EXPECT_EQ(Preferences::GetInt("achiv_growTrees"), kGrownBefore + 1);
    EXPECT_FALSE(Unlocked(*game, PlatformAchievement::growTreesAchievementId));
    game->Load("Lobby");
    game->Frames(2);
    EXPECT_TRUE(Unlocked(*game, PlatformAchievement::growTreesAchievementId)) << "the lobby's check";
    EXPECT_EQ(Score(QuestName::grow2Trees), 1) << "a growth counts once";
}

}  // namespace
