/*
 * Exercises the loss and refill of a player's hearts in a signed-in game whose server clock the
 * tests can move. A test puts a heart count and a reference time into the profile, loads the lobby
 * so that its PlayerLife starts from them, and runs frames before it compares the component with
 * the screen or the database. The helpers make the game's engine current before they touch
 * components or static instances.
 */
#include "progression/hearts/player_life.h"

#include <gtest/gtest.h>

#include "profile/player_data.h"
#include "profile/virtual_time_stamp.h"
#include "support/sign_in.h"

namespace {

// Equals 1800 seconds, the unit in which TimeRemaining() answers.
constexpr std::int64_t kCoolDown = 30 * 60 * 1000;  // ms

// A player in the lobby, whose hearts can be set and the server's clock moved.
class Hearts : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SignIn(game), "Lobby"); }

    PlayerLife& Life() {
        game.engine.MakeCurrent();
        return *FindByType<PlayerLife>();
    }
    std::int64_t Now() {
        game.engine.MakeCurrent();
        return VirtualTimeStamp::virtualTimeStamp->timeStamp;
    }
    void MoveClockTo(std::int64_t time) {
        game.engine.MakeCurrent();
        VirtualTimeStamp::virtualTimeStamp->SetBase(time);
    }
    // As if the player came back to the lobby with that many hearts, the reference that long ago.
    void ComeBackWith(int hearts, std::int64_t referenceAgo) {
        game.engine.MakeCurrent();
        PlayerDATA::playerData->currentPlayerLife = hearts;
        PlayerDATA::playerData->lifeTimeStamp = Now() - referenceAgo;
        game.Load("Lobby");
    }
    // A missing record reads as -1, so it can't pass for zero hearts.
    int Stored() { return game.Db("playerLife/qty").AsInt().value_or(-1); }

    Game game{{.profile = VeteranWith()}};
};

TEST_F(Hearts, AFullSetNeedsNothingAndADefeatStartsTheRefillFromNow) {
    game.Frames(2);
    EXPECT_EQ(Life().numbOfLife, 5);
    EXPECT_TRUE(game.Screen().Shows("5/5"));
    EXPECT_FALSE(game.Db("playerLife").Exists()) << "nothing is written while the hearts are full";

    const std::int64_t lost = Now();
    Life().FireEventLooseLife();
    game.Frames(1);
    EXPECT_EQ(Life().numbOfLife, 4);
    EXPECT_TRUE(game.Screen().Shows("4/5"));
    EXPECT_EQ(Stored(), 4);
    EXPECT_NEAR(static_cast<double>(game.Db("playerLife/timestamp").AsLong().value_or(0)), lost, 2000);
    EXPECT_NEAR(Life().TimeRemaining(), 1800, 1);

    // With 900 ms to go the heart already counts as due.
    MoveClockTo(lost + kCoolDown - 900);
    game.Frames(1);
    EXPECT_EQ(Life().numbOfLife, 5) << "a heart is back once less than a second is left";
    EXPECT_EQ(Stored(), 5);
}

TEST_F(Hearts, MissingHeartsComeBackOneCoolDownApartAfterTheReference) {
    // Ten of the thirty minutes have passed: 1800 - 600 = 1200 seconds remain and the bar stands
    // at 600 / 1800, a third.
    ComeBackWith(3, 10 * 60 * 1000);
    game.Frames(2);
    EXPECT_NEAR(Life().TimeRemaining(), 1200, 1);
    EXPECT_NEAR(Life().progressBar->fillAmount, 1.f / 3, 0.01f);

    // Worked out anew after two frames, so it is no earlier than the stored reference and the
    // clock lands on or just past the due time.
    const std::int64_t reference = Now() - 10 * 60 * 1000;
    MoveClockTo(reference + kCoolDown);
    game.Frames(2);
    EXPECT_EQ(Life().numbOfLife, 4);
    EXPECT_NEAR(Life().TimeRemaining(), 1800, 2) << "the fifth is due one cool-down after the fourth";
}

TEST_F(Hearts, HeartsThatCameDueElsewhereReturnOneAFrame) {
    // Two hours hold four cool-downs, exactly what the four missing hearts need.
    ComeBackWith(1, 2 * 60 * 60 * 1000);
    for (int before = Life().numbOfLife; before < 5; ++before) {
        game.Frames(1);
        EXPECT_EQ(Life().numbOfLife, before + 1);
    }
    EXPECT_EQ(Stored(), 5);
}

TEST_F(Hearts, ADefeatWithNoHeartLeftChangesNothing) {
    ComeBackWith(0, 0);
    game.Frames(2);
    Life().FireEventLooseLife();
    game.Frames(1);
    EXPECT_EQ(Life().numbOfLife, 0);
    EXPECT_EQ(PlayerDATA::playerData->currentPlayerLife, 0);
}

TEST_F(Hearts, AFinishedAdvertisementBringsTheNextHeartAndLeavesTheLaterOnes) {
    Life().EL_OnAdDisplayFinished("playerGetAdLife");
    game.Frames(1);
    EXPECT_EQ(Life().numbOfLife, 5) << "nothing to bring back";

    ComeBackWith(2, 0);
    game.Frames(2);
    // Index 3 is the fourth heart. Its due time must stay the same to the millisecond when the
    // advertisement brings the third.
    const std::int64_t fourthDue = Life().livesToRestore[3].lifeTimeStamp;
    Life().EL_OnAdDisplayFinished("someOtherAdvertisement");
    game.Frames(1);
    EXPECT_EQ(Life().numbOfLife, 2);
    Life().EL_OnAdDisplayFinished("playerGetAdLife");
    game.Frames(1);
    EXPECT_EQ(Life().numbOfLife, 3);
    EXPECT_EQ(Life().livesToRestore[3].lifeTimeStamp, fourthDue);
}

}  // namespace
