/*
 * Plays several whole games in one process against a shared backend and checks what each of them
 * hears from the room service. Calls to Rooms, NetView and GameObject act on the engine that is
 * current, so a test makes a player's engine current before it speaks for that player. It then
 * runs the games together for a while, during which requests go out and answers come back as
 * callbacks, events and remote calls. These are written down as short lines of text in each seat,
 * and reading the callback lines empties them, so an expectation covers what came since the last
 * look.
 */
#include <gmock/gmock.h>

#include "platform/auth.h"
#include "platform/game_services.h"
#include "platform/online/net_values.h"
#include "platform/rooms.h"
#include "platform/text_format.h"
#include "support/game.h"

namespace {

using Rooms::Caching;
using Rooms::ClientState;
using Rooms::DisconnectCause;
using Rooms::Receivers;
using testing::ElementsAre;
using testing::IsEmpty;

// Marks the kinds that would otherwise read alike: a byte 200, a short -3 and an int 70000 come
// out as "b200 s-3 70000 ". The other kinds carry no mark, so an int 1 and a float 1 both read "1
// ". Each value ends in a space, the last one too, and the expected lines rely on it.
std::string Said(const NetValues& values) {
    std::string said;
    for (const NetValue& value : values) {
        said += std::visit(
            [](const auto& held) -> std::string {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, Vec3>) {
                    return Text("(", held.x, ",", held.y, ",", held.z, ")");
                } else if constexpr (std::is_same_v<T, NetCustom>) {
                    return Text("#", int(held.code), ":", held.bytes);
                } else if constexpr (std::is_same_v<T, std::uint8_t>) {
                    return Text("b", int(held));
                } else if constexpr (std::is_same_v<T, std::int16_t>) {
                    return Text("s", held);
                } else {
                    return Text(held);
                }
            },
            value);
        said += ' ';
    }
    return said;
}

// What a player's game hears from the room service, a line a callback.
class Ears : public RoomCallbacks {
public:
    // Hands over the lines and leaves an empty list behind, so no line is checked twice.
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }
    void Note(std::string line) { lines_.push_back(std::move(line)); }

    void OnConnectedToMaster() override { Note("connected"); }
    // The watchdog decides by the room it was in.
    void OnDisconnected(DisconnectCause cause) override {
        // Asks for the room while the callback runs: at this moment the service must still name
        // it, although InRoom() is false once the disconnection is over.
        Note(Text("disconnected ", static_cast<int>(cause), Rooms::InRoom() ? " in " + Rooms::RoomName() : ""));
    }
    void OnJoinedLobby() override { Note("lobby"); }
    void OnRoomListUpdate(const std::vector<Rooms::RoomInfo>& rooms) override {
        std::string line = "list";
        // One room with one of two seats taken gives "list Room42:1/2", and an empty lobby gives
        // just "list".
        for (const auto& room : rooms) line += Text(" ", room.name, ":", room.playerCount, "/", room.maxPlayers);
        Note(line);
    }
    void OnCreatedRoom() override { Note("created"); }
    void OnCreateRoomFailed(std::int16_t code, const std::string&) override { Note(Text("create failed ", code)); }
    void OnJoinedRoom() override { Note("joined"); }
    void OnJoinRoomFailed(std::int16_t code, const std::string&) override { Note(Text("join failed ", code)); }
    void OnJoinRandomFailed(std::int16_t code, const std::string&) override { Note(Text("random failed ", code)); }
    void OnLeftRoom() override { Note("left"); }
    void OnPlayerEnteredRoom(const Rooms::Player& player) override { Note(Text("entered ", player.actorNumber)); }
    void OnPlayerLeftRoom(const Rooms::Player& player) override {
        // A player whose seat is kept for a return is "away", one who has left for good is "gone".
        Note(Text(player.isInactive ? "away " : "gone ", player.actorNumber));
    }
    void OnMasterClientSwitched(const Rooms::Player& master) override { Note(Text("master ", master.actorNumber)); }

private:
    std::vector<std::string> lines_;
};

// Builds the line that Ears::OnDisconnected writes, so the two must change together. Without a
// room it has no " in " part.
std::string Disconnected(DisconnectCause cause, const std::string& room = "") {
    return Text("disconnected ", static_cast<int>(cause), room.empty() ? "" : " in " + room);
}

