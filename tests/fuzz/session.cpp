/*
 * Drives one backend::Session with a sequence of messages and checks the replies after each.
 * LLVMFuzzerTestOneInput cuts the input into messages, passes those that decode through FillIn,
 * hands each to the session and then examines what Recorder gathered. Replies also feed later
 * requests, since FillIn takes values out of them, so the order of messages matters. The folder,
 * the clock, the backend and the recorder are locals of that call and start afresh with each
 * input. FuzzSeeds builds starting inputs in the same layout through Framed.
 */
#include "backend/session.h"
#include "backend/store/sqlite_store.h"
#include "fuzz/fuzz_target.h"
#include "platform/engine/host/temporary_folder.h"
#include "wire/codec.h"
#include "wire/data_json.h"
#include "wire/secrets.h"

// One connection to a backend of its own on SQLite, with the inline storage lane. The input is a byte of privileges
// (1: signs in as anyone, 2: with a first profile), then messages, each after its length in two bytes. Every reply
// decodes and names a request that was sent; a message that does not decode is refused and hung up on, and one that
// does is hung up on only when the store fails.
namespace {

using Cause = wire::Refusal::Cause;

constexpr std::int64_t kStart = 1'700'000'000'000;  // milliseconds since the epoch
// Added to the clock after each message. The session's time thus depends on the number of messages
// alone, and an input replays with the same times: the third message is received at kStart + 20.
constexpr std::int64_t kBetweenMessages = 10;

// The session's other end. It decodes each reply as it is sent, so an undecodable one stops the
// run inside the call that produced it, and it keeps the replies of the whole connection for
// FillIn and the checks.
struct Recorder : wire::Peer {
    void Send(std::string message) override {
        try {
            replies.push_back(wire::Decode<wire::Reply>(message));
        } catch (const wire::Malformed&) {
            Expect(false, "the backend sends a reply that does not decode");
        }
    }
    void Close() override { closed = true; }

    // Looks at the newest reply only: a refusal followed by another reply does not count, and with
    // no replies the answer is false.
    bool LastRefuses(std::int64_t id, Cause cause) const {
        const auto* refusal = replies.empty() ? nullptr : std::get_if<wire::Refusal>(&replies.back().answer);
        return refusal && refusal->cause == cause && replies.back().id == id;
    }

