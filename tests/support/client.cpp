/*
 * Gives tests a game with nothing in its scene, so that they can call sign-in and the database
 * themselves and wait for the tasks.
 */
#include "support/client.h"

#include <fstream>
#include <sstream>

#include "platform/game_services.h"

namespace {

GameOptions WithEmptyScene(GameOptions options) {
    // Replaces any scenes the caller has set.
    options.scenes = {{0, "Empty", [] {}}};
    return options;
}

}  // namespace

Client::Client(GameOptions options) : Game(WithEmptyScene(std::move(options))) {}

Auth::User Client::SignIn() {
    engine.MakeCurrent();
    GamePlatform::Activate({.requestServerCode = true});
    if (const auto proof = Await(GamePlatform::Authenticate()); proof.Failed()) throw std::runtime_error(proof.Error());
    // The server code was requested at activation and is read only after authentication has
    // succeeded; it is the credential for the second sign-in.
    return Await(Auth::SignInWithCredential({GamePlatform::ServerCode()})).Result();
}

DataPath Client::Own(const std::string& key) {
    engine.MakeCurrent();
    return {"users", Auth::CurrentUser().value().userId, key};
}

bool Meets(Driver& game, BackendLink::Trouble trouble) {
    return game.RunUntil([&] { return BackendLink::CurrentTrouble() == trouble; }, 20);
}

std::string FileContent(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}