// A scene where a player of the room knows one object by a scene view id, and notes the calls it gets.
void SharedPanel(std::vector<std::string>& calls) {
    GameObject& panel = GameObject::Create("panel");
    NetView& view = panel.Add<NetView>();
    view.SetSceneViewId(5);
    // Keeps a reference to the list, not a copy, so the list has to outlive the panel. The
    // sender's number closes the line, as in "Hit 1 from 1".
    view.OnRpc("Hit", &panel, [&calls](const NetValues& arguments, const Rooms::Player& sender) {
        calls.push_back(Text("Hit ", Said(arguments), "from ", sender.actorNumber));
    });
}

// One player's game, signed in, with an empty scene and a waiting room.
class Seat {
public:
    // Builds the game, signs its player in and then sets up the listeners. The scene and both
    // subscriptions hold this, so a seat must stay at the address where it was built; tests keep
    // seats as locals and pass pointers. A sign-in that fails or takes too long throws, which ends
    // the test before it can run on without a user.
    Seat(const SharedBackend& shared, const std::string& name, bool signIn = true)
        : game({.name = name,
                .backend = &shared,
                .scenes = {{0, "Empty", [this] { SharedPanel(calls); }}, {1, "Waiting", [] {}}}}) {
        game.engine.MakeCurrent();
        if (signIn) {
            GamePlatform::Activate({.requestServerCode = true});
            const auto proof = GamePlatform::Authenticate();
            // RunUntil gives false when the time is up first, and Failed() is asked only once the
            // answer is there.
            if (!game.RunUntil([&] { return proof.Done(); }, 20) || proof.Failed())
                throw std::runtime_error("no proof");
            // The server code comes from the platform sign-in above, so that has to be done before
            // this step can start.
            const auto user = Auth::SignInWithCredential({GamePlatform::ServerCode()});
            if (!game.RunUntil([&] { return user.Done(); }, 20) || user.Failed())
                throw std::runtime_error("no sign-in");
        }
        game.engine.MakeCurrent();
        GameObject& ears = GameObject::Create("ears");
        // Both subscriptions below are tied to this object, so it has to outlast a change of scene
        // or the seat would go deaf after LoadLevel.
        ears.KeepAcrossScenes();
        heard = ears.Add<Ears>();
        Rooms::OnEvent().Subscribe(&ears, [this](const Rooms::EventData& event) {
            // Code 4 from actor 1 with a byte 1 becomes "4 from 1: b1 ", and an event without
            // content ends right after the colon and space.
            events.push_back(Text(int(event.code), " from ", event.sender, ": ", Said(event.content)));
        });
        // Notes just the state entered, since the state left is the entry before it.
        Rooms::OnStateChanged().Subscribe(&ears, [this](ClientState, ClientState state) { states.push_back(state); });
    }

    // Makes this game's engine the current one, for calls to the service.
    void Here() { game.engine.MakeCurrent(); }
    // Leaves this seat's engine current, and several tests count on that: a Rooms question right
    // after Heard() is answered for the same player.
    std::vector<std::string> Heard() {
        Here();
        return heard->Take();
    }

    Game game;
    Ref<Ears> heard;
    std::vector<std::string> events;
    std::vector<std::string> calls;
    std::vector<ClientState> states;
};

// Runs the listed games side by side so that what one sends can reach the others. A seat left out
// of the list is not moved on by this call.
void Play(std::vector<Seat*> seats, double seconds = 1) {
    std::vector<Driver*> games;
    for (Seat* seat : seats) games.push_back(&seat->game);
    RunTogether(games, seconds);
}

// False when the backend has no room service to connect to.
bool Connect(std::vector<Seat*> seats) {
    // Sends out the requests of all seats before any game runs, so they connect during the same
    // two seconds.
    for (Seat* seat : seats) {
        seat->Here();
        EXPECT_TRUE(Rooms::ConnectUsingSettings());
    }
    Play(seats, 2);
    for (Seat* seat : seats) {
        seat->Here();
        if (!Rooms::IsConnected()) return false;
        // Takes the "connected" line away, so a test's first look at a seat starts after the
        // connection.
        EXPECT_THAT(seat->Heard(), ElementsAre("connected"));
    }
    return true;
}