    std::vector<wire::Reply> replies;
    bool closed = false;
};

// What no input can know ahead: a `SignIn` with no code takes the last one earned, and a `Commit` for nobody is the
// last proven player's.
void FillIn(wire::Request& request, const std::vector<wire::Reply>& replies) {
    // Searched from the newest back, so a second proof replaces the first for the requests after
    // it.
    const auto proven = std::ranges::find_if(replies.rbegin(), replies.rend(), [](const wire::Reply& reply) {
        return std::holds_alternative<wire::Proven>(reply.answer);
    });
    // Before any proof the request goes out as it was decoded, with its empty code or userId.
    if (proven == replies.rend()) return;
    const wire::Proven& last = std::get<wire::Proven>(proven->answer);
    if (auto* signIn = std::get_if<wire::SignIn>(&request.ask); signIn && signIn->code.empty())
        signIn->code = last.code;
    if (auto* commit = std::get_if<wire::Commit>(&request.ask); commit && commit->userId.empty())
        commit->userId = last.player.userId;
}

backend::BackendConfig Config() {
    return {.version = "1",
            .boards = {"Board"},
            .computerNames = {"Robot"},
            .remote = ParseJson(R"({"wait": 3})"),
            .news = ParseJson(R"({"a": {"title": "Buds", "text": "Spring"}})")};
}

// The inverse of the loop that reads messages: a length in two bytes, high byte first, then the
// message. One of 300 bytes starts with 1 and 44. A message must stay under 65536 bytes, or its
// length loses the upper bits.
std::string Framed(const std::vector<wire::Request>& requests) {
    std::string bytes;
    for (const wire::Request& request : requests) {
        const std::string message = wire::Encode(request);
        bytes += {static_cast<char>(message.size() >> 8), static_cast<char>(message.size())};
        bytes += message;
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t privileges = input.Byte();
    // Declared before the backend, and so destroyed after it: the store's folder outlives the
    // store. The clock and the recorder likewise precede what refers to them.
    const TemporaryFolder folder;
    std::int64_t now = kStart;
    backend::Backend backend{
        .config = Config(), .store = backend::OpenSqliteStore(folder.Path()), .now = [&now] { return now; }};
    Recorder peer;
    backend::Session session(backend, peer,
                             {.signInAsAnyone = (privileges & 1) != 0,
                              .firstProfile = (privileges & 2) != 0 ? ParseJson(R"({"level": 1})") : DataNode()});
    std::set<std::int64_t> asked;
    while (!input.AtEnd() && !peer.closed) {
        // An input that ends early still makes a message of what is left. A single last byte 5
        // reads as the length 5 << 8 = 1280, and the message is then empty.
        std::string message(input.Take(input.Unsigned(2)));
        std::optional<wire::Request> request;
        try {
            // When this throws, request stays empty and message keeps its raw bytes, which the
            // session then receives. Otherwise the message is encoded again, so that it carries
            // what FillIn put in.
            request = wire::Decode<wire::Request>(message);
            FillIn(*request, peer.replies);
            message = wire::Encode(*request);
            asked.insert(request->id);
        } catch (const wire::Malformed&) {
        }
        // Marks where this message's replies begin; those before it were checked in earlier
        // rounds.
        const std::size_t before = peer.replies.size();
        session.Receive(message);
        now += kBetweenMessages;
        for (std::size_t index = before; index < peer.replies.size(); ++index) {
            const std::int64_t id = peer.replies[index].id;
            // The set holds the ids of the whole connection, so a reply may name an earlier
            // request than the one just received. Id 0 is accepted without a request only when the
            // message did not decode.
            Expect(asked.contains(id) || (id == 0 && !request), "a reply names a request that was not sent");
        }
        // Both must hold as soon as Receive returns: the connection is closed, and the last reply
        // is the refusal under id 0, as there is no request to name.
        if (!request)
            Expect(peer.closed && peer.LastRefuses(0, Cause::malformed), "a malformed message is not refused");
        else if (peer.closed)
            Expect(peer.LastRefuses(request->id, Cause::storage), "a well-formed request hangs up");
    }
    return 0;
}

std::vector<std::string> FuzzSeeds() {
    const std::string secret(wire::kSecretDigits, '7');
    const DataNode one(std::int64_t{1});
    const DataNode row = ParseJson(R"({"country": "FR", "victory": 1, "defeat": 0})");
    const wire::Values values{wire::Byte{1}, wire::Short{110}, wire::Vector{1, 2, 0}, wire::Text{"x"}};
    // Puts the byte of privileges before the framed messages: 1 allows signing in as anyone, and 3
    // adds the first profile.
    const auto privileged = [](int flags, const std::vector<wire::Request>& requests) {
        return std::string(1, static_cast<char>(flags)) + Framed(requests);
    };
    // In the first seed, Prove comes before SignIn and the Commit for nobody, because FillIn
    // completes both from its reply. The last seed ends in a hand-made message: 0 and 3 are its
    // length and abc its bytes. The explicit size of 5 is needed because the literal starts with a
    // zero byte, where a plain conversion would stop.
    return {
        privileged(0, {{1, wire::Hello{}},
                       {2, wire::Prove{secret, "Ann"}},
                       {3, wire::SignIn{}},
                       {4, wire::Read{{"version"}}},
                       {5, wire::Listen{{{"news"}}}},
                       {6, wire::Commit{"", "run", 1, {{{"Board", "Ann"}, row}}}},
                       {7, wire::StopListening{5}},
                       {8, wire::FetchConfig{}},
                       {9, wire::LoadScores{"Board"}}}),
        privileged(3, {{1, wire::SignInAs{"player"}},
                       {2, wire::Listen{{{"users", "player"}}}},
                       {3, wire::Commit{"player", "run", 1, {{{"users", "player", "n"}, one}, {{"version"}, one}}}},
                       {4, wire::ReportProgress{"first", 50}},
                       {5, wire::LoadUnlocked{}},
                       {6, wire::ReportScore{"Board", 12}},
                       {7, wire::LogEvent{"won", row}},
                       {8, wire::Read{{"users", "player"}}}}),
        privileged(1, {{1, wire::SignInAs{"player"}},
                       {2, wire::EnterRooms{"ann"}},
                       {3, wire::JoinLobby{}},
                       {4, wire::CreateRoom{"room", {.properties = {{"level", "3"}}}}},
                       {5, wire::SetNickname{"bob"}},
                       {6, wire::RaiseEvent{4, values, 1, 1}},
                       {7, wire::CreateObject{1001, "Player/Tree", 1, 2, 0}},
                       {8, wire::CallRemote{1001, "Hit", values, 1, true}},
                       {9, wire::DestroyObject{1001}},
                       {10, wire::LoadRoomScene{"Battle"}},
                       {11, wire::SetRoomOpen{false}},
                       {12, wire::LeaveRoom{true}},
                       {13, wire::JoinRoom{"room", true}},
                       {14, wire::JoinRandomRoom{}},
                       {15, wire::LeaveLobby{}}}),
        privileged(0, {{1, wire::Hello{}}}) + std::string("\0\3abc", 5),
    };
}
