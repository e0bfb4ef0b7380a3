/*
 * Drives the game from sign-in to a running search for an opponent, then disturbs that search by
 * refusing its rooms or cutting its link.
 */
#include "multiplayer/matchmaking/join_room.h"

#include <gtest/gtest.h>

#include "support/sign_in.h"

// The search for a room when the service will not make one, or the link goes while it looks.

namespace {

struct Search {
    // Leaves the search under way. A step that fails throws, so a test never goes on from the
    // wrong screen.
    Search() {
        if (SignIn(game) != "Lobby") throw DriverError("not in the lobby");
        game.Tap("BattleButton");
        if (!game.UntilControl("ModeFull", 2)) throw DriverError("no mode choice");
        game.Tap("ModeFull");
        game.Frames(1);
    }
    JoinRoom& Join() {
        game.engine.MakeCurrent();
        return *FindByType<JoinRoom>();
    }
    bool Searching() { return game.Screen().Shows("Looking for an opponent..."); }
    bool ButtonBack() {
        game.engine.MakeCurrent();
        return Join().battlePvPButton->interactable;
    }

    Game game{{.profile = VeteranWith()}};
};

TEST(Matchmaking, ARefusedRoomIsTriedAgainAndThenTheButtonIsGivenBack) {
    Search search;
    ASSERT_TRUE(search.Searching());
    EXPECT_FALSE(search.ButtonBack());
    RoomCallbacks& join = search.Join();
    // Delivers all refusals but the last allowed one; with three attempts that would be two. The
    // call after the loop uses up the final attempt.
    for (int refusal = 1; refusal < JoinRoom::kCreationAttempts; ++refusal) {
        join.OnCreateRoomFailed(Rooms::kGameIdAlreadyExists, "taken");
        EXPECT_FALSE(search.ButtonBack()) << "refusal " << refusal << " is tried again";
    }
    join.OnCreateRoomFailed(Rooms::kGameIdAlreadyExists, "taken");
    EXPECT_TRUE(search.ButtonBack());
    EXPECT_FALSE(search.Searching());
}

TEST(Matchmaking, ASearchThatTheLinkCutStartsAgainOnceConnected) {
    Search search;
    // The link stays down for six seconds while the search is on, and no button is tapped
    // afterwards, so reaching the Waiting scene takes a restart by the search itself.
    search.game.NetDown();
    search.game.Run(6);
    search.game.NetUp();
    EXPECT_TRUE(search.game.UntilScene("Waiting", 15)) << "the search went on";
}

}  // namespace