// Two seats make a third player's join fail as full. A lost player's seat is kept for 60000 ms,
// well beyond the 8 seconds or so that Ann needs in the test of the lost link, and the mode is
// what JoinRandomRoom is matched against.
const Rooms::RoomOptions kBattleRoom{.maxPlayers = 2, .playerTtlMs = 60000, .properties = {{"mode", "full"}}};

// Ann's room, which Bob joins.
bool Meet(Seat& ann, Seat& bob, const Rooms::RoomOptions& options = kBattleRoom) {
    if (!Connect({&ann, &bob})) return false;
    ann.Here();
    EXPECT_TRUE(Rooms::CreateRoom("Room42", options));
    Play({&ann, &bob});
    bob.Here();
    EXPECT_TRUE(Rooms::JoinRoom("Room42"));
    Play({&ann, &bob});
    // Who is already in the room hears of the newcomer; the newcomer hears "joined" and nothing
    // about those before him.
    EXPECT_THAT(ann.Heard(), ElementsAre("created", "joined", "entered 2"));
    EXPECT_THAT(bob.Heard(), ElementsAre("joined"));
    return true;
}

// A macro because ASSERT_TRUE returns from the function it stands in: inside a helper it would end
// the helper and let the test go on.
#define NEEDS_ROOM_SERVICE(connected) ASSERT_TRUE(connected) << "the room service does not answer"

TEST(Rooms, ValuesKeepTheirKindOnTheWireAndThoseOutOfRangeAreRefused) {
    // Takes values from the ends of their ranges, such as 255 and -32768, text beyond ASCII, and
    // bytes that begin with a zero. The length 2 is given because the string would otherwise end
    // at that zero.
    const NetValues everyKind{false,
                              std::uint8_t{255},
                              std::int16_t{-32768},
                              std::int32_t{-7},
                              -0.25f,
                              Vec3{1, -2, 3.5f},
                              "숲",
                              NetCustom{255, std::string("\0x", 2)}};
    const auto onWire = NetValuesOnWire::ToWire(everyKind);
    ASSERT_TRUE(onWire);
    EXPECT_EQ(NetValuesOnWire::FromWire(*onWire), everyKind);
    // A bare wire number comes back as the 32-bit kind, which matters because NetValues compares
    // kinds as well as numbers.
    EXPECT_EQ(NetValuesOnWire::FromWire({wire::Int{7}}), NetValues{std::int32_t{7}});

    const float infinite = std::numeric_limits<float>::infinity();
    // One value that is not finite, even a single component of a vector, makes the whole list
    // unsendable, although the 1 before it is fine.
    for (const NetValue& unsendable : {NetValue{std::nanf("")}, NetValue{Vec3{0, infinite, 0}}}) {
        EXPECT_FALSE(NetValuesOnWire::ToWire({1, unsendable}));
    }
    // The wire types can hold more than the game's types, so the check has to be made on reading.
    // The numbers lie just outside: 256 for a byte, 32768 for a short, and 1LL << 31, which is
    // 2147483648, one more than an int32 holds. 1e39 is an ordinary double but larger than the
    // largest float, about 3.4e38.
    const wire::Value outOfRange[] = {
        wire::Byte{-1},        wire::Byte{256},      wire::Short{32768},        wire::Short{-32769},
        wire::Int{1LL << 31},  wire::Float{1e39},    wire::Float{std::nan("")}, wire::Vector{0, 0, -1e39},
        wire::Custom{256, {}}, wire::Custom{-1, {}},
    };
    for (const wire::Value& value : outOfRange) {
        // The good flag in front shows that one bad value refuses the list. On failure the index
        // tells the kind of value, not its place in the table.
        EXPECT_FALSE(NetValuesOnWire::FromWire({wire::Flag{true}, value})) << value.index();
    }
}

