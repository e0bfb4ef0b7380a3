#include <bit>
#include <set>

#include "fuzz/fuzz_target.h"
#include "multiplayer/events/room_event_codes.h"
#include "support/room_relay.h"

// Room events heard by one board of an online battle, in the seat of actor 1. The input is a byte for the master's
// seat, then events: the code, the sender, a byte of switches (1: from the master, 2: the room then echoes what the
// board raised, 4 to 28: that many frames after it, in fours), the count of values and the values, each after a byte
// for its kind. Nothing crashes, no two live wardens or trees share an id, and the battle goes on after them.
namespace {

constexpr int kMostValues = 8;

float Float(FuzzInput& input) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(input.Unsigned(4)));
}

NetValue Value(FuzzInput& input) {
    switch (input.Byte() % std::variant_size_v<NetValue>) {
        case 0: return (input.Byte() & 1) != 0;
        case 1: return input.Byte();
        case 2: return static_cast<std::int16_t>(input.Unsigned(2));
        case 3: return static_cast<std::int32_t>(input.Unsigned(4));
        case 4: return Float(input);
        case 5: return Vec3{Float(input), Float(input), Float(input)};
        case 6: return std::string(input.Take(input.Byte()));
        default: {
            const std::uint8_t code = input.Byte();
            return NetCustom{code, std::string(input.Take(input.Byte()))};
        }
    }
}

template <class Entry>
bool IdsAreUnique(const std::vector<Entry>& list, auto live, auto id) {
    std::set<int> seen;
    return std::ranges::all_of(list,
                               [&](const Entry& entry) { return !(entry.*live) || seen.insert(entry.*id).second; });
}

// The input's bytes for an event, as the target reads them.
std::string Encoded(std::uint8_t code, std::uint8_t sender, std::uint8_t switches, const NetValues& content) {
    std::string bytes{static_cast<char>(code), static_cast<char>(sender), static_cast<char>(switches),
                      static_cast<char>(content.size())};
    const auto number = [&](std::uint64_t value, int size) {
        while (size-- > 0) bytes += static_cast<char>(value >> 8 * size);
    };
    for (const NetValue& value : content) {
        bytes += static_cast<char>(value.index());
        std::visit(
            [&]<class Kind>(const Kind& held) {
                if constexpr (std::is_same_v<Kind, Vec3>) {
                    for (const float axis : {held.x, held.y, held.z}) number(std::bit_cast<std::uint32_t>(axis), 4);
                } else if constexpr (std::is_same_v<Kind, float>) {
                    number(std::bit_cast<std::uint32_t>(held), 4);
                } else if constexpr (std::is_same_v<Kind, std::string>) {
                    number(held.size(), 1);
                    bytes += held;
                } else if constexpr (std::is_same_v<Kind, NetCustom>) {
                    number(held.code, 1);
                    number(held.bytes.size(), 1);
                    bytes += held.bytes;
                } else {
                    number(static_cast<std::uint64_t>(held), sizeof(Kind));
                }
            },
            value);
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const auto room = std::make_shared<FakeRoom>();
    room->masterActor = 1 + input.Byte() % 2;
    Battle game(OnFakeRoom(room));
    game.engine.MakeCurrent();
    MultiSpawn& board = *FindByType<MultiSpawn>();
    while (!input.AtEnd()) {
        Rooms::EventData event{.code = input.Byte(), .sender = input.Byte()};
        const std::uint8_t switches = input.Byte();
        event.fromMaster = (switches & 1) != 0;
        for (int count = input.Byte() % (kMostValues + 1); count > 0; --count) event.content.push_back(Value(input));
        board.OnNetEvent(event);
        if ((switches & 2) != 0) room->Echo(board);
        game.Frames(switches >> 2 & 7);
        Expect(IdsAreUnique(board.wardenList, &WardenList::warden, &WardenList::wardenID), "two wardens share an id");
        Expect(IdsAreUnique(board.defendingTreeList, &DefendingTreeList::DefendingTrees, &DefendingTreeList::dTiD),
               "two trees share an id");
    }
    game.Frames(10);
    Board(game);
    return 0;
}

std::vector<std::string> FuzzSeeds() {
    using namespace RoomEvent;
    using u8 = std::uint8_t;
    using i16 = std::int16_t;
    using i32 = std::int32_t;
    const Vec3 atTheEntry{0.5f, 3.5f, 0};
    const std::string asMaster(1, '\0'), asOther(1, '\1');
    const auto own = [](u8 code, const NetValues& content) { return Encoded(code, 1, 2 | 4, content); };
    const auto theirs = [](u8 code, const NetValues& content) { return Encoded(code, 2, 1 | 4 * 2, content); };
    return {
        asMaster + own(kIwantToSpawn, {u8{1}, u8{1}, i16{0}, u8{0}, u8{3}}) +
            theirs(kIwantToSpawn, {u8{2}, u8{1}, i16{0}, u8{0}, u8{2}}) + Encoded(kShoot, 1, 1, {i16{1}, i16{111}}) +
            own(kSetLife, {i32{111}, 5.f}) + own(kKillMe, {i32{112}, true}) +
            own(kForcePos, {i16{113}, 2.f, 0.5f, i16{1}}) + own(kUsePool, {u8{1}, i16{111}, u8{1}}),
        asOther + theirs(kSendWarden, {u8{2}, u8{2}, i16{225}, i32{-2}, i32{0}, u8{2}}) +
            theirs(kSendWarden, {u8{1}, u8{1}, i16{110}, i32{3}, i32{4}, u8{2}}) +
            theirs(kIGrowTree, {u8{2}, u8{1}, i16{211}, atTheEntry, u8{0}}) + theirs(kUpgrade, {i16{211}, u8{1}}) +
            theirs(kShoot, {i16{211}, i16{111}}) + theirs(kSetLife, {i32{226}, 1.f}) +
            theirs(kForcePos, {i16{226}, 1.f, 0.f, i16{2}}) + theirs(kForcePos, {i16{0}, 0.f, 0.f, i16{2}}) +
            theirs(kItrashTree, {i16{211}}) + theirs(kKillMe, {i32{227}, true}),
        // A tree heard again, as from the room's cache after a rejoin.
        asOther + theirs(kIGrowTree, {u8{2}, u8{3}, i16{231}, Vec3{1.5f, 2.5f, 0}, u8{9}}) +
            theirs(kIGrowTree, {u8{2}, u8{3}, i16{231}, Vec3{1.5f, 2.5f, 0}, u8{9}}) +
            Encoded(kSendWarden, 3, 0, {std::string("x"), NetCustom{7, "ab"}, true}),
    };
}
