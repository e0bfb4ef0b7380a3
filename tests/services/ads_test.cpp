/*
 * Checks that rewarded clips pay exactly once when watched to the end and never when skipped, and
 * that the super soul offer climbs, rests and resumes as it should. The tests ask for a clip
 * through AdSystem or the lobby's button, let the game run for the clip's length and then read the
 * balance from the stored profile. The offer's step and the start of its rest are stored too, so
 * they have to survive a reload of the lobby.
 */
#include "services/ads/ad_system.h"

#include <gtest/gtest.h>

#include "profile/player_data.h"
#include "profile/virtual_time_stamp.h"
#include "services/ads/super_ad.h"
#include "support/sign_in.h"

namespace {

// In seconds. The 0.3 beyond the clip's length leaves time for the clip to close and its reward to
// reach the store.
constexpr double kWholeClip = Ads::kClipSeconds + 0.3;

// A player in the lobby, with 1000 souls and ten victories, so of level 2.
class Advertisements : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SignIn(game), "Lobby"); }

    AdSystem& Ads() {
        // FindByType is not told which game to search, so this game's engine has to be the current
        // one.
        game.engine.MakeCurrent();
        return *FindByType<AdSystem>();
    }
    // A missing value reads as -1 and not as 0, so it cannot pass for an empty balance.
    int Stored(std::string_view path) { return game.Db(path).AsInt().value_or(-1); }
    bool ClipShows() { return game.Screen().FindControl("SkipAd") != nullptr; }
    std::int64_t Now() {
        game.engine.MakeCurrent();
        return VirtualTimeStamp::virtualTimeStamp->timeStamp;
    }

    Game game{{.profile = VeteranWith(R"({"soulQty": 1000, "victoryNumb": 10, "seedQty": 3, "waterQty": 4})")}};
};

TEST_F(Advertisements, AClipWatchedToItsEndPaysItsRewardAndASkippedOneNothing) {
    struct Case {
        const char* name;
        std::function<void(AdSystem&)> ask;
        const char* currency;
        int gain;
    };
    const Case cases[] = {
        {"supplementary", [](AdSystem& ads) { ads.PlayRewardedVideoSup(70); }, "soulQty", 70},
        {"battle supplement", [](AdSystem& ads) { ads.PlayRewardedVideoBattleSup(); }, "soulQty", 200},
        {"seed", [](AdSystem& ads) { ads.PlayRewardedVideo(); }, "seedQty", 1},
        {"drop", [](AdSystem& ads) { ads.PlayRewardedVideoDropOfEternity(); }, "waterQty", 1},
    };
    for (const Case& with : cases) {
        SCOPED_TRACE(with.name);
        // Read anew for each case, because two of them pay into the same balance: the souls go
        // from 1000 to 1070 and then to 1270.
        const int before = Stored(with.currency);
        with.ask(Ads());
        game.Frames(1);
        ASSERT_TRUE(ClipShows());
        game.Tap("SkipAd");
        game.Run(1);
        EXPECT_FALSE(ClipShows());
        EXPECT_EQ(Stored(with.currency), before) << "skipped";

        // The same request again, so a skipped clip must not use up the offer.
        with.ask(Ads());
        game.Run(kWholeClip);
        EXPECT_FALSE(ClipShows()) << "the clip ends by itself";
        EXPECT_EQ(Stored(with.currency), before + with.gain);
    }
}

TEST_F(Advertisements, ASeedIsAddedToTheStoredCountNotToTheOneInMemory) {
    // The player signed in with 3 seeds and the store now says 9. Counting on from the 3 would
    // store 4; the right result is 10, in the store and in memory alike.
    game.Put("seedQty", "9");
    Ads().PlayRewardedVideo();
    game.Run(kWholeClip + 1);
    EXPECT_EQ(Stored("seedQty"), 10);
    EXPECT_EQ(PlayerDATA::playerData->seedQty, 10);
}

TEST_F(Advertisements, ARequestWhileAClipShowsChangesNothingOfTheFirst) {
    Ads().PlayRewardedVideoSup(70);
    game.Frames(1);
    Ads().PlayRewardedVideoSup(500);
    // The second request must not replace the reward that is pending, so the souls end at 1000 +
    // 70 and not at 1500.
    EXPECT_EQ(Ads().supRewards, 70);
    game.Run(kWholeClip);
    EXPECT_EQ(Stored("soulQty"), 1070);
}