TEST(Rooms, EachWayOfLosingTheServiceHasItsCause) {
    struct Case {
        const char* what;
        bool signedIn;
        bool reachable;
        // Empty in the cases that fail before there is a connection. Otherwise it is run once Ann
        // is in her room, and it decides which half of the loop below applies.
        std::function<void(Seat&)> lose;
        DisconnectCause cause;
    };
    const Case cases[] = {
        {"nobody signed in", false, true, {}, DisconnectCause::invalidAuthentication},
        {"out of reach", true, false, {}, DisconnectCause::exceptionOnConnect},
        {"the link fails", true, true, [](Seat& seat) { seat.game.NetDown(); }, DisconnectCause::exception},
        {"the service goes silent", true, true, [](Seat& seat) { seat.game.NetDelay(5); },
         DisconnectCause::clientTimeout},
        {"the game hangs up", true, true, [](Seat&) { Rooms::Disconnect(); }, DisconnectCause::disconnectByClientLogic},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A new backend for each case, so that no Room42 is left over when the next case creates
        // its own.
        const SharedBackend shared;
        Seat ann(shared, "Ann", test.signedIn);
        // Comes after the seat is built, because the sign-in in its constructor has to succeed
        // first in this case.
        if (!test.reachable) ann.game.NetDown();
        if (test.lose) {
            NEEDS_ROOM_SERVICE(Connect({&ann}));
            ann.Here();
            EXPECT_FALSE(Rooms::CloudRegion().empty());
            Rooms::CreateRoom("Room42", kBattleRoom);
            ann.game.Run(1);
            EXPECT_THAT(ann.Heard(), ElementsAre("created", "joined"));
            test.lose(ann);
        } else {
            ann.Here();
            // The request is accepted even when nobody is signed in or the net is down; the
            // failure arrives later as a callback. A second request is refused while the first is
            // still under way.
            EXPECT_TRUE(Rooms::ConnectUsingSettings());
            EXPECT_FALSE(Rooms::ConnectUsingSettings());
        }
        // Long enough for the slowest case, where nothing breaks and the client has to give up
        // waiting by itself.
        ann.game.Run(10);
        EXPECT_THAT(ann.Heard(), ElementsAre(Disconnected(test.cause, test.lose ? "Room42" : "")));
        EXPECT_FALSE(Rooms::InRoom());
        // The shortest path is connecting, disconnecting, disconnected. The check also guards the
        // step back from end() below, hence ASSERT.
        ASSERT_GE(ann.states.size(), 3u);
        EXPECT_THAT(std::vector(ann.states.end() - 2, ann.states.end()),
                    ElementsAre(ClientState::disconnecting, ClientState::disconnected));
        EXPECT_EQ(ann.states.front(), ClientState::connectingToMaster);

        if (!test.lose) continue;
        // Undoes both the delay and the cut, whichever of them the case used, before the way back
        // is tried.
        ann.game.NetDelay(0);
        ann.game.NetUp();
        ann.Here();
        // Reconnect leads back to the service but not into the room: "connected" is the one line
        // that follows.
        EXPECT_TRUE(Rooms::Reconnect());
        ann.game.Run(3);
        EXPECT_THAT(ann.Heard(), ElementsAre("connected"));
    }
}

