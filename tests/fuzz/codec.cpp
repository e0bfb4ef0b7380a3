/*
 * Feeds arbitrary bytes to the message codec and checks that whatever it accepts survives being
 * encoded and decoded again. The entry point tries the same input as a request, as a reply and as
 * a list of commits, each through RoundTrip. FuzzSeeds supplies valid encodings of these three to
 * start from, so that the fuzzer soon gets past the codec's first checks.
 */
#include "wire/codec.h"
#include "fuzz/fuzz_target.h"

// Any bytes, read as each kind of message that the codec decodes. What decodes encodes again, to bytes that decode to
// the same message; what does not is refused with the codec's own error, never otherwise.
namespace {

// Bytes that do not decode are a normal outcome and end the check early. The rest is encoded once,
// and that encoding must be stable: decoding and encoding it again has to give the same bytes.
template <class Message>
void RoundTrip(std::string_view bytes) {
    Message message;
    try {
        // Only Malformed is caught. Another exception, such as one from the standard library,
        // leaves the function and stops the fuzzer as a finding.
        message = wire::Decode<Message>(bytes);
    } catch (const wire::Malformed&) {
        return;
    }
    const std::string again = wire::Encode(message);
    // The input may spell a message less tightly than the encoder does, so the result may be
    // shorter than what came in, but not longer.
    Expect(again.size() <= bytes.size(), "a decoded message encodes larger than it came");
    // Compares encodings and not messages, so the message types need no comparison of their own,
    // and a float that is not a number, which never equals itself, does no harm. This decode
    // stands outside the try, so a refusal of the codec's own output is a finding too.
    Expect(wire::Encode(wire::Decode<Message>(again)) == again, "a decoded message does not decode to itself again");
}

}  // namespace

// libFuzzer looks this function up by its plain C name and calls it again and again in one
// process, so nothing may be carried over from one input to the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A view of the fuzzer's buffer, without a copy and with its length given, since the bytes may
    // contain zeros. It must not outlive the call.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    RoundTrip<wire::Request>(bytes);
    RoundTrip<wire::Reply>(bytes);
    RoundTrip<std::vector<wire::Commit>>(bytes);
    return 0;
}

// The seeds are built by the encoder itself and not stored as bytes, so they follow the wire
// format when it changes.
std::vector<std::string> FuzzSeeds() {
    // One tree with values of several types and a nested level, used again below wherever a
    // message carries data.
    const DataNode node(DataNode::Entries{{"a", DataNode(true)},
                                          {"b", DataNode(std::int64_t{-7})},
                                          {"c", DataNode(2.5)},
                                          {"d", DataNode(std::string("text"))},
                                          {"e", DataNode(DataNode::ServerTime{})},
                                          {"f", DataNode(DataNode::Entries{{"g", DataNode(false)}})}});
    // The custom value's text is given its length of 3, because it begins with a zero byte and
    // would otherwise end before its first character.
    const wire::Values values{
        wire::Flag{true}, wire::Byte{200},        wire::Short{-300},  wire::Int{70000},
        wire::Float{1.5}, wire::Vector{1, -2, 3}, wire::Text{"tree"}, wire::Custom{9, {std::string("\0\1\2", 3)}}};
    // Two writes in one commit, one that carries the tree above and one whose value is left empty.
    const wire::Commit commit{"user", "run", 1, {{{"users", "user", "n"}, node}, {{"Board", "Ann"}, {}}}};
    const wire::RoomSettings settings{.properties = {{"level", "3"}}};
    const wire::Actor actor{1, "ann", "user", false};
    std::vector<std::string> seeds;
    // One message of each kind listed. The list is kept by hand and nothing checks that it is
    // complete, so a kind newly added to wire::Ask needs its own entry here to get a seed.
    for (const wire::Ask& ask : std::vector<wire::Ask>{wire::Hello{},
                                                       wire::Prove{"secret", "Ann"},
                                                       wire::SignIn{"code"},
                                                       wire::SignInAs{"user"},
                                                       wire::FetchConfig{},
                                                       wire::Read{{"version"}},
                                                       wire::Listen{{{"users", "user"}}},
                                                       wire::StopListening{3},
                                                       commit,
                                                       wire::ReportProgress{"first", 50},
                                                       wire::LoadUnlocked{},
                                                       wire::ReportScore{"Board", 12},
                                                       wire::LoadScores{"Board"},
                                                       wire::LogEvent{"won", node},
                                                       wire::EnterRooms{"ann"},
                                                       wire::JoinLobby{},
                                                       wire::LeaveLobby{},
                                                       wire::CreateRoom{"room", settings},
                                                       wire::JoinRoom{"room", true},
                                                       wire::JoinRandomRoom{{{"level", "3"}}},
                                                       wire::LeaveRoom{true},
                                                       wire::SetRoomOpen{false},
                                                       wire::SetNickname{"bob"},
                                                       wire::RaiseEvent{4, values, 1, 1},
                                                       wire::CallRemote{1001, "Hit", values, 0, true},
                                                       wire::CreateObject{1001, "Player/Tree", 1, 2, 3},
                                                       wire::DestroyObject{1001},
                                                       wire::LoadRoomScene{"Battle"}}) {
        seeds.push_back(wire::Encode(wire::Request{7, ask}));
    }
    // The same for replies. The news of a room is wrapped once more, in RoomNews, so each kind of
    // news has an entry of its own to reach the inner decoding.
    for (const wire::Answer& answer :
         std::vector<wire::Answer>{wire::Done{},
                                   wire::Refusal{wire::Refusal::Cause::nameWanted, "a name"},
                                   wire::Proven{{"user", "Ann"}, "code"},
                                   wire::Player{"user", "Ann"},
                                   node,
                                   wire::Committed{{"", "no"}},
                                   wire::Unlocked{{"first"}},
                                   wire::Scores{{1, "Ann", 12, true}},
                                   wire::RoomState{"room", settings, {actor}, 1, 1, "Battle"},
                                   wire::RoomRefusal{32760, "none"},
                                   wire::RoomNews{wire::Welcome{"eu"}},
                                   wire::RoomNews{wire::RoomList{{{"room", 1, 2, true, {}}}}},
                                   wire::RoomNews{wire::ActorEntered{actor}},
                                   wire::RoomNews{wire::ActorLeft{2, true}},
                                   wire::RoomNews{wire::MasterSwitched{2}},
                                   wire::RoomNews{wire::EventNews{2, 4, values, true}},
                                   wire::RoomNews{wire::RemoteCallNews{2, 2001, "Hit", values}},
                                   wire::RoomNews{wire::ObjectCreated{2, {2001, "Player/Tree", 1, 2, 3}}},
                                   wire::RoomNews{wire::ObjectDestroyed{2001}},
                                   wire::RoomNews{wire::RoomChanged{false, "Battle"}},
                                   wire::RoomNews{wire::RoomClosed{"gone"}}}) {
        seeds.push_back(wire::Encode(wire::Reply{7, answer}));
    }
    // The third format is a bare list without an envelope; two commits make the decoder go on past
    // the first element.
    seeds.push_back(wire::Encode(std::vector<wire::Commit>{commit, commit}));
    return seeds;
}