TEST_F(Advertisements, TheGenericClipTellsItsReferenceOnceWatchedAndNeverWhenSkipped) {
    std::vector<std::string> told;
    AdSystem& ads = Ads();
    ads.OnEventWatchAdComplete.Subscribe(&ads, [&](const std::string& reference) { told.push_back(reference); });
    ads.PlayRewardedVideoGen("first");
    game.Frames(1);
    game.Tap("SkipAd");
    game.Frames(2);
    ads.PlayRewardedVideoGen("second");
    game.Run(kWholeClip);
    // Comparing the whole list proves both halves: the skipped reference is absent and the watched
    // one came exactly once.
    EXPECT_EQ(told, std::vector<std::string>{"second"});
}

TEST_F(Advertisements, TheSuperSoulOfferRisesThreeTimesThenRestsADay) {
    const auto watch = [&] {
        game.Tap("SuperSoulAd");
        game.Run(kWholeClip);
    };
    EXPECT_TRUE(game.Screen().Shows("BONUS X1"));
    // A step pays 100 souls times its bonus, so the balance goes 1000, 1100, 1250, 1450.
    for (int souls : {100, 150, 200}) {
        const int before = Stored("soulQty");
        watch();
        EXPECT_EQ(Stored("soulQty"), before + souls);
        EXPECT_TRUE(game.Screen().Shows(std::to_string(before + souls))) << "the top bar shows the souls";
    }
    EXPECT_TRUE(game.Screen().Shows("BONUS X1")) << "the rest's first second";
    // The third clip sets the stored bonus back to the first step, from which the offer starts
    // again after the rest.
    EXPECT_FLOAT_EQ(game.Db("AdBonus/superAd/currentBonus").AsFloat().value_or(0), 1);
    const int rested = Stored("soulQty");
    // Once the rest's first second is over, less than 24 hours are left and the text reads 23h59m.
    game.Run(1.5);
    EXPECT_TRUE(game.Screen().Shows("Come back in 23h59m"));
    watch();
    EXPECT_EQ(Stored("soulQty"), rested) << "nothing while it rests";

    game.Load("Lobby");
    game.Frames(2);
    EXPECT_TRUE(game.Screen().Shows("Come back in 23h59m")) << "the rest survives the lobby";
    game.engine.MakeCurrent();
    // Moves the clock to half a second before the rest ends. The offer counts that as over, so the
    // next clip pays the first step's 100 again.
    VirtualTimeStamp::virtualTimeStamp->SetBase(PlayerDATA::playerData->currentBonusTimeStamp + SuperAd::kCoolDownMs -
                                                500);
    game.Frames(1);
    EXPECT_TRUE(game.Screen().Shows("BONUS X1")) << "less than a second left";
    watch();
    EXPECT_EQ(Stored("soulQty"), rested + 100);
}

TEST_F(Advertisements, TheOfferResumesWhereItStoodAfterTheLobbyIsLoadedAgain) {
    game.Tap("SuperSoulAd");
    game.Run(kWholeClip);
    // One clip has moved the offer to its second step, which the new lobby can only show if it was
    // kept.
    game.Load("Lobby");
    game.Frames(2);
    EXPECT_TRUE(game.Screen().Shows("BONUS X1.5"));
}

TEST(SuperSoulOffer, AStoredBonusThatIsNoneOfTheStepsStartsAgainAtTheFirst) {
    // 40 is none of 1, 1.5 and 2. Taken as it stands it would pay 4000 souls; the first step pays
    // 100, which makes 110 with the 10 in the profile.
    Game game({.profile = VeteranWith(R"({"soulQty": 10, "AdBonus": {"superAd": {"currentBonus": 40}}})")});
    ASSERT_EQ(SignIn(game), "Lobby");
    game.Frames(2);
    EXPECT_TRUE(game.Screen().Shows("BONUS X1"));
    game.Tap("SuperSoulAd");
    game.Run(kWholeClip);
    EXPECT_EQ(game.Db("soulQty").AsInt(), 110);
}

TEST(SuperSoulOffer, ARestStoredAsBeginningAfterNowBeginsNow) {
    // The stored start lies far in the future, so a rest counted from it would last much longer
    // than a day. After 1.5 seconds the text must show a full day counted from now.
    Game game({.profile = VeteranWith(
                   R"({"soulQty": 10, "AdBonus": {"superAd": {"currentBonus": 1, "timeStamp": 9999999999999}}})")});
    ASSERT_EQ(SignIn(game), "Lobby");
    game.Run(1.5);
    EXPECT_TRUE(game.Screen().Shows("Come back in 23h59m"));
}

}  // namespace