TEST(Rooms, PlayersMeetByModeAndTheServiceSaysWhyNot) {
    const SharedBackend shared;
    Seat ann(shared, "Ann"), bob(shared, "Bob"), carl(shared, "Carl");
    NEEDS_ROOM_SERVICE(Connect({&ann, &bob, &carl}));
    carl.Here();
    // Two more listeners in Carl's game, one disabled and one on an object that is switched off
    // after the component was added. They must stay silent, while Carl's own listener hears four
    // refusals in the course of the test.
    Ears& disabled = GameObject::Create("disabled").Add<Ears>();
    disabled.SetEnabled(false);
    GameObject& switchedOff = GameObject::Create("switched off");
    Ears& inactive = switchedOff.Add<Ears>();
    switchedOff.SetActive(false);
    bob.Here();
    // Bob enters the lobby before any room exists, so his first list is empty and Ann's room
    // arrives as an update.
    EXPECT_TRUE(Rooms::JoinLobby());
    Play({&ann, &bob});
    EXPECT_THAT(bob.Heard(), ElementsAre("lobby", "list"));
    ann.Here();
    EXPECT_FALSE(Rooms::Instantiate("Player/Anchor", {}));
    EXPECT_TRUE(Rooms::CreateRoom("Room42", kBattleRoom));
    Play({&ann, &bob});
    EXPECT_THAT(ann.Heard(), ElementsAre("created", "joined"));
    EXPECT_THAT(bob.Heard(), ElementsAre("list Room42:1/2"));

    struct Case {
        const char* what;
        std::function<bool()> ask;
        std::string heard;
    };
    // Each request is accepted when made, and the refusal comes later through the callback that
    // belongs to it, with the service's code.
    const Case refusals[] = {
        {"another mode",
         [] {
             return Rooms::JoinRandomRoom({{"mode", "half"}});
         },
         Text("random failed ", Rooms::kNoMatchFound)},
        {"no such room", [] { return Rooms::JoinRoom("Room7"); }, Text("join failed ", Rooms::kGameDoesNotExist)},
        {"a name in use", [] { return Rooms::CreateRoom("Room42", kBattleRoom); },
         Text("create failed ", Rooms::kGameIdAlreadyExists)},
    };
    for (const Case& test : refusals) {
        SCOPED_TRACE(test.what);
        carl.Here();
        EXPECT_TRUE(test.ask());
        // Has to be read before the games run, because the answer arrives during Play. Afterwards
        // the state is back at connectedToMaster, so Carl can ask again without a new connection.
        EXPECT_EQ(Rooms::State(), ClientState::joining);
        Play({&ann, &bob, &carl});
        EXPECT_THAT(carl.Heard(), ElementsAre(test.heard));
        EXPECT_EQ(Rooms::State(), ClientState::connectedToMaster);
    }

    bob.Here();
    // Matches on the property that Ann's room was created with; "half" found nothing above.
    // Entering the room also takes Bob out of the lobby.
    EXPECT_TRUE(Rooms::JoinRandomRoom({{"mode", "full"}}));
    Play({&ann, &bob, &carl});
    EXPECT_THAT(bob.Heard(), ElementsAre("joined"));
    EXPECT_THAT(ann.Heard(), ElementsAre("entered 2"));
    bob.Here();
    EXPECT_EQ(Rooms::RoomName(), "Room42");
    EXPECT_EQ(Rooms::PlayerTtlMs(), 60000);
    EXPECT_FALSE(Rooms::InLobby());
    const auto players = Rooms::Players();
    ASSERT_EQ(players.size(), 2u);
    // FieldsAre goes by position, so a field added to or moved within Rooms::Player has to be
    // followed here. The list is read in Bob's game: the last flag but one is true for him, the
    // last for Ann as master. The user ids are not known beforehand, so they are just compared
    // with each other.
    EXPECT_THAT(players[0], testing::FieldsAre(1, "Ann", testing::_, false, false, true));
    EXPECT_THAT(players[1], testing::FieldsAre(2, "Bob", testing::_, false, true, false));
    EXPECT_NE(players[0].userId, players[1].userId);

    carl.Here();
    // Both seats are taken, so this time the room is found but refused as full.
    EXPECT_TRUE(Rooms::JoinRoom("Room42"));
    Play({&ann, &bob, &carl});
    EXPECT_THAT(carl.Heard(), ElementsAre(Text("join failed ", Rooms::kGameFull)));
    EXPECT_THAT(disabled.Take(), IsEmpty());
    EXPECT_THAT(inactive.Take(), IsEmpty());

    ann.Here();
    EXPECT_TRUE(Rooms::LeaveRoom());
    // The first request is still under way, as no game has run since.
    EXPECT_FALSE(Rooms::LeaveRoom());
    Play({&ann, &bob, &carl});
    EXPECT_THAT(ann.Heard(), ElementsAre("left"));
    EXPECT_FALSE(Rooms::InRoom());
    // Ann left of her own will, so her seat is given up at once despite the time to live, and she
    // is "gone" rather than "away". The order of the two lines is left open.
    EXPECT_THAT(bob.Heard(), testing::UnorderedElementsAre("gone 1", "master 2"));
    // Answered for Bob, whose engine Heard() has just made current.
    EXPECT_TRUE(Rooms::IsMasterClient());
    EXPECT_EQ(Rooms::PlayerCount(), 1);
}

