/*
 * Joins two battles in one process through two fake rooms, by carrying what each room recorded
 * over to the other side. After each frame of both, `Exchange` reads the new events and calls from
 * where it last stopped and delivers them until both are quiet. Events go to the `MultiSpawn` of
 * the receiving game, and calls go to the view paired with the one they were made on. Each
 * delivery first makes the receiving engine current, because the lookups depend on it.
 */
#include "support/room_relay.h"

#include "scenes/battle/pieces/room_events.h"

namespace {

std::shared_ptr<FakeRoom> RoomOf(int actor) {
    auto room = std::make_shared<FakeRoom>();
    room->localActor = actor;
    return room;
}

// Runs after the defaults are in place, so `adjust` can change or replace each of them.
BattleOptions Adjusted(BattleOptions options, const std::function<void(BattleOptions&)>& adjust) {
    if (adjust) adjust(options);
    return options;
}

}  // namespace

// The room's `localActor` must be set before this call, as it becomes the owner's id. The lambda
// shares ownership of the room. It gives both bases the `NetView` that the constructor of
// `RoomRelay` reads for its pairs.
BattleOptions OnFakeRoom(const std::shared_ptr<FakeRoom>& room) {
    return {.setup = {.ownerId = room->localActor},
            .add =
                [room](BattleScene& battle) {
                    AddRoomEvents(battle).link = room;
                    for (ZivozudLife* base : {battle.mine.base.Get(), battle.theirs.base.Get()})
                        base->gameObject().Add<NetView>();
                },
            .trees = {TreeCode::arrowTree},
            .wardens = {WardenCode::spikeep}};
}

// The members are built in the order of their declaration: the rooms, the battles made on them,
// then the sides that refer to both.
RoomRelay::RoomRelay(const std::function<void(BattleOptions&)>& adjust)
    : firstRoom(RoomOf(1)),
      secondRoom(RoomOf(2)),
      first(Adjusted(OnFakeRoom(firstRoom), adjust)),
      second(Adjusted(OnFakeRoom(secondRoom), adjust)),
      firstSide_{*firstRoom, first},
      secondSide_{*secondRoom, second} {
    // The boards mirror each other: what is `mine` on the first is `theirs` on the second.
    Pair(*first.scene.mine.base->Get<NetView>(), *second.scene.theirs.base->Get<NetView>());
    Pair(*first.scene.theirs.base->Get<NetView>(), *second.scene.mine.base->Get<NetView>());
}

void RoomRelay::Pair(const NetView& one, const NetView& other) {
    // Stored both ways, so that a call from either board finds its counterpart.
    pairs_[&one] = &other;
    pairs_[&other] = &one;
}

void RoomRelay::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        first.Frames();
        second.Frames();
        // Only after both have stepped, so neither hears within a frame what the other said in it.
        Exchange();
    }
}

void RoomRelay::Run(double seconds) {
    Frames(static_cast<int>(std::lround(seconds * Driver::kFramesPerSecond)));
}

bool RoomRelay::RunUntil(const std::function<bool()>& done, double seconds) {
    // Unlike `RunTogetherUntil`, `done` is asked only after a frame; with 0 seconds it is not
    // asked at all.
    for (long frame = std::lround(seconds * Driver::kFramesPerSecond); frame > 0; --frame) {
        Frames();
        if (done()) return true;
    }
    return false;
}

void RoomRelay::Deliver(Side& to, int sender, const Rooms::EventData& event) {
    to.game.engine.MakeCurrent();
    FindByType<MultiSpawn>()->OnNetEvent({event.code, event.content, sender, event.fromMaster});
}

// Until neither has anything more to say.
void RoomRelay::Exchange() {
    // A delivery may make the receiver raise something in turn, so the rounds go on until one
    // finds nothing new.
    for (bool said = true; said;) {
        said = false;
        for (auto [from, to] : {std::pair{&firstSide_, &secondSide_}, {&secondSide_, &firstSide_}}) {
            const int sender = from->room.localActor;
            for (; from->events < from->room.raised.size(); ++from->events, said = true) {
                // A copy, since a delivery may add to `raised` and move its elements. The loop
                // reads the size anew for the same reason.
                const FakeRoom::Raised event = from->room.raised[from->events];
                if (event.caching == Rooms::Caching::removeFromRoomCache) continue;
                const Rooms::EventData data{event.code, event.content, sender, sender == from->room.masterActor};
                const bool toMaster = event.receivers == Rooms::Receivers::masterClient;
                // An event for the master alone stays with the sender if the sender is the master,
                // and otherwise goes only to the other side. One for `all` reaches both, and with
                // any other receivers it goes only across.
                if (event.receivers == Rooms::Receivers::all || (toMaster && sender == from->room.masterActor))
                    Deliver(*from, sender, data);
                if (event.receivers != Rooms::Receivers::masterClient || sender != from->room.masterActor)
                    Deliver(*to, sender, data);
            }
            // In each pass a side's events all go before its calls, whichever it made first.
            for (; from->calls < from->room.calls.size(); ++from->calls, said = true) {
                const FakeRoom::Call call = from->room.calls[from->calls];
                const auto paired = pairs_.find(call.view);
                // A call on a view that was never given to `Pair` is dropped, though still counted
                // as passed on.
                if (paired == pairs_.end()) continue;
                to->game.engine.MakeCurrent();
                to->room.Hear(*paired->second, call.method, call.arguments, sender);
            }
        }
    }
}
