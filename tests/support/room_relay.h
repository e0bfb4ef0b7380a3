#pragma once

#include "support/battle.h"
#include "support/fake_room.h"

// A battle of arrow trees and spikeeps whose room events go through `room`, the local actor's seat.
BattleOptions OnFakeRoom(const std::shared_ptr<FakeRoom>& room);

// Two boards of one online battle, actor 1 the master, joined by a room that passes on at once what each raises.
class RoomRelay {
public:
    // `adjust` changes what both battles are made of.
    explicit RoomRelay(const std::function<void(BattleOptions&)>& adjust = {});

    // A frame of each, then what they said to each other.
    void Frames(int count = 1);
    void Run(double seconds);
    // False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double seconds);
    // The other board's copy of the base, tree or warden that owns a view on this one.
    void Pair(const NetView& one, const NetView& other);

    std::shared_ptr<FakeRoom> firstRoom, secondRoom;
    Battle first, second;

private:
    struct Side {
        FakeRoom& room;
        Battle& game;
        std::size_t events = 0;
        std::size_t calls = 0;
    };

    void Exchange();
    void Deliver(Side& to, int sender, const Rooms::EventData& event);

    Side firstSide_, secondSide_;
    std::map<const NetView*, const NetView*> pairs_;
};