TEST(Rooms, EventsReachTheirReceiversAndTheCacheGreetsLaterJoiners) {
    const SharedBackend shared;
    Seat ann(shared, "Ann"), bob(shared, "Bob"), carl(shared, "Carl");
    Rooms::RoomOptions options = kBattleRoom;
    // Leaves a seat for Carl, who joins after the events have been sent.
    options.maxPlayers = 3;
    NEEDS_ROOM_SERVICE(Meet(ann, bob, options));
    const NetValues everyKind{true,
                              std::uint8_t{200},
                              std::int16_t{-3},
                              70000,
                              0.5f,
                              Vec3{1, 2, 3},
                              "숲",
                              NetCustom{7, std::string("\0\1", 2)}};
    ann.Here();
    // Of these events, the first goes to Bob alone, the second is never sent because infinity
    // cannot go on the wire, the third also comes back to Ann herself, and Bob's goes to Ann as
    // master and not to him.
    EXPECT_TRUE(Rooms::RaiseEvent(1, everyKind, Receivers::others, Caching::doNotCache));
    EXPECT_FALSE(Rooms::RaiseEvent(1, {std::numeric_limits<float>::infinity()}, Receivers::all, Caching::doNotCache));
    EXPECT_TRUE(Rooms::RaiseEvent(2, {}, Receivers::all, Caching::doNotCache));
    bob.Here();
    EXPECT_TRUE(Rooms::RaiseEvent(3, {}, Receivers::masterClient, Caching::doNotCache));
    Play({&ann, &bob});
    EXPECT_THAT(ann.events, ElementsAre("2 from 1: ", "3 from 2: "));
    EXPECT_THAT(bob.events, ElementsAre(Text("1 from 1: ", Said(everyKind)), "2 from 1: "));

    ann.Here();
    for (const std::uint8_t batch : {1, 2, 3}) {
        Rooms::RaiseEvent(4, {batch}, Receivers::others, Caching::addToRoomCache);
    }
    // Removal goes by the code and the content, kind included. The byte 2 matches the second
    // cached event and takes it out, while the short 3 does not match the byte 3, so Carl is given
    // b1 and b3.
    Rooms::RaiseEvent(4, {std::uint8_t{2}}, Receivers::others, Caching::removeFromRoomCache);
    Rooms::RaiseEvent(4, {std::int16_t{3}}, Receivers::others, Caching::removeFromRoomCache);
    Play({&ann, &bob});
    carl.Here();
    NEEDS_ROOM_SERVICE(Rooms::ConnectUsingSettings());
    Play({&ann, &bob, &carl});
    Rooms::JoinRoom("Room42");
    Play({&ann, &bob, &carl});
    EXPECT_THAT(carl.events, ElementsAre("4 from 1: b1 ", "4 from 1: b3 "));
    // Two from before and the three live ones. The removals bring him nothing, nor does the replay
    // for Carl.
    EXPECT_THAT(bob.events, testing::SizeIs(5));
}

TEST(Rooms, RemoteCallsRunHereAtOnceAndBufferedOnesAreGivenAgain) {
    const SharedBackend shared;
    Seat ann(shared, "Ann"), bob(shared, "Bob"), carl(shared, "Carl");
    Rooms::RoomOptions options = kBattleRoom;
    options.maxPlayers = 3;
    NEEDS_ROOM_SERVICE(Meet(ann, bob, options));
    ann.Here();
    // Each game has its own panel with this id, and Find looks in the current engine, here Ann's.
    NetView* panel = NetView::Find(5);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->IsMine());
    // Ann is among all and is also the master, so both calls run inside Rpc itself; the list is
    // checked before any game runs.
    panel->Rpc("Hit", Receivers::all, false, {1});
    panel->Rpc("Hit", Receivers::masterClient, false, {2});
    EXPECT_THAT(ann.calls, ElementsAre("Hit 1 from 1", "Hit 2 from 1"));
    panel->Rpc("Hit", Receivers::others, true, {3});
    bob.Here();
    // Bob is not the master, so his own panel stays untouched. The true marks the call as
    // buffered.
    NetView::Find(5)->Rpc("Hit", Receivers::masterClient, true, {4});
    EXPECT_THAT(bob.calls, IsEmpty());
    Play({&ann, &bob});
    EXPECT_THAT(ann.calls, ElementsAre("Hit 1 from 1", "Hit 2 from 1", "Hit 3 from 1", "Hit 4 from 2"));
    EXPECT_THAT(bob.calls, ElementsAre("Hit 1 from 1", "Hit 3 from 1"));

    carl.Here();
    Rooms::ConnectUsingSettings();
    Play({&ann, &bob, &carl});
    Rooms::JoinRoom("Room42");
    Play({&ann, &bob, &carl});
    // Calls 1 and 2 were not buffered and are lost to a later joiner. Call 4 is given to Carl
    // although it was sent to the master alone.
    EXPECT_THAT(carl.calls, ElementsAre("Hit 3 from 1", "Hit 4 from 2"));
}

