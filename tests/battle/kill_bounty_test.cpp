/*
 * Kills one warden in each of four cases and compares both sides' balances before and after, to
 * show who is paid. The computer's side is added while the scene is built and switched on or off
 * before the warden appears.
 */
#include <gmock/gmock.h>

#include "support/bot_side.h"

namespace {

// Waits until a living warden of the local side is found. After 3 s without one it returns an
// empty reference, which the test's own assertion reports; that is why the outcome of the wait is
// ignored here.
Ref<LifeSystem> OwnWarden(Battle& game) {
    Send(game, WardenCode::spikeep, 1);
    Ref<LifeSystem> own;
    std::ignore = game.RunUntil(
        [&] {
            for (LifeSystem* life : FindAllByType<LifeSystem>()) {
                if (life->ownerId == PlayerInfo::playerInfo->ownerId && life->ennemyHealth > 0) own = life;
            }
            return own;
        },
        3);
    return own;
}

}  // namespace

TEST(KillBounty, TheKillersSideIsPaidOnItsOwnBoardTheComputersTooWhileItPlays) {
    struct Case {
        bool computerPlays;
        bool ownWarden;  // else one of the opponent's
        int localGain;
        int computerGain;
    };
    // The opponent's warden pays the local side 1 either way. The player's own pays the computer
    // 1, but only while the computer plays; otherwise nobody gains.
    const Case cases[] = {{true, true, 0, 1}, {true, false, 1, 0}, {false, true, 0, 0}, {false, false, 1, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "computer plays " << test.computerPlays << ", own warden "
                                        << test.ownWarden);
        BotSide side;
        Battle game({.add = [&](BattleScene&) { side = AddBotSide(); }});
        side.controller->botPlaying = test.computerPlays;
        Ref<LifeSystem> warden = test.ownWarden ? OwnWarden(game) : ReleaseOpposing(game, WardenCode::spikeep);
        game.Frames(2);
        ASSERT_TRUE(warden);
        // Read just before the blow, so that the price of sending the warden does not count.
        const float local = Board(game).sparthen;
        const float computer = side.wallet->currentSparthen;

        game.engine.MakeCurrent();
        warden->ReduceHealthBar(1000);
        game.Frames();
        EXPECT_EQ(Board(game).sparthen - local, test.localGain);
        EXPECT_EQ(side.wallet->currentSparthen - computer, test.computerGain);
    }
}
