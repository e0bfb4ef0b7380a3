/*
 * Checks what the lobby presents after a battle: the result panel, the star track with its bonus,
 * the win streak, the lost heart and the reward advertisement. The fixture writes a battle's
 * outcome into the profile and loads the lobby, whose AwardGame then turns it into panel texts,
 * payments and preferences. Loading the lobby again is how the tests show that an outcome is not
 * paid or counted twice. The star track lives in the "starWin" preference and the souls in the
 * database, so both are read back beside the screen.
 */
#include "progression/results/award_game.h"

#include <gtest/gtest.h>

#include "platform/game_services.h"
#include "platform/preferences.h"
#include "profile/player_data.h"
#include "services/ads/ad_system.h"
#include "support/sign_in.h"

namespace {

// The extra 0.3 seconds carry a run past the end of the clip, so that its finish has been handled.
constexpr double kWholeClip = Ads::kClipSeconds + 0.3;
// Seconds to run after the stars are collected, enough for them to have landed in the track.
constexpr double kAllFlights = 4;

// A player back in the lobby after a battle, as its end left the profile.
class LobbyResult : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SignIn(game), "Lobby"); }

    void ComeBackAfter(bool won, int stars = 0) {
        game.engine.MakeCurrent();
        PlayerDATA& profile = *PlayerDATA::playerData;
        (won ? profile.win : profile.lost) = true;
        profile.starWon = stars;
        // Raised before the load, because the lobby judges the victory achievements by the count
        // it finds.
        if (won) ++profile.victoryNumb;
        game.Load("Lobby");
        game.Frames(2);
    }
    void SetTrack(int stars) {
        game.engine.MakeCurrent();
        // Takes effect on the track at the next load of the lobby, so callers set it first.
        Preferences::SetInt("starWin", stars);
    }
    int Pref(std::string_view key) {
        game.engine.MakeCurrent();
        return Preferences::GetInt(key);
    }
    int Lit() {
        game.engine.MakeCurrent();
        const AwardGame& award = *FindByType<AwardGame>();
        // A slot counts as lit when it carries the award's own star sprite.
        return static_cast<int>(
            std::ranges::count_if(award.starWins, [&](const Ref<Image>& slot) { return slot->sprite == award.star; }));
    }
    AwardGame& Award() {
        game.engine.MakeCurrent();
        return *FindByType<AwardGame>();
    }
    bool PanelOpen() { return game.Screen().FindControl("CloseResultPanel") != nullptr; }
    int Souls() { return game.Db("soulQty").AsInt().value_or(-1); }
    std::vector<std::string> Unlocked() {
        game.engine.MakeCurrent();
        const auto unlocked = GamePlatform::LoadUnlockedAchievements();
        // The list arrives asynchronously, so the game runs for up to five seconds. A failed load
        // yields an empty list.
        EXPECT_TRUE(game.RunUntil([&] { return unlocked.Done(); }, 5));
        return unlocked.Failed() ? std::vector<std::string>{} : unlocked.Result();
    }

    // With 24 victories behind the player, the first win of a test is the 25th.
    Game game{{.profile = VeteranWith(R"({"soulQty": 1000, "victoryNumb": 24})")}};
};

TEST_F(LobbyResult, WithNothingToPresentTheTrackShowsItsStarsAndThePanelStaysClosed) {
    SetTrack(3);
    game.Load("Lobby");
    game.Frames(2);
    EXPECT_EQ(Lit(), 3);
    EXPECT_FALSE(PanelOpen());
}

TEST_F(LobbyResult, TheStarsOfAVictoryFlyIntoTheTrackAndAFullTrackPaysItsBonusAndStartsAgain) {
    struct Case {
        int before;
        int won;
        int bonusSouls;
        int left;  // on the track for the next visit
    };
    // Each five stars pay 400 souls and leave the track: 4 + 3 = 7 pays once and leaves 2, while 9
    // + 3 = 12 pays twice and also leaves 2. A total of 3 pays nothing and stays.
    const Case cases[] = {{1, 2, 0, 3}, {4, 3, 400, 2}, {9, 3, 800, 2}, {0, 0, 0, 0}};
    for (const Case& with : cases) {
        SCOPED_TRACE(testing::Message() << with.before << " + " << with.won);
        // The preference already includes the stars just won when the lobby opens, hence the sum.
        SetTrack(with.before + with.won);
        ComeBackAfter(true, with.won);
        ASSERT_TRUE(PanelOpen());
        EXPECT_TRUE(game.Screen().Shows("+ 400 Souls of Eternity"));
        EXPECT_TRUE(game.Screen().Shows("+1 victory"));
        EXPECT_TRUE(game.Screen().Shows("Mother Tree Survived"));
        const int souls = Souls();
        game.Tap("CollectStars");
        game.Frames(1);
        EXPECT_EQ(Souls(), souls + with.bonusSouls);
        // Read one frame after the tap, while the stars still fly, so the payment can't depend on
        // the animation reaching its end.
        EXPECT_EQ(Pref("starWin"), with.left) << "stored with the payment";
        game.Run(kAllFlights);
        if (with.bonusSouls > 0) {
            EXPECT_TRUE(
                game.Screen().Shows("BONUS 5 STARS + " + std::to_string(with.bonusSouls) + " Souls of Eternity"));
            // After a bonus the track is shown empty for the rest of this visit. The stars left
            // over appear at the next load.
            EXPECT_EQ(Lit(), 0);
        } else {
            EXPECT_EQ(Lit(), with.left);
        }
        game.Load("Lobby");
        game.Frames(2);
        EXPECT_FALSE(PanelOpen()) << "presented once";
        EXPECT_EQ(Lit(), with.left);
        EXPECT_EQ(Souls(), souls + with.bonusSouls);
    }
}

