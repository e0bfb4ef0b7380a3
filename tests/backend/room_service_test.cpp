#include "backend/rooms/room_service.h"

#include <gmock/gmock.h>

#include <thread>

#include "backend/rooms/room_rules.h"
#include "platform/engine/host/temporary_folder.h"
#include "support/room_guest.h"

namespace backend {

namespace {

using namespace room_rules;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Strings = std::vector<std::string>;

wire::RoomSettings Settings(std::int64_t maxPlayers, std::vector<wire::Property> properties = {}) {
    return {.maxPlayers = maxPlayers, .properties = std::move(properties)};
}

wire::RaiseEvent Event(std::int64_t code, wire::Values content = {}, std::int64_t receivers = 0,
                       std::int64_t caching = 0) {
    return {code, std::move(content), receivers, caching};
}

class RoomServiceTest : public testing::Test {
protected:
    void Pass(std::int64_t ms) {
        backend.Reach(backend.Now() + ms);
        backend.Wake();
    }

    TemporaryFolder folder;
    BuiltInBackend backend{folder.Path(), {}, BuiltInBackend::Pace::virtualTime};
    RoomGuest ann{backend, "ann"}, bob{backend, "bob"}, carl{backend, "carl"};
};

TEST_F(RoomServiceTest, ARandomJoinTakesTheOldestOpenVisibleRoomWithAFreeSeatThatHoldsEveryPair) {
    const wire::Property half{"mode", "half"}, full{"mode", "full"}, level{"level", "3"};
    RoomGuest closed(backend, "h1"), hidden(backend, "h2"), crowded(backend, "h3"), fullHost(backend, "h4"),
        halfHost(backend, "h5");
    closed.Join(wire::CreateRoom{"Closed", {.open = false, .properties = {half}}});
    hidden.Join(wire::CreateRoom{"Hidden", {.visible = false, .properties = {half}}});
    crowded.Join(wire::CreateRoom{"Crowded", Settings(1, {half})});
    fullHost.Join(wire::CreateRoom{"Full", Settings(2, {full})});
    halfHost.Join(wire::CreateRoom{"Half", Settings(2, {level, half})});

    const std::pair<std::vector<wire::Property>, const char*> cases[] = {
        {{}, "Full"},
        {{half}, "Half"},
        {{full}, "Full"},
        {{half, level}, "Half"},
        {{level}, "Half"},
        {{half, {"level", "4"}}, nullptr},
        {{{"mode", "duel"}}, nullptr},
    };
    for (const auto& [expected, room] : cases) {
        if (!room) {
            EXPECT_EQ(ann.JoinCode(wire::JoinRandomRoom{expected}), kNoMatchFound);
            continue;
        }
        EXPECT_EQ(ann.Join(wire::JoinRandomRoom{expected}).name, room);
        ann.Ask(wire::LeaveRoom{});
    }
}

TEST_F(RoomServiceTest, AFailedJoinSaysWhyAndChangesNothing) {
    ann.Join(wire::CreateRoom{"Room1", Settings(3)});
    bob.Join(wire::CreateRoom{"Shut", Settings(2)});
    bob.Ask(wire::SetRoomOpen{false});
    carl.Join(wire::CreateRoom{"Solo", Settings(1)});
    RoomGuest dave(backend, "dave");

    const std::pair<wire::Ask, std::int64_t> cases[] = {
        {wire::JoinRoom{"Nowhere"}, kGameDoesNotExist},
        {wire::JoinRoom{"Solo"}, kGameFull},
        {wire::JoinRoom{"Shut"}, kGameClosed},
        {wire::JoinRoom{"Room1", true}, kJoinFailedFoundActiveJoiner},
        {wire::JoinRoom{""}, kOperationNotAllowed},
        {wire::CreateRoom{"Room1", Settings(2)}, kGameIdAlreadyExists},
        {wire::CreateRoom{"", Settings(2)}, kOperationNotAllowed},
        {wire::CreateRoom{std::string(kLongestName + 1, 'r'), Settings(2)}, kOperationNotAllowed},
        {wire::CreateRoom{"Crowd", Settings(kMostPlayers + 1)}, kOperationNotAllowed},
        {wire::CreateRoom{"Nobody", Settings(0)}, kOperationNotAllowed},
        {wire::CreateRoom{"Ttl", {.playerTtlMs = -2}}, kOperationNotAllowed},
        {wire::CreateRoom{"Ttl", {.emptyRoomTtlMs = -1}}, kOperationNotAllowed},
        {wire::CreateRoom{"Props", {.properties = std::vector<wire::Property>(kMostProperties + 1, {"k", "v"})}},
         kOperationNotAllowed},
        {wire::JoinRandomRoom{{{"", "v"}}}, kOperationNotAllowed},
    };
    for (const auto& [ask, code] : cases) EXPECT_EQ(dave.JoinCode(ask), code) << ask.index();

    EXPECT_EQ(dave.Join(wire::JoinRoom{"Room1"}).localActor, 2);
    EXPECT_EQ(dave.JoinCode(wire::JoinRoom{"Solo"}), kOperationNotAllowed);
    EXPECT_EQ(dave.JoinCode(wire::CreateRoom{"Other", Settings(2)}), kOperationNotAllowed);
    EXPECT_THAT(ann.Heard(), ElementsAre("entered 2"));
    EXPECT_THAT(dave.Heard(), IsEmpty());
}

TEST_F(RoomServiceTest, TheLobbyHearsOfEveryChangeToAVisibleRoom) {
    RoomGuest eve(backend, "eve");
    eve.Ask(wire::JoinLobby{});
    carl.Ask(wire::JoinLobby{});
    EXPECT_THAT(eve.Heard(), ElementsAre("list"));

    ann.Join(wire::CreateRoom{"A", Settings(2)});
    bob.Join(wire::CreateRoom{"Hidden", {.visible = false}});
    carl.Join(wire::JoinRoom{"A"});
    ann.Ask(wire::SetRoomOpen{false});
    ann.Ask(wire::LeaveRoom{});
    carl.Ask(wire::LeaveRoom{});
    EXPECT_THAT(eve.Heard(), ElementsAre("list A 1/2", "list A 2/2", "list A 2/2 closed", "list A 1/2 closed", "list"));
    EXPECT_THAT(carl.Heard(), ElementsAre("list", "list A 1/2", "closed", "left 1", "master 2"));

    eve.Ask(wire::LeaveLobby{});
    ann.Join(wire::CreateRoom{"B", Settings(2)});
    EXPECT_THAT(eve.Heard(), IsEmpty());
}

TEST_F(RoomServiceTest, ActorsKeepTheirNumbersAndTheLowestActiveOneBecomesMaster) {
    ann.Join(wire::CreateRoom{"R", {.maxPlayers = 4, .playerTtlMs = -1}});
    bob.Join(wire::JoinRoom{"R"});
    const wire::RoomState third = carl.Join(wire::JoinRoom{"R"});
    EXPECT_EQ(third.localActor, 3);
    EXPECT_EQ(third.masterActor, 1);
    EXPECT_EQ(third.actors.size(), 3u);

    ann.Ask(wire::LeaveRoom{});
    bob.Cut();
    EXPECT_THAT(carl.Heard(), ElementsAre("left 1", "master 2", "inactive 2", "master 3"));

    RoomGuest bobAgain(backend, "bob");
    const wire::RoomState back = bobAgain.Join(wire::JoinRoom{"R", true});
    EXPECT_EQ(back.localActor, 2);
    EXPECT_EQ(back.masterActor, 3);
    RoomGuest dave(backend, "dave");
    EXPECT_EQ(dave.Join(wire::JoinRoom{"R"}).localActor, 4);
    EXPECT_THAT(carl.Heard(), ElementsAre("entered 2", "entered 4"));
    EXPECT_THAT(bobAgain.Heard(), ElementsAre("entered 4"));
}

TEST_F(RoomServiceTest, AnInactiveSeatIsKeptForThePlayersTimeToLive) {
    struct Case {
        std::int64_t ttl;
        std::optional<wire::LeaveRoom> leave;  // none: the link is cut
        Strings atOnce;
        Strings afterTtl;
    };
    const Case cases[] = {
        {0, std::nullopt, {"left 1", "master 2"}, {}},
        {500, std::nullopt, {"inactive 1", "master 2"}, {"left 1"}},
        {500, wire::LeaveRoom{true}, {"inactive 1", "master 2"}, {"left 1"}},
        {500, wire::LeaveRoom{false}, {"left 1", "master 2"}, {}},
        {-1, std::nullopt, {"inactive 1", "master 2"}, {}},
    };
    int round = 0;
    for (const auto& [ttl, leave, atOnce, afterTtl] : cases) {
        const std::string name = "R" + std::to_string(++round);
        RoomGuest host(backend, "host");
        host.Join(wire::CreateRoom{name, {.playerTtlMs = ttl}});
        bob.Join(wire::JoinRoom{name});
        leave ? void(host.Ask(*leave)) : host.Cut();
        EXPECT_THAT(bob.Heard(), testing::ElementsAreArray(atOnce)) << round;
        Pass(std::max<std::int64_t>(ttl, 1) - 1);
        EXPECT_THAT(bob.Heard(), IsEmpty()) << round;
        Pass(ttl < 0 ? kLongestTtlMs : 1);
        EXPECT_THAT(bob.Heard(), testing::ElementsAreArray(afterTtl)) << round;
        bob.Ask(wire::LeaveRoom{});
    }
}

TEST_F(RoomServiceTest, ARoomWithNobodyActiveClosesWhenItsOwnTimeToLiveRunsOut) {
    for (const std::int64_t ttl : {0, 1000}) {
        {
            RoomGuest host(backend, "host");
            host.Join(wire::CreateRoom{"R", {.playerTtlMs = -1, .emptyRoomTtlMs = ttl}});
        }
        if (ttl > 0) {
            Pass(ttl - 1);
            RoomGuest again(backend, "host");
            EXPECT_EQ(again.Join(wire::JoinRoom{"R", true}).localActor, 1);
            again.Cut();
            Pass(ttl - 1);
            EXPECT_EQ(bob.JoinCode(wire::JoinRoom{"R"}), 0);
            bob.Ask(wire::LeaveRoom{});
            Pass(ttl);
        }
        EXPECT_EQ(bob.JoinCode(wire::JoinRoom{"R"}), kGameDoesNotExist) << ttl;
    }
}

TEST_F(RoomServiceTest, OnlyTheSameAccountTakesAnInactiveSeatBack) {
    ann.Join(wire::CreateRoom{"R", {.maxPlayers = 2, .playerTtlMs = -1}});
    bob.Join(wire::JoinRoom{"R"});
    ann.Ask(Event(7, {wire::Byte{1}}, 0, 1));
    ann.Cut();
    bob.Ask(wire::SetRoomOpen{false});

    RoomGuest mallory(backend, "mallory");
    EXPECT_EQ(mallory.JoinCode(wire::JoinRoom{"R", true}), kJoinFailedFoundActiveJoiner);
    bob.Ask(wire::SetRoomOpen{true});
    EXPECT_EQ(mallory.JoinCode(wire::JoinRoom{"R"}), kGameFull);
    bob.Ask(wire::SetRoomOpen{false});

    RoomGuest annAgain(backend, "ann");
    const wire::RoomState state = annAgain.Join(wire::JoinRoom{"R", true});
    EXPECT_EQ(state.localActor, 1);
    EXPECT_EQ(state.masterActor, 2);
    EXPECT_FALSE(state.settings.open);
    EXPECT_THAT(annAgain.Heard(), ElementsAre("event 7 from 1 [b1]"));
    EXPECT_THAT(bob.Heard(), ElementsAre("event 7 from 1 [b1]", "inactive 1", "master 2", "entered 1"));

    // A link that the service has not yet found silent gives way to the account's new one.
    RoomGuest annThird(backend, "ann");
    EXPECT_EQ(annThird.Join(wire::JoinRoom{"R", true}).localActor, 1);
    EXPECT_THAT(annAgain.Heard(), ElementsAre("room closed"));
    EXPECT_THAT(annAgain.Refusal(Event(1)), HasSubstr("in no room"));
    annThird.Ask(Event(2, {}, 0));
    EXPECT_THAT(bob.Heard(), ElementsAre("event 2 from 1 []"));
}

TEST_F(RoomServiceTest, AJoinerGetsTheCacheInTheOrderItWasMadeAndWithoutWhatWasRemoved) {
    ann.Join(wire::CreateRoom{"R", Settings(3)});
    bob.Join(wire::JoinRoom{"R"});
    const wire::Byte three{3};
    ann.Ask(Event(4, {three}, 1, 1));
    ann.Ask(wire::CreateObject{1001, "Player/GroundAnchor", 1, 2, 0});
    ann.Ask(wire::CallRemote{1001, "RPC_Name", {wire::Text{"Ann"}}, 1, true});
    ann.Ask(Event(4, {wire::Short{3}}, 0, 1));
    bob.Ask(Event(4, {three, wire::Byte{1}}, 0, 1));
    ann.Ask(Event(9, {three}, 0, 0));
    ann.Ask(wire::CallRemote{1001, "RPC_Once", {}, 0, false});
    bob.Ask(Event(4, {three}, 0, 2));
    bob.Ask(Event(5, {}, 0, 2));
    ann.Ask(wire::LoadRoomScene{"Battle"});
    EXPECT_THAT(ann.Heard(), ElementsAre("entered 2", "event 4 from 1 [b3]", "event 4 from 2 [b3 b1]"));

    const Strings cache = {"object 1001 Player/GroundAnchor of 1", R"(call RPC_Name on 1001 from 1 ["Ann"])",
                           "event 4 from 1 [s3]", "event 4 from 2 [b3 b1]"};
    carl.Join(wire::JoinRoom{"R"});
    Strings expected = cache;
    expected.push_back("open Battle");
    EXPECT_THAT(carl.Heard(), testing::ElementsAreArray(expected));
}

TEST_F(RoomServiceTest, EachReceiverGroupReachesItsPlayers) {
    ann.Join(wire::CreateRoom{"R", Settings(3)});
    bob.Join(wire::JoinRoom{"R"});
    carl.Join(wire::JoinRoom{"R"});
    ann.Heard();
    bob.Heard();
    RoomGuest* const guests[] = {&ann, &bob, &carl};
    const auto call = [](std::int64_t receivers) { return wire::CallRemote{7, "RPC", {}, receivers, false}; };
    const std::tuple<RoomGuest*, wire::Ask, std::vector<bool>> cases[] = {
        {&ann, Event(1, {}, 0), {false, true, true}},  {&ann, Event(1, {}, 1), {true, true, true}},
        {&bob, Event(1, {}, 2), {true, false, false}}, {&ann, Event(1, {}, 2), {true, false, false}},
        {&bob, call(0), {true, false, true}},          {&bob, call(1), {true, false, true}},
        {&bob, call(2), {true, false, false}},         {&ann, call(2), {false, false, false}},
    };
    int round = 0;
    for (const auto& [sender, ask, reached] : cases) {
        ++round;
        sender->Ask(ask);
        for (int guest = 0; guest < 3; ++guest) {
            EXPECT_EQ(guests[guest]->Heard().size(), reached[guest] ? 1u : 0u) << round << " guest " << guest;
        }
    }
}

TEST_F(RoomServiceTest, APlayerWhoLeavesForGoodTakesTheirCacheAlongOnlyWhenTheRoomSaysSo) {
    for (const bool cleanup : {true, false}) {
        const std::string name = cleanup ? "Clean" : "Kept";
        RoomGuest leaver(backend, "leaver");
        leaver.Join(wire::CreateRoom{name, {.maxPlayers = 3, .cleanupCacheOnLeave = cleanup}});
        bob.Join(wire::JoinRoom{name});
        leaver.Ask(wire::CreateObject{1001, "Anchor"});
        leaver.Ask(Event(20, {}, 0, 1));
        bob.Ask(wire::CallRemote{1001, "RPC_Hit", {}, 1, true});
        bob.Ask(Event(21, {}, 0, 1));
        leaver.Ask(wire::CallRemote{3, "RPC_Scene", {}, 1, true});
        bob.Heard();
        leaver.Ask(wire::LeaveRoom{});
        carl.Join(wire::JoinRoom{name});
        if (cleanup) {
            EXPECT_THAT(bob.Heard(), ElementsAre("destroyed 1001", "left 1", "master 2", "entered 3"));
            EXPECT_THAT(carl.Heard(), ElementsAre("event 21 from 2 []"));
        } else {
            EXPECT_THAT(bob.Heard(), ElementsAre("left 1", "master 2", "entered 3"));
            EXPECT_THAT(carl.Heard(),
                        ElementsAre("object 1001 Anchor of 1", "event 20 from 1 []", "call RPC_Hit on 1001 from 2 []",
                                    "event 21 from 2 []", "call RPC_Scene on 3 from 1 []"));
        }
        bob.Ask(wire::LeaveRoom{});
        carl.Ask(wire::LeaveRoom{});
        carl.Heard();
    }
}

TEST_F(RoomServiceTest, ObjectsAreTheirCreatorsAndGoWithTheirBufferedCalls) {
    ann.Join(wire::CreateRoom{"R", Settings(3)});
    bob.Join(wire::JoinRoom{"R"});
    EXPECT_EQ(ann.Refusal(wire::CreateObject{1999, "Anchor"}), "");
    EXPECT_EQ(bob.Refusal(wire::CreateObject{2001, "Anchor"}), "");
    const std::pair<wire::Ask, const char*> cases[] = {
        {wire::CreateObject{2002, "Anchor"}, "creator's"},       {wire::CreateObject{1000, "Anchor"}, "creator's"},
        {wire::CreateObject{-1999, "Anchor"}, "creator's"},      {wire::CreateObject{1, "Anchor"}, "creator's"},
        {wire::CreateObject{1999, "Anchor"}, "in use"},          {wire::DestroyObject{2001 + 1}, "no object"},
        {wire::CallRemote{1998, "RPC", {}, 0, true}, "no view"},
    };
    for (const auto& [ask, reason] : cases) EXPECT_THAT(ann.Refusal(ask), HasSubstr(reason)) << ask.index();
    EXPECT_THAT(bob.Refusal(wire::DestroyObject{1999}), HasSubstr("owner or the master"));

    ann.Ask(wire::CallRemote{2001, "RPC_Grow", {}, 1, true});
    ann.Ask(wire::DestroyObject{2001});  // the master client's right
    bob.Ask(wire::CallRemote{1999, "RPC_Other", {}, 1, true});
    EXPECT_THAT(bob.Heard(),
                ElementsAre("object 1999 Anchor of 1", "call RPC_Grow on 2001 from 1 []", "destroyed 2001"));
    EXPECT_EQ(bob.Refusal(wire::CreateObject{2001, "Anchor"}), "");
    carl.Join(wire::JoinRoom{"R"});
    EXPECT_THAT(carl.Heard(),
                ElementsAre("object 1999 Anchor of 1", "call RPC_Other on 1999 from 2 []", "object 2001 Anchor of 2"));
}

TEST_F(RoomServiceTest, BadInputIsRefusedWithItsCauseAndChangesNothing) {
    ann.Join(wire::CreateRoom{"R", Settings(3)});
    bob.Join(wire::JoinRoom{"R"});
    const auto cached = [](wire::Value value) { return Event(7, {std::move(value)}, 1, 1); };
    const std::pair<wire::Ask, const char*> cases[] = {
        {cached(wire::Byte{256}), "byte"},
        {cached(wire::Byte{-1}), "byte"},
        {cached(wire::Short{INT16_MAX + 1}), "short"},
        {cached(wire::Int{std::int64_t{INT32_MIN} - 1}), "an int"},
        {cached(wire::Float{1e39}), "float"},
        {cached(wire::Vector{0, 0, -1e39}), "float"},
        {cached(wire::Custom{256, {}}), "code"},
        {cached(wire::Text{std::string(kLargestValue + 1, 't')}), "too long"},
        {cached(wire::Custom{1, {std::string(kLargestValue + 1, 'c')}}), "too long"},
        {Event(7, wire::Values(kMostValues + 1, wire::Flag{}), 1, 1), "too many"},
        {Event(256, {}, 1, 1), "code"},
        {Event(-1, {}, 1, 1), "code"},
        {Event(7, {}, 3, 1), "receivers"},
        {Event(7, {}, 1, 3), "caching"},
        {wire::CallRemote{5, "", {}, 1, true}, "method"},
        {wire::CallRemote{5, "RPC", {wire::Short{-40000}}, 1, true}, "short"},
        {wire::CallRemote{5, "RPC", {}, -1, true}, "receivers"},
        {wire::CreateObject{1001, ""}, "path"},
        {wire::CreateObject{1001, "Anchor", 1e39}, "x"},
        {wire::CreateObject{1001, "Anchor", 0, 0, -1e39}, "rotation"},
        {wire::LoadRoomScene{""}, "scene"},
        {wire::LoadRoomScene{std::string(kLongestName + 1, 's')}, "scene"},
        {wire::SetNickname{std::string(kLongestName + 1, 'n')}, "nickname"},
    };
    for (const auto& [ask, reason] : cases) EXPECT_THAT(ann.Refusal(ask), HasSubstr(reason)) << ask.index();
    EXPECT_THAT(bob.Refusal(wire::LoadRoomScene{"Battle"}), HasSubstr("master client"));

    RoomGuest outsider(backend, "outsider"), stranger(backend, "stranger", false);
    for (const wire::Ask& ask : std::vector<wire::Ask>{
             Event(1), wire::CallRemote{5, "RPC"}, wire::CreateObject{1, "Anchor"}, wire::DestroyObject{1},
             wire::LoadRoomScene{"Battle"}, wire::SetRoomOpen{false}, wire::LeaveRoom{}}) {
        EXPECT_THAT(outsider.Refusal(ask), HasSubstr("in no room")) << ask.index();
        EXPECT_THAT(stranger.Refusal(ask), HasSubstr("not entered")) << ask.index();
    }
    EXPECT_THAT(outsider.Refusal(wire::EnterRooms{"again"}), HasSubstr("already"));
    RoomGuest nobody(backend, "");
    EXPECT_THAT(nobody.Refusal(wire::EnterRooms{}), HasSubstr("signed in"));

    EXPECT_THAT(bob.Heard(), IsEmpty());
    carl.Join(wire::JoinRoom{"R"});
    EXPECT_THAT(carl.Heard(), IsEmpty());
    EXPECT_EQ(carl.JoinCode(wire::JoinRoom{"R"}), kOperationNotAllowed);
}

TEST_F(RoomServiceTest, TheCacheStopsAtItsBound) {
    ann.Join(wire::CreateRoom{"R", Settings(2)});
    bob.Join(wire::JoinRoom{"R"});
    for (std::size_t item = 1; item < wire::kMostCachedItems; ++item) {
        // Within the rate that a link may keep up.
        if (item % 500 == 0) Pass(1000);
        ann.Ask(Event(1, {}, 0, 1));
    }
    ann.Ask(wire::CreateObject{1001, "Anchor"});
    for (const wire::Ask& ask : std::vector<wire::Ask>{Event(2, {}, 0, 1), wire::CallRemote{1001, "RPC", {}, 0, true},
                                                       wire::CreateObject{1002, "Anchor"}}) {
        EXPECT_THAT(ann.Refusal(ask), HasSubstr("cache is full")) << ask.index();
    }
    EXPECT_EQ(bob.Heard().size(), wire::kMostCachedItems + 2) << "the event and the call are heard all the same";
    ann.Ask(Event(1, {}, 0, 2));
    EXPECT_EQ(ann.Refusal(Event(2, {}, 0, 1)), "");
}

TEST_F(RoomServiceTest, ALinkThatAsksTooFastIsRefusedUntilItsBudgetFillsAgain) {
    ann.Join(wire::CreateRoom{"R", Settings(2)});
    bob.Join(wire::JoinRoom{"R"});
    std::ignore = bob.Heard();
    int passed = 0;
    while (ann.Refusal(Event(1)).empty()) ++passed;
    // The join spent one of the burst.
    EXPECT_EQ(passed, wire::kRoomRequestsAtOnce - 1);
    EXPECT_THAT(ann.Refusal(wire::SetRoomOpen{false}), HasSubstr("too many requests"));
    EXPECT_EQ(bob.Heard().size(), passed) << "a refused event reaches nobody";
    EXPECT_EQ(bob.Refusal(Event(1)), "") << "another link has its own budget";
    Pass(100);
    for (int request = 0; request < wire::kRoomRequestsPerSecond / 10; ++request) EXPECT_EQ(ann.Refusal(Event(1)), "");
    EXPECT_THAT(ann.Refusal(Event(1)), HasSubstr("too many requests"));
}

TEST_F(RoomServiceTest, HoldsTwoThousandBattlesAndRefusesARoomPastItsBound) {
    constexpr std::size_t kBattles = 2000;
    RoomService service("region", [] { return std::int64_t{0}; });
    std::size_t players = 0;
    const auto enter = [&] { return service.Enter({std::to_string(++players), "Player"}, "", [](wire::RoomNews) {}); };
    for (std::size_t room = 0; room < wire::kMostRooms; ++room) {
        const std::string name = "R" + std::to_string(room);
        ASSERT_TRUE(
            std::holds_alternative<wire::RoomState>(service.Handle(enter(), wire::CreateRoom{name, Settings(2)})));
        if (room >= kBattles) continue;
        ASSERT_TRUE(std::holds_alternative<wire::RoomState>(service.Handle(enter(), wire::JoinRoom{name})));
    }
    const auto refused = service.Handle(enter(), wire::CreateRoom{"one more", Settings(2)});
    EXPECT_THAT(std::get<wire::RoomRefusal>(refused).message, HasSubstr("full of rooms"));
}

TEST_F(RoomServiceTest, TimesRunOutWhileNoGameSaysAnything) {
    TemporaryFolder realTimeFolder;
    BuiltInBackend realTime{realTimeFolder.Path(), {}, BuiltInBackend::Pace::realTime};
    RoomGuest dan(realTime, "dan"), eve(realTime, "eve");
    dan.Join(wire::CreateRoom{"R", {.playerTtlMs = 50}});
    eve.Join(wire::JoinRoom{"R"});
    dan.Cut();
    using namespace std::chrono_literals;
    Strings heard;
    for (const auto end = std::chrono::steady_clock::now() + 5s;
         heard.size() < 3 && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
        for (std::string& news : eve.Heard()) heard.push_back(std::move(news));
    }
    EXPECT_THAT(heard, ElementsAre("inactive 1", "master 2", "left 1"));
}

}  // namespace

}  // namespace backend
