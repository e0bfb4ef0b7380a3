#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "platform/engine/host/temporary_folder.h"
#include "support/pilot_process.h"
#include "support/server_process.h"

namespace {

using nlohmann::json;

// The first rows of the shop's two tables.
constexpr std::int64_t kSeedsPrice = 100, kSeedsBought = 5;
constexpr std::int64_t kDropsPrice = 200, kDropsBought = 3;
constexpr int kTapsAtOnce = 60;
constexpr int kLongestLifeMs = 600;  // of the game in the shop, before the kill

// The long run sets the number: see docs/server.md.
int Kills() {
    const char* count = std::getenv("VERDANQUILL_GAME_KILLS");
    return count ? std::stoi(count) : 3;
}

// Enough for every tap of every life to buy: the shop ignores a tap that the souls cannot pay for.
std::int64_t StartSouls() {
    return std::max<std::int64_t>(1'000'000, std::int64_t{Kills()} * kTapsAtOnce * kDropsPrice);
}

std::int64_t Db(PilotProcess& game, const std::string& path) {
    return json::parse(game.Ask("db " + path))["value"].get<std::int64_t>();
}

// The lobby's count of that currency.
std::int64_t Shown(PilotProcess& game, const std::string& label) {
    const json screen = json::parse(game.Ask("screen"));
    for (const json& text : screen["texts"]) {
        if (text["name"] == label) return std::stoll(text["text"].get<std::string>());
    }
    throw std::runtime_error("the lobby shows no " + label);
}

// What the player bought, as the game answered each tap on a row.
struct Bought {
    std::int64_t seedRows = 0, dropRows = 0;
};

// Gives the taps that the game answered before it was killed.
Bought BuyUntilKilled(PilotProcess& game, std::mt19937& random) {
    game.Ask("tap OpenShop");
    std::vector<bool> seeds;
    for (int tap = 0; tap < kTapsAtOnce; ++tap) {
        seeds.push_back(random() % 2 == 0);
        game.Send(seeds.back() ? "tap BuySeeds1" : "tap BuyDrops1");
    }
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::milliseconds(std::uniform_int_distribution(0, kLongestLifeMs)(random));
    Bought bought;
    for (std::size_t answered = 0; answered < seeds.size();) {
        const double left = std::chrono::duration<double>(end - std::chrono::steady_clock::now()).count();
        const std::string answer = left > 0 ? game.Answer(left) : "";
        if (answer.empty()) break;
        EXPECT_THAT(answer, testing::StartsWith(R"({"ok":true)"));
        ++(seeds[answered++] ? bought.seedRows : bought.dropRows);
    }
    game.Kill();
    return bought;
}

// On the built-in backend, whose database the kill stops too, and on a server that lives on.
class GameKills : public testing::TestWithParam<bool> {};

TEST_P(GameKills, TheGameStartsAgainEachTimeWithItsCurrenciesAndPurchasesConsistent) {
    const TemporaryFolder folder;
    const std::string profile = folder.Path() / "profile.json";
    const json start{
        {"soulQty", StartSouls()}, {"seedQty", 0},
        {"waterQty", 0},           {"victoryNumb", 0},
        {"defeatNumb", 0},         {"Story", {{"GrowSeed", true}, {"lvl1", true}, {"lvl2", true}, {"lvl3", true}}}};
    std::ofstream(profile) << start;
    std::optional<ServerProcess> server;
    std::vector<std::string> options{"--data-dir", folder.Path() / "data"};
    if (GetParam()) options.insert(options.end(), {"--server", server.emplace().Address()});
    {
        std::vector<std::string> first = options;
        first.insert(first.end(), {"--name", "Rowan"});
        if (!server) first.insert(first.end(), {"--profile", profile});
        PilotProcess game(first);
        game.Ask("tap SignIn");
        // A new account on a server begins with the tutorial, and then has the profile put in its place.
        game.Ask(server ? "until scene Story 30" : "until scene Lobby 60");
        if (server) {
            for (const auto& [key, value] : start.items()) game.Ask("put " + key + " '" + value.dump() + "'");
        }
    }
    std::mt19937 random(11);
    Bought answered;
    for (int kill = 0; kill <= Kills(); ++kill) {
        PilotProcess game(options);
        game.Ask("until scene Lobby 60");
        game.Ask("wait 1");
        const std::int64_t souls = Db(game, "soulQty"), seeds = Db(game, "seedQty"), drops = Db(game, "waterQty");
        ASSERT_EQ(seeds % kSeedsBought, 0);
        ASSERT_EQ(drops % kDropsBought, 0);
        const std::int64_t seedRows = seeds / kSeedsBought, dropRows = drops / kDropsBought;
        EXPECT_EQ(souls, StartSouls() - seedRows * kSeedsPrice - dropRows * kDropsPrice) << "a purchase is half kept";
        EXPECT_GE(seedRows, answered.seedRows) << "a purchase that the game answered is lost";
        EXPECT_GE(dropRows, answered.dropRows) << "a purchase that the game answered is lost";
        EXPECT_EQ(Shown(game, "Souls"), souls);
        EXPECT_EQ(Shown(game, "Seeds"), seeds);
        EXPECT_EQ(Shown(game, "Drops"), drops);
        if (kill == Kills()) break;
        const Bought now = BuyUntilKilled(game, random);
        answered = {seedRows + now.seedRows, dropRows + now.dropRows};
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, GameKills, testing::Bool(),
                         [](const auto& store) { return store.param ? "OnAServer" : "BuiltIn"; });

}  // namespace