// The anchor of a player's ground, as the service makes it on every client.
void RegisterAnchor(Seat& seat, std::vector<std::string>& made) {
    seat.Here();
    Rooms::RegisterNetworkTemplate("Player/Anchor",
                                   {"Anchor", [&made](GameObject& anchor) {
                                        // The view is already on the object, with its id and owner
                                        // set, when the template's function runs.
                                        const NetView* view = anchor.Find<NetView>();
                                        made.push_back(Text(view->ViewId(), " of ", view->OwnerActor()));
                                    }});
}

TEST(Rooms, ObjectsGoWithALostLinkAndComeBackWithTheSeat) {
    // Straight back to the seat, or first to the service and then to the room by its name, as the watchdog does.
    for (const bool byName : {false, true}) {
        SCOPED_TRACE(byName ? "rejoined by name" : "reconnected and rejoined");
        const SharedBackend shared;
        Seat ann(shared, "Ann"), bob(shared, "Bob");
        NEEDS_ROOM_SERVICE(Meet(ann, bob));
        std::vector<std::string> annMade, bobMade;
        RegisterAnchor(ann, annMade);
        RegisterAnchor(bob, bobMade);
        ann.Here();
        // The object is there at once, without a run of the games, and Ann, as actor 1, gets the
        // ids 1001 and 1002.
        GameObject* anchor = Rooms::Instantiate("Player/Anchor", {1, 2}, 90);
        ASSERT_TRUE(anchor);
        EXPECT_TRUE(anchor->Find<NetView>()->IsMine());
        EXPECT_EQ(NetView::Find(1001), anchor->Find<NetView>());
        EXPECT_EQ(Rooms::Instantiate("Player/Anchor", {})->Find<NetView>()->ViewId(), 1002);
        Play({&ann, &bob});
        bob.Here();
        ASSERT_TRUE(NetView::Find(1001));
        EXPECT_FALSE(NetView::Find(1001)->IsMine());
        EXPECT_EQ(NetView::Find(1001)->gameObject().Position(), Vec2(1, 2));
        // Bob does not own the anchor, so his Destroy has no effect and the object is still there
        // after a run.
        Rooms::Destroy(NetView::Find(1001)->gameObject());
        Play({&ann, &bob});
        EXPECT_TRUE(NetView::Find(1001));

        ann.game.NetDown();
        Play({&ann, &bob}, 1);
        ann.Here();
        // The objects Ann made over the network go from her own game with the link, though in
        // Bob's game they stay for as long as her seat is kept.
        EXPECT_FALSE(NetView::Find(1001) || NetView::Find(1002));
        EXPECT_FALSE(Rooms::InRoom());
        EXPECT_THAT(ann.Heard(), ElementsAre(Disconnected(DisconnectCause::exception, "Room42")));
        // Gives the service time to notice the silence and tell Bob, who hears "away" because the
        // seat is being held.
        Play({&ann, &bob}, 5);
        EXPECT_THAT(bob.Heard(), testing::UnorderedElementsAre("away 1", "master 2"));
        EXPECT_TRUE(NetView::Find(1001));

        ann.game.NetUp();
        ann.Here();
        if (byName) {
            EXPECT_TRUE(Rooms::Reconnect());
            Play({&ann, &bob}, 2);
            EXPECT_THAT(ann.Heard(), ElementsAre("connected"));
            EXPECT_TRUE(Rooms::RejoinRoom("Room42"));
        } else {
            // Goes through in one step: "connected" is not heard on this way, and the next line is
            // "joined".
            EXPECT_TRUE(Rooms::ReconnectAndRejoin());
        }
        Play({&ann, &bob}, 2);
        EXPECT_THAT(ann.Heard(), ElementsAre("joined"));
        EXPECT_THAT(bob.Heard(), ElementsAre("entered 1"));
        ann.Here();
        // She has her old number, not a new one, which is what makes the objects hers again. The
        // role of master stays with Bob.
        EXPECT_EQ(Rooms::LocalPlayer().actorNumber, 1);
        EXPECT_FALSE(Rooms::IsMasterClient());
        ASSERT_TRUE(NetView::Find(1001));
        EXPECT_EQ(NetView::Find(1001)->OwnerActor(), 1);
        // Each object was built twice in Ann's game, once by Instantiate and once on her return.
        // Bob's copies were never taken away, so his list below has each of them once.
        EXPECT_THAT(annMade, ElementsAre("1001 of 1", "1002 of 1", "1001 of 1", "1002 of 1"));

        // As the owner again, Ann can destroy it for both games, and 1002 is not affected.
        Rooms::Destroy(NetView::Find(1001)->gameObject());
        Play({&ann, &bob});
        bob.Here();
        EXPECT_FALSE(NetView::Find(1001));
        EXPECT_TRUE(NetView::Find(1002));
        EXPECT_THAT(bobMade, ElementsAre("1001 of 1", "1002 of 1"));
    }
}

