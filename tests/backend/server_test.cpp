/*
 * Runs real server processes and talks to them either through whole game clients or through bare
 * links that can stay silent, flood the server or send broken messages. The tests kill, restart,
 * starve or reconfigure the process, then judge it by the clients' trouble, the data they read
 * back and the server's own output. The helpers for bare links poll with a limit, so a server that
 * never answers or hangs up ends in a failure and not in an endless wait.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <fstream>
#include <thread>

#include "backend/rooms/room_rules.h"
#include "platform/backend_link.h"
#include "platform/game_services.h"
#include "platform/online/server_trust.h"
#include "platform/text_format.h"
#include "support/client.h"
#include "support/environment_variable.h"
#include "support/program.h"
#include "support/room_guest.h"
#include "support/server_process.h"
#include "support/stage.h"
#include "support/test_database.h"
#include "wire/bounds.h"
#include "wire/codec.h"
#include "wire/data_json.h"
#include "wire/secrets.h"
#include "wire/tls/certificate.h"

namespace backend {

namespace {

using BackendLink::Trouble;
using testing::HasSubstr;

// Sends the messages, and gives the last answer that comes before the server hangs up.
wire::Answer LastWord(const ServerProcess& server, const std::vector<std::string>& messages) {
    const auto endpoint = wire::MakeTlsEndpoint(wire::Address::Parse(server.Address()),
                                                [](const auto&, const auto&) { return std::nullopt; });
    const auto link = endpoint->Connect();
    for (const std::string& message : messages) link->Send(message);
    wire::Answer answer;
    // The sleep is the loop's step, so 6000 turns last at least 30 seconds before it gives up.
    for (int turns = 0; !link->Failed(); std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
        if (++turns > 6000) throw std::runtime_error("the server does not hang up");
        // Each reply replaces the one before, so the last one stays. If none came, the caller gets
        // a default-made answer.
        if (const auto reply = link->Receive()) answer = wire::Decode<wire::Reply>(*reply).answer;
    }
    return answer;
}

// A signed-in link to the server's room service that waits for each answer and writes down the news.
class RoomLink {
public:
    RoomLink(wire::Endpoint& endpoint, const std::string& name) : link_(endpoint.Connect()) {
        // The secret is the name's first letter repeated, so players in one test need different
        // first letters: "Ann" and "Bob" get different secrets, "Ann" and "Abe" would share one.
        // The code from this answer is what the sign-in below needs.
        const auto proven = std::get<wire::Proven>(Ask(wire::Prove{std::string(wire::kSecretDigits, name[0]), name}));
        Ask(wire::SignIn{proven.code});
        Ask(wire::EnterRooms{name});
    }

    wire::Answer Ask(wire::Ask ask) {
        // SendMany raises requests_ before it sends, so the next request gets this number. Signed
        // in by the constructor, the link enters the rooms with its third request, and stream_
        // becomes 3. Heard knows the news by that number.
        if (std::holds_alternative<wire::EnterRooms>(ask)) stream_ = requests_ + 1;
        return SendMany(ask, 1);
    }
    // Sends them all before it reads, and gives the last one's answer.
    wire::Answer SendMany(const wire::Ask& ask, int count) {
        // The numbers rise by one per request, so after this loop requests_ is the number of the
        // last one sent.
        for (int sent = 0; sent < count; ++sent) link_->Send(wire::Encode(wire::Request{++requests_, ask}));
        for (int turns = 0; turns < 2000; ++turns, std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
            while (const auto message = link_->Receive()) {
                auto reply = wire::Decode<wire::Reply>(*message);
                // Other messages are dropped here, room news among them. News that arrives during
                // an Ask is therefore lost to a later Heard.
                if (reply.id == requests_) return reply.answer;
            }
        }
        throw std::runtime_error("the server does not answer");
    }
    // Until it has that many, for at most three seconds.
    std::vector<std::string> Heard(std::size_t count) {
        std::vector<std::string> heard;
        for (int turns = 0; heard.size() < count && turns < 600; ++turns) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Takes all that has arrived, so the result can hold more than count entries. Tests
            // that compare the whole list notice surplus news that came along with the rest.
            while (const auto message = link_->Receive()) {
                auto reply = wire::Decode<wire::Reply>(*message);
                if (reply.id == stream_) heard.push_back(Describe(std::get<wire::RoomNews>(reply.answer)));
            }
        }
        return heard;
    }

private:
    std::unique_ptr<wire::Link> link_;
    std::int64_t requests_ = 0;
    // The number of the EnterRooms request. It is 0 until then, which no request uses, as they
    // count from 1.
    std::int64_t stream_ = 0;
};

// A TCP connection that says nothing at all, not even the first word of a handshake.
class Mute {
public:
    explicit Mute(std::uint16_t port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw std::system_error(errno, std::generic_category(), "cannot connect");
        }
    }
    // Leaves -1 behind, so that the destructor of the moved-from object closes nothing. The vector
    // of mutes needs this when it grows and moves its elements.
    Mute(Mute&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    ~Mute() {
        if (socket_ >= 0) close(socket_);
    }

    // The server has hung up within that time.
    bool Closed(std::chrono::milliseconds within) const {
        pollfd watched{socket_, POLLIN, 0};
        char byte = 0;
        // A closed connection becomes readable, and recv then gives 0, or -1 after a reset.
        // Running out of time, or receiving a byte, counts as still open. A time of zero only
        // looks at the present state.
        return poll(&watched, 1, static_cast<int>(within.count())) == 1 && recv(socket_, &byte, 1, 0) <= 0;
    }

private:
    int socket_;
};

TEST(Server, AConnectionThatDoesNotSignInHasItsTimeAndOnlySoManyWaitAtOnce) {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    // Each waiting connection costs a descriptor on both ends. The limit is raised before the
    // server starts, because a child process inherits it.
    descriptors.rlim_cur = descriptors.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &descriptors), 0);
    ServerProcess server;
    const auto address = wire::Address::Parse(server.Address());
    const auto endpoint = wire::MakeTlsEndpoint(address, [](const auto&, const auto&) { return std::nullopt; });
    const auto talker = endpoint->Connect();
    // Waits for a reply or for the end of the link, for about five seconds at most.
    const auto sayHello = [&] {
        talker->Send(wire::Encode(wire::Request{1, wire::Hello{}}));
        for (int turns = 0; turns < 1000 && !talker->Receive() && !talker->Failed(); ++turns) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    sayHello();

    std::vector<Mute> mutes;
    // Counts from 1 because the talker already holds one of the places. If the bound were 10, nine
    // mutes would fill it and the next connection would be the one too many.
    for (std::size_t mute = 1; mute < wire::kMostWaitingConnections; ++mute) mutes.emplace_back(address.port);
    EXPECT_TRUE(Mute(address.port).Closed(std::chrono::seconds(2))) << "one past the bound";
    // The newest of those admitted is still connected, so only the extra one was turned away.
    EXPECT_FALSE(mutes.back().Closed(std::chrono::milliseconds(0)));
    EXPECT_THAT(server.Output(), HasSubstr("have not signed in yet"));

    // The silent ones go first, then the one that talks but never signs in.
    const auto start = std::chrono::steady_clock::now();
    // The talker keeps asking about every 100 ms, which must not prolong its time to sign in.
    for (; !talker->Failed(); std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
        sayHello();
        ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    }
    // The clock was started after the talker had connected, so the measured time may fall short of
    // the full allowance; one second is granted for that.
    EXPECT_GE(std::chrono::steady_clock::now() - start,
              std::chrono::seconds(static_cast<int>(wire::kSignInSeconds) - 1));
    EXPECT_TRUE(mutes.front().Closed(std::chrono::milliseconds(0)));
    // The places are free again, so an ordinary game gets in.
    Client game({.server = server.Address()});
    game.SignIn();
}

// Three players in a room raise the largest events as fast as they may, and the fourth never reads.
TEST(Server, HangsUpOnAReaderThatLeavesTooMuchUnreadAndGoesOnWithTheOthers) {
    const ServerProcess server;
    const auto address = wire::Address::Parse(server.Address());
    const auto makeEndpoint = [&] {
        return wire::MakeTlsEndpoint(address, [](const auto&, const auto&) { return std::nullopt; });
    };
    const auto stalled = makeEndpoint();
    RoomLink reader(*stalled, "Reader");
    // Four seats are just enough for the reader and the three senders. The reader creates the room
    // and so is its master client, to whom the events go.
    ASSERT_TRUE(std::holds_alternative<wire::RoomState>(reader.Ask(wire::CreateRoom{"R", {.maxPlayers = 4}})));
    const auto endpoint = makeEndpoint();
    std::vector<std::unique_ptr<RoomLink>> senders;
    for (const std::string name : {"Ann", "Bob", "Cid"}) {
        senders.push_back(std::make_unique<RoomLink>(*endpoint, name));
        ASSERT_TRUE(std::holds_alternative<wire::RoomState>(senders.back()->Ask(wire::JoinRoom{"R"})));
    }
    const wire::Values content(room_rules::kMostValues, wire::Text{std::string(room_rules::kLargestValue, 'x')});
    const wire::RaiseEvent largest{1, content, 2};  // to the master client alone, who is the reader
    // A round raises 300 events, and it stops as soon as the server reports the unread data, or
    // after 100 rounds.
    for (int round = 0; round < 100 && server.Output().find("unread") == std::string::npos; ++round) {
        // Each call waits for the answer to its last event, so the senders keep reading their own
        // links while the reader's is left alone.
        for (auto& sender : senders) sender->SendMany(largest, 100);
    }
    EXPECT_THAT(server.Output(), HasSubstr("MiB unread"));
    EXPECT_TRUE(std::holds_alternative<wire::Done>(senders.front()->Ask(wire::Hello{})));
}

TEST(Server, ASeatOfALinkThatEndedIsGivenUpInTimeWhileNobodySaysAnything) {
    const ServerProcess server;
    const auto endpoint = wire::MakeTlsEndpoint(wire::Address::Parse(server.Address()),
                                                [](const auto&, const auto&) { return std::nullopt; });
    // Held by pointer so that the link can be ended in the middle of the test while the endpoint
    // and Bob's link live on.
    auto ann = std::make_unique<RoomLink>(*endpoint, "Ann");
    RoomLink bob(*endpoint, "Bob");
    EXPECT_TRUE(std::holds_alternative<wire::RoomState>(ann->Ask(wire::CreateRoom{"R", {.playerTtlMs = 300}})));
    EXPECT_TRUE(std::holds_alternative<wire::RoomState>(bob.Ask(wire::JoinRoom{"R"})));
    ann.reset();
    // Ann has seat 1 and Bob seat 2. Her seat first turns inactive, Bob becomes master, and after
    // the 300 ms of playerTtlMs the seat is given up. Bob only listens meanwhile, so no request of
    // his can prompt the server to look.
    EXPECT_THAT(bob.Heard(3), testing::ElementsAre("inactive 1", "master 2", "left 1"));
}

TEST(Server, KeepsWhatItAcknowledgedAndTheGameComesBackByItself) {
    ServerProcess server;
    Client game({.server = server.Address()});
    EXPECT_THAT(game.Await(Auth::SignInAs("forced")).Error(), HasSubstr("built-in"));
    game.SignIn();
    game.Put("kept", "1");
    server.Stop(SIGKILL);
    // Written while no server runs. The write has to stay pending through the outage and complete
    // after the restart, without the test issuing it again.
    const auto write = Database::Write(game.Own("later"), DataNode(std::string(60'000, 'x')));
    EXPECT_TRUE(Meets(game, Trouble::unreachable));
    server.Start();
    EXPECT_FALSE(game.Await(write).Failed());
    EXPECT_EQ(game.Db("kept"), Number(1));
    EXPECT_EQ(game.Db("later").AsText().value().size(), 60'000u);
    EXPECT_EQ(server.Stop(), 0) << server.Output();
}

TEST(Server, HangsUpOnBadMessagesAndOnSilenceWithoutDisturbingOthers) {
    ServerProcess server;
    Client game({.server = server.Address()});
    game.SignIn();
    const std::string hello = wire::Encode(wire::Request{1, wire::Hello{}});
    const std::pair<std::string, const char*> cases[] = {{"", "cut short"}, {std::string(1 << 20, 'x'), "too large"}};
    // The valid hello after the bad message shows that the server stops there: had it gone on, the
    // last answer would not be the refusal.
    for (const auto& [message, reason] : cases) {
        EXPECT_THAT(std::get<wire::Refusal>(LastWord(server, {message, hello})).reason, HasSubstr(reason));
    }
    std::atomic<bool> hungUp = false;
    // LastWord blocks until the server hangs up, so it has a thread of its own while the game
    // keeps running here. The last answer must be the one to the hello, as a silent link is
    // dropped without a refusal.
    const std::jthread silent([&] { hungUp = std::holds_alternative<wire::Done>(LastWord(server, {hello})); });
    EXPECT_TRUE(game.RunUntil([&] { return hungUp.load(); }, 30));
    game.Put("n", "1");
    // The other client's log shows that it did not lose its link in the meantime.
    EXPECT_THAT(FileContent(game.engine.Options().dataDir / "verdanquill.log"), testing::Not(HasSubstr("No link")));
    EXPECT_EQ(server.Stop(), 0) << server.Output();
}

TEST(Server, AFullDiskDelaysWritesAndLosesNone) {
    ServerProcess server;
    Client game({.server = server.Address()});
    game.SignIn();
    game.Put("old", "1");
    // Limits the size of files the server may write to 4096 bytes, in place of a disk that is
    // really full. The hard limit stays unlimited, so the soft one can be lifted again on the
    // running process.
    const rlimit full{4096, RLIM_INFINITY}, freed{RLIM_INFINITY, RLIM_INFINITY};
    ASSERT_EQ(prlimit(server.Pid(), RLIMIT_FSIZE, &full, nullptr), 0);
    const auto write = Database::Write(game.Own("new"), Number(2));
    EXPECT_TRUE(Meets(game, Trouble::storage));
    // The write is neither failed nor done: it waits until the storage works again.
    EXPECT_FALSE(write.Done());
    EXPECT_THAT(server.Output(), HasSubstr("the database failed"));

    ASSERT_EQ(prlimit(server.Pid(), RLIMIT_FSIZE, &freed, nullptr), 0);
    EXPECT_FALSE(game.Await(write).Failed());
    EXPECT_EQ(game.Db("").Children(), (DataNode::Entries{{"new", Number(2)}, {"old", Number(1)}}));
}

TEST(Server, AChangedCertificateIsRefusedUnlessAnAuthorityVouchesForIt) {
    const TemporaryFolder folder;
    const std::string vouched = folder.Path() / "vouched.pem";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is read.
    std::ofstream(vouched) << wire::MakeCertificate("localhost");
    // Makes that certificate an authority for this process. It has to be set before the clients
    // connect.
    const EnvironmentVariable authorities("SSL_CERT_FILE", vouched.c_str());
    ServerProcess server;
    const std::string port = Text(wire::Address::Parse(server.Address()).port);
    // Two clients of one server under different addresses. The certificate made above is for
    // "localhost", so it can vouch only for the second address.
    Client byNumber({.server = server.Address()}), byName({.server = "localhost:" + port});
    byNumber.SignIn();
    byName.SignIn();
    const auto pin = byName.engine.Options().dataDir / "servers" / ("localhost_" + port) / "certificate";
    EXPECT_THAT(server.Output(), testing::StartsWith("certificate " + FileContent(pin)));

    const auto restartWith = [&](std::vector<std::string> options) {
        server.Stop();
        server.options = std::move(options);
        server.Start();
    };
    // byNumber knows the server by another certificate and finds none of its authorities vouching
    // for this address, while byName accepts the change.
    restartWith({"--certificate", vouched});
    EXPECT_TRUE(Meets(byNumber, Trouble::untrusted));
    byName.Put("n", "1");
    // Now the roles are swapped: byNumber meets the certificate it first accepted, and byName,
    // which has moved on to the vouched one, refuses the return.
    restartWith({});
    EXPECT_TRUE(Meets(byName, Trouble::untrusted));
    byNumber.Put("n", "1");
}

TEST(Server, ServersOnOneDatabaseHearEachOthersWritesAndLoseNoneOfThem) {
    TestDatabase::Require();
    // A skip or a fatal failure inside Require returns only from Require, so the test has to leave
    // by itself.
    if (IsSkipped() || HasFatalFailure()) return;
    TestDatabase database;
    ServerProcess near({"--database", database.Address()}), far({"--database", database.Address()});
    Client ann({.name = "Ann", .server = near.Address()}), bob({.name = "Bob", .server = far.Address()});
    ann.SignIn();
    bob.SignIn();
    const Object owner;
    std::vector<std::string> heard;
    const DataPath victories{"FullGroundLeaderboard", "Ann", "victory"};
    Database::Listen(victories, &owner, [&](const DataNode& value) { heard.push_back(ToJson(value)); });
    // The listener first reports the value as it stands, here null. Waiting for it makes the next
    // entry the change that Ann writes.
    EXPECT_TRUE(bob.RunUntil([&] { return !heard.empty(); }, 10));
    const auto win = [&](int count) {
        // The Database calls act for the current engine, so Ann's has to be made current before
        // her write.
        ann.engine.MakeCurrent();
        const auto row = ParseJson(Text(R"({"country": "FR", "defeat": 0, "victory": )", count, '}'));
        EXPECT_FALSE(ann.Await(Database::Write({"FullGroundLeaderboard", "Ann"}, row)).Failed());
    };
    win(1);
    EXPECT_TRUE(RunTogetherUntil(
        {&ann, &bob}, [&] { return heard.size() == 2; }, 10));
    EXPECT_THAT(heard, testing::ElementsAre("null", "1"));

    // The server's call that finds its connection lost fails, and the game sends the write again.
    database.CutConnections();
    win(2);
    EXPECT_THAT(near.Output(), HasSubstr("the database failed"));
    // Killed right after the write was acknowledged, so the value can reach Bob only through the
    // database.
    near.Stop(SIGKILL);
    bob.engine.MakeCurrent();
    auto read = bob.Await(Database::Read(victories));
    // The other server's connection was cut as well, so its first read may fail, and one repeat is
    // allowed.
    if (read.Failed()) read = bob.Await(Database::Read(victories));
    EXPECT_EQ(read.Result(), Number(2));
    EXPECT_EQ(far.Stop(), 0) << far.Output();
}

TEST(Server, ACertificateThatIsNeitherVouchedForNorSelfMadeIsNotPinned) {
    const Stage game;
    const auto file = game.engine.Options().dataDir / "certificate";
    // Both flags are false here. No file may be left behind, or a later connection would be
    // measured against a certificate that was refused.
    EXPECT_TRUE(JudgeServer(file, {"abc", false, false}).value().untrusted);
    EXPECT_FALSE(exists(file));
}

TEST(Server, ThePilotReachesIt) {
    const ServerProcess server;
    const Outcome outcome = RunProgram("./verdanquill-pilot --server " + server.Address(), "net down\ndb soulQty\n");
    // One line of JSON per command; a key that was never written reads as null.
    EXPECT_EQ(outcome.output, "{\"ok\":true}\n{\"ok\":true,\"value\":null}\n");
}

}  // namespace

}  // namespace backend
