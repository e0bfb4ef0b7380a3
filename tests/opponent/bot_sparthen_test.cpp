/*
 * Checks when the computer's wallet earns, what a purchase changes, and what a new start resets.
 * The wallet stands alone in a battle, without the rest of the computer's side, and the tests call
 * it directly between runs of battle time.
 */
#include <gmock/gmock.h>

#include "opponent/bot_sparthen.h"
#include "support/battle.h"

namespace {

// The values are set before the first frame, in which the starting sum becomes the balance.
BotSparthen& MakeWallet(Battle& game, float start) {
    game.engine.MakeCurrent();
    auto& wallet = GameObject::Create("BotSparthen").Add<BotSparthen>();
    wallet.startSparthen = start;
    wallet.cooldown = 10;
    game.Frames();
    return wallet;
}

}  // namespace

TEST(BotSparthen, PaysOnlyOnceStartedAndEachStartIsAFreshBattle) {
    Battle game;
    BotSparthen& wallet = MakeWallet(game, 10);
    game.Run(25);
    EXPECT_EQ(wallet.currentSparthen, 10);  // no income before its side is wired

    wallet.ForceStartIncome();
    wallet.SpendSparthen(10, 2, true);  // a warden order whose income is 2
    EXPECT_TRUE(wallet.canUse);
    EXPECT_EQ(wallet.currentSparthen, 0);
    game.Run(10.1);
    // The starting sum of 10 is paid again each time, plus 2 for the wardens.
    EXPECT_EQ(wallet.currentSparthen, 12);
    wallet.SpendSparthen(13, 0, false);
    EXPECT_FALSE(wallet.canUse);
    EXPECT_FALSE(wallet.CheckSparthen(13, 0));
    EXPECT_TRUE(wallet.CheckSparthen(12, 0));
    wallet.InitBotSparthen();  // keeps what the wardens sent earn
    // The balance goes back to 10 and the next payment is 12; without the wardens' part it would
    // end on 20.
    game.Run(10);
    EXPECT_EQ(wallet.currentSparthen, 22);

    wallet.GiveSmallIncome();
    wallet.ForceStartIncome();
    EXPECT_EQ(wallet.currentSparthen, 10);
    EXPECT_EQ(wallet.totalIncomeSparthensForCreeps, 0);
    EXPECT_EQ(wallet.timeRemaining, 10);
    game.Run(9.5);  // the countdown began again with the battle
    EXPECT_EQ(wallet.currentSparthen, 10);
    game.Run(1);
    EXPECT_EQ(wallet.currentSparthen, 20);
}

// The payment equals the starting sum, here 1, so three frames bring 3.
TEST(BotSparthen, ACoolDownOfNonePaysOnceAFrame) {
    Battle game;
    BotSparthen& wallet = MakeWallet(game, 1);
    wallet.cooldown = 0;
    wallet.ForceStartIncome();
    const int before = wallet.currentSparthen;
    game.Frames(3);
    EXPECT_EQ(wallet.currentSparthen - before, 3);
}