// What the battle's watchdog does: back to the service at every disconnection, then to the room by its name.
class Rejoiner : public RoomCallbacks {
public:
    // Filled in while still in the room, because after the loss the service no longer counts the
    // player as being in one.
    std::string room;
    void OnConnectedToMaster() override { Rooms::RejoinRoom(room); }
};

TEST(Rooms, AWatchdogThatReconnectsAtOnceGetsItsSeatBack) {
    const SharedBackend shared;
    Seat ann(shared, "Ann"), bob(shared, "Bob");
    NEEDS_ROOM_SERVICE(Meet(ann, bob));
    std::vector<std::string> made;
    RegisterAnchor(ann, made);
    RegisterAnchor(bob, made);
    ann.Here();
    GameObject& watchdog = GameObject::Create("watchdog");
    watchdog.Add<Rejoiner>().room = Rooms::RoomName();
    // Reconnect is called from inside the notice of the disconnection, so the service must be
    // ready for a new attempt by the time it announces this state.
    Rooms::OnStateChanged().Subscribe(&watchdog, [](ClientState, ClientState state) {
        if (state == ClientState::disconnected) {
            EXPECT_TRUE(Rooms::Reconnect());
        }
    });
    Rooms::Instantiate("Player/Anchor", {});
    Play({&ann, &bob});
    ann.game.NetDown();
    // The first attempt starts while the net is still down. A single "disconnected" line in the
    // end means that it held out until the net came back.
    Play({&ann, &bob}, 2);
    ann.game.NetUp();
    Play({&ann, &bob}, 3);
    EXPECT_THAT(ann.Heard(), ElementsAre(Disconnected(DisconnectCause::exception, "Room42"), "connected", "joined"));
    EXPECT_THAT(bob.Heard(), testing::UnorderedElementsAre("away 1", "master 2", "entered 1"));
    ann.Here();
    EXPECT_TRUE(Rooms::InRoom());
    EXPECT_TRUE(NetView::Find(1001));
    // Both games write to this list: Ann's first build, Bob's copy, and Ann's second build on her
    // return.
    EXPECT_THAT(made, ElementsAre("1001 of 1", "1001 of 1", "1001 of 1"));
}

TEST(Rooms, TheMastersSceneIsLoadedByEveryoneAlsoLater) {
    const SharedBackend shared;
    Seat ann(shared, "Ann"), bob(shared, "Bob");
    NEEDS_ROOM_SERVICE(Connect({&ann, &bob}));
    for (Seat* seat : {&ann, &bob}) {
        seat->Here();
        // Set in each game for itself and before it enters the room, so that the master's scene is
        // followed from the start.
        Rooms::SetAutomaticallySyncScene(true);
    }
    ann.Here();
    Rooms::CreateRoom("Room42", kBattleRoom);
    Play({&ann, &bob});
    Rooms::LoadLevel("Waiting");
    Play({&ann, &bob});
    EXPECT_EQ(Scenes::Active().name, "Waiting");
    bob.Here();
    // Bob was not in the room when the scene was loaded, so he has to learn of it on joining.
    Rooms::JoinRoom("Room42");
    Play({&ann, &bob});
    EXPECT_EQ(Scenes::Active().name, "Waiting");
    ann.Here();
    Rooms::LoadLevel("Empty");
    ann.Here();
    NetView::Find(5)->Rpc("Hit", Receivers::all, false, {9});
    Play({&ann, &bob});
    bob.Here();
    EXPECT_EQ(Scenes::Active().name, "Empty");
    EXPECT_THAT(bob.calls, ElementsAre("Hit 9 from 1"));
}

}  // namespace