// Lifted over the open panel, the track stays where the lobby has it, so that the stars are seen landing in it.
TEST_F(LobbyResult, TheTrackKeepsItsPlaceWhileThePanelIsOpenAndAfter) {
    // Looks the award up at each call, since ComeBackAfter loads the lobby again and replaces the
    // object.
    const auto slot = [&] { return Award().starWins.back()->gameObject().Position(); };
    game.Load("Lobby");
    game.Frames(2);
    const Vec2 closed = slot();
    const auto expectAt = [&](const char* moment) {
        EXPECT_NEAR(slot().x, closed.x, 0.5f) << moment;
        EXPECT_NEAR(slot().y, closed.y, 0.5f) << moment;
    };
    ComeBackAfter(true, 1);
    ASSERT_TRUE(PanelOpen());
    expectAt("open");
    game.Tap("CloseResultPanel");
    game.Frames(2);
    expectAt("closed again");
}

TEST_F(LobbyResult, TheBonusIsPaidOnceHoweverOftenItIsAskedForAndWhenTheLobbyIsLeftMidFlight) {
    // Seven includes the three stars just won, so one bonus of 400 is due and two stars remain.
    SetTrack(7);
    ComeBackAfter(true, 3);
    const int souls = Souls();
    game.Tap("CollectStars");
    // Asks for the bonus directly on top of the tap, and once more below after the lobby was
    // reloaded in mid-flight.
    Award().GiveBonus();
    game.Frames(1);
    game.Load("Lobby");
    game.Frames(2);
    Award().GiveBonus();
    game.Run(kAllFlights);
    EXPECT_EQ(Souls(), souls + 400);
    EXPECT_EQ(Pref("starWin"), 2);
    EXPECT_EQ(Lit(), 2);
}

TEST_F(LobbyResult, AVictoryRaisesTheStreakOnceAndADefeatEndsIt) {
    game.engine.MakeCurrent();
    // Starts two short of the five wins in a row that unlock "win_streak".
    Preferences::SetInt("achiv_strongMother", 3);
    ComeBackAfter(true, 1);
    game.Load("Lobby");
    game.Frames(2);
    EXPECT_TRUE(PanelOpen()) << "shown again until its stars are taken";
    EXPECT_EQ(Pref("achiv_strongMother"), 4) << "but counted once";
    EXPECT_EQ(std::ranges::count(Unlocked(), "win_streak"), 0);

    ComeBackAfter(true, 1);
    EXPECT_EQ(Pref("achiv_strongMother"), 5);
    EXPECT_EQ(std::ranges::count(Unlocked(), "win_streak"), 1);
    EXPECT_EQ(std::ranges::count(Unlocked(), "twenty_five_victories"), 1);

    ComeBackAfter(false);
    EXPECT_EQ(Pref("achiv_strongMother"), 0);
}

TEST_F(LobbyResult, ADefeatTakesOneHeartAndSaysSoInRed) {
    // Five hearts become four. The second load below must not take another.
    ComeBackAfter(false);
    ASSERT_TRUE(PanelOpen());
    EXPECT_TRUE(game.Screen().Shows("+ 100 Souls of Eternity"));
    EXPECT_TRUE(game.Screen().Shows("-1 Heart of Tree"));
    EXPECT_TRUE(game.Screen().Shows("4/5"));
    const Color red = Color::Bytes(255, 15, 15);
    EXPECT_EQ(Award().victoryAward->color, red);
    EXPECT_EQ(Award().treeAward->color, red);
    EXPECT_EQ(Award().victoryImage->color, red);
    EXPECT_FALSE(game.Screen().FindControl("CollectStars"));

    game.Load("Lobby");
    game.Frames(2);
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(game.Screen().Shows("4/5")) << "one heart only";
}

TEST_F(LobbyResult, ABattleGivenUpAnnouncesNoSoulsForItPaysNone) {
    game.engine.MakeCurrent();
    // Set before the load, as the lobby reads the flag while it presents the defeat and then
    // clears it.
    PlayerDATA::playerData->givenUp = true;
    ComeBackAfter(false);
    ASSERT_TRUE(PanelOpen());
    EXPECT_FALSE(game.Screen().Shows("+ 100 Souls of Eternity"));
    EXPECT_TRUE(game.Screen().Shows("-1 Heart of Tree"));
    game.engine.MakeCurrent();
    EXPECT_FALSE(PlayerDATA::playerData->givenUp);
}

TEST_F(LobbyResult, TheBattleRewardAdvertisementPaysAHundredSoulsALevel) {
    ComeBackAfter(true, 0);  // the 25th victory: level 3
    EXPECT_TRUE(game.Screen().Shows("+300"));
    const int souls = Souls();
    game.engine.MakeCurrent();
    FindByType<AdSystem>()->PlayRewardedVideoGen("someOtherReference");
    // Lets the other clip finish, since an interrupted one would prove nothing about its reference
    // being ignored.
    game.Run(kWholeClip);
    EXPECT_EQ(Souls(), souls) << "another advertisement pays nothing here";

    game.Tap("MoreBattleReward");
    // Two seconds more than the clip, for the shown total to count up to the new sum.
    game.Run(kWholeClip + 2);
    EXPECT_EQ(Souls(), souls + 300);
    EXPECT_EQ(PlayerDATA::playerData->soulQty, souls + 300);
    EXPECT_TRUE(game.Screen().Shows(std::to_string(souls + 300)));
    EXPECT_FALSE(game.Screen().Shows("Tap the chest")) << "it has nothing more to hand out";
    game.Tap("BattleRewardChestContinue");
    game.Frames(1);
    EXPECT_FALSE(game.Screen().FindControl("BattleRewardChestContinue"));
}

}  // namespace
