/*
 * Plays battles to their end and checks what victory and defeat show, store and lead to. A test
 * builds a battle in which one side has few lives, lets a warden bring down a base or sets the
 * clock, and then waits for the stars and buttons to appear. Ordinary victories add to the victory
 * count and the star track, whereas story victories are recorded under their level and series. The
 * time between the fall of a base and the Continue button matters, because the stars are judged
 * and revealed within it.
 */
#include "progression/results/victory.h"

#include <gmock/gmock.h>

#include "battle/base/zivozud_life.h"
#include "battle/time_elapsed.h"
#include "frontend/tutorial/tutorial_manager.h"
#include "platform/preferences.h"
#include "profile/player_data.h"
#include "progression/story/story_choice.h"
#include "progression/story/story_unlocker.h"
#include "support/battle.h"
#include "support/sign_in.h"

namespace {

using testing::ElementsAre;

// An upper limit for a warden to reach a base. RunUntil ends as soon as its condition holds.
constexpr double kWalkSeconds = 40;
constexpr Vec2 kBesideMyBase{0, -3.0f};

bool Shows(Driver& game, std::string_view text) {
    return game.Screen().Shows(text);
}

bool HasControl(Driver& game, std::string_view name) {
    return game.Screen().FindControl(name) != nullptr;
}

// Which of the three slots shine.
std::vector<bool> Stars(Driver& game) {
    // Needed before FindByType, which searches the current engine's scene.
    game.engine.MakeCurrent();
    const Victory& victory = *FindByType<Victory>();
    std::vector<bool> lit;
    for (const Ref<Image>& slot : {victory.star1, victory.star2, victory.star3})
        lit.push_back(slot->sprite == victory.star);
    return lit;
}

// One of the player's wardens walks to the opponent's base, which has one life left.
void WinByPlay(Battle& game) {
    Send(game, WardenCode::spikeep, 1);
    // Stops at the fall itself, before the fade and the judging of the stars, so callers can still
    // change what the stars depend on.
    ASSERT_TRUE(game.RunUntil([&] { return game.scene.theirs.base->ennemyIsDead; }, kWalkSeconds));
}

void LoseALife(Battle& game) {
    // Compared with a reading taken first, so the helper works for any number of remaining lives.
    const float before = game.scene.mine.base->ennemyCurrentHealth;
    ReleaseOpposing(game, WardenCode::spikeep, 0, kBesideMyBase);
    ASSERT_TRUE(game.RunUntil([&] { return game.scene.mine.base->ennemyCurrentHealth < before; }, kWalkSeconds));
}

int DbInt(Driver& game, std::string_view path) {
    return game.Db(path).AsInt().value_or(0);
}

TEST(Results, ABattleVictoryFadesThenGivesItsStarsHalfASecondApartAndCounts) {
    Battle game({.setup = {.opponentLives = 1}});
    const int souls = DbInt(game, "soulQty"), victories = DbInt(game, "victoryNumb");
    // A choice left over from the map must not turn this ordinary battle into a story level.
    StoryChoice::Current() = {.level = 2};  // picked on the map before, and lost
    WinByPlay(game);
    // Stops a tenth of a second before the fade ends. The window of 0.2 seconds below then reaches
    // a tenth past it, which pins the first star to the end of the fade.
    game.Run(Victory::kFadeSeconds - 0.1);
    EXPECT_FALSE(Shows(game, "Victory!"));
    EXPECT_FALSE(HasControl(game, "BarrackButton")) << "the fade covers the battle";

    ASSERT_TRUE(game.RunUntil([&] { return Stars(game)[0] == true; }, 0.2));
    EXPECT_THAT(Stars(game), ElementsAre(true, false, false));
    game.Run(Victory::kStarSeconds);
    EXPECT_THAT(Stars(game), ElementsAre(true, true, false));
    game.Run(Victory::kStarSeconds);
    EXPECT_THAT(Stars(game), ElementsAre(true, true, true));
    EXPECT_TRUE(Shows(game, "Victory!"));
    EXPECT_FALSE(HasControl(game, "Continue"));
    // The button follows the third star by one more star interval.
    EXPECT_TRUE(game.UntilControl("Continue", Victory::kStarSeconds + 0.1));

    EXPECT_EQ(Preferences::GetInt("starWin"), 3);
    EXPECT_EQ(PlayerDATA::playerData->starWon, 3);
    EXPECT_EQ(DbInt(game, "victoryNumb"), victories + 1);
    EXPECT_EQ(DbInt(game, "soulQty"), souls + 400);
    EXPECT_TRUE(!game.Db("Story/lvl4").Exists()) << "a battle victory is no story level";
    game.Tap("Continue");
    EXPECT_TRUE(game.UntilScene("Lobby", 5));
}

TEST(Results, TheSecondStarWantsAnUntouchedBaseAndTheThirdAQuickBattle) {
    struct Case {
        bool lostALife;
        float clockAtTheFall;  // the third star is judged three seconds later
        std::vector<bool> stars;
    };
    // The clock runs on for three seconds before the third star is judged: 296.5 becomes 299.5 and
    // still earns it, 297.5 becomes 300.5 and does not. The limit thus lies between these two.
    const Case cases[] = {
        {false, 60, {true, true, true}},      {true, 60, {true, false, true}},   {false, 296.5f, {true, true, true}},
        {false, 297.5f, {true, true, false}}, {true, 400, {true, false, false}},
    };
    for (const Case& with : cases) {
        SCOPED_TRACE(testing::Message() << with.lostALife << " " << with.clockAtTheFall);
        // Three lives let the player lose one and still win.
        Battle game({.setup = {.lives = 3, .opponentLives = 1}});
        // Starts from one star, so that the check at the end tells adding to the track from
        // overwriting it.
        Preferences::SetInt("starWin", 1);
        if (with.lostALife) LoseALife(game);
        WinByPlay(game);
        // Set after the base fell, since the walk itself takes a varying time that would blur the
        // cases near the limit.
        FindByType<TimeElapsed>()->timer = with.clockAtTheFall;
        ASSERT_TRUE(game.UntilControl("Continue", 4));
        EXPECT_EQ(Stars(game), with.stars);
        EXPECT_EQ(Preferences::GetInt("starWin"), 1 + std::ranges::count(with.stars, true));
    }
}

// Each series keeps its own levels: a half-ground victory is never taken for the full-ground level of that number.
TEST(Results, AStoryVictoryShowsTheStepAndKeepsTheLevelWonWithItsStarsInItsSeries) {
    struct Case {
        bool half;
        const char* stored;
        const char* untouched;
        const char* starKey;
    };
    // Level 2 is won once in each series. The same number in the other series must stay
    // unrecorded, which would fail if both shared a key.
    for (const Case& with : {Case{false, "Story/lvl2", "Story/lvl2Half", "W2star"},
                             Case{true, "Story/lvl2Half", "Story/lvl2", "W_half2star"}}) {
        SCOPED_TRACE(with.stored);
        Battle game({.setup = {.opponentLives = 1},
                     .add =
                         [&](BattleScene&) {
                             GameObject::Create("TutorialManager").Add<TutorialManager>().currentLvl = 1;
                             auto& level = GameObject::Create("StoryUnlocker").Add<StoryUnlocker>();
                             level.worldNumb = 2;
                             level.halfMode = with.half;
                         },
                     .game = {.profile = ProfileWith(R"({"Story": {"lvl1": true}})")}});
        const int victories = DbInt(game, "victoryNumb");
        // Taken before the win and used after it, which holds as long as the battle's scene is not
        // reloaded in between.
        Victory& victory = *FindByType<Victory>();
        WinByPlay(game);
        ASSERT_TRUE(game.UntilControl("Continue", 4));
        EXPECT_TRUE(Shows(game, "Step 2"));
        EXPECT_TRUE(Shows(game, "Level complete!"));
        EXPECT_FALSE(Shows(game, "Victory!"));
        for (int star = 1; star <= 3; ++star) EXPECT_EQ(Preferences::GetInt(Text(with.starKey, star)), 1) << star;
        EXPECT_TRUE(game.Db(with.stored).AsBool().value_or(false));
        EXPECT_FALSE(game.Db(with.untouched).Exists());
        const PlayerDATA& profile = *PlayerDATA::playerData;
        // The arrays count from zero, so index 1 stands for level 2. It is set in just one of the
        // two arrays.
        EXPECT_EQ(profile.lvlArray.at(1), !with.half);
        EXPECT_EQ(profile.lvlHalfArray.at(1), with.half);
        EXPECT_EQ(DbInt(game, "victoryNumb"), victories);
        EXPECT_EQ(Preferences::GetInt("starWin"), 0) << "story stars go to the level, not to the bonus";

        // Clears the lit slots as well as the count, so a later victory in the same scene would
        // start from nothing.
        victory.ResetVictory();
        EXPECT_THAT(Stars(game), ElementsAre(false, false, false));
        EXPECT_EQ(victory.starNumb, 0);
    }
}

TEST(Results, ADefeatConsolesAndLeadsToARetryOrTheLobby) {
    // With a single life, the first one lost is the defeat.
    Battle game({.setup = {.lives = 1}});
    const int defeats = DbInt(game, "defeatNumb");
    LoseALife(game);
    ASSERT_TRUE(game.UntilText("Defeat", 4));
    EXPECT_TRUE(Shows(game, "Our mother tree has fallen"));
    EXPECT_TRUE(HasControl(game, "Retry"));
    EXPECT_TRUE(HasControl(game, "BackToLobby"));
    EXPECT_FALSE(HasControl(game, "Continue"));
    EXPECT_EQ(DbInt(game, "defeatNumb"), defeats) << "a solo level writes no defeat";

    game.Tap("Retry");
    game.Frames(2);
    EXPECT_EQ(game.Screen().scene, Battle::kSceneName);
    EXPECT_FALSE(Shows(game, "Defeat"));
    // The retry loads the scene again, so the base is back at its one life and can be lost a
    // second time below.
    EXPECT_EQ(game.scene.mine.base->ennemyCurrentHealth, 1);

    LoseALife(game);
    ASSERT_TRUE(game.UntilControl("BackToLobby", 4));
    game.Tap("BackToLobby");
    EXPECT_TRUE(game.UntilScene("Lobby", 5));
}

}  // namespace
