#pragma once

#include <map>

#include "pilot/driver.h"
#include "platform/scene.h"

namespace backend {
class BuiltInBackend;
}

// One built-in backend for several games, at once or one after another. It outlives them.
struct SharedBackend {
    // `config` is the text of another configuration than the shipped one.
    explicit SharedBackend(const std::string& config = "");

    TemporaryFolder folder;
    std::shared_ptr<backend::BuiltInBackend> backend;
};

struct GameOptions {
    std::filesystem::path dataDir;  // a temporary one when empty; name one to launch again
    std::string name = "Tester";    // empty: a first sign-in asks for it
    std::string profile = "{}";     // the JSON of the player's node before the first sign-in
    double clockAhead = 0;
    std::string language = "en";
    Vec2 size{540, 960};
    std::uint64_t seed = 1;
    std::map<std::string, std::string> assets;  // contents that take the place of files, by their path under assets/
    const SharedBackend* backend = nullptr;     // instead of the game's own
    std::string server;                         // HOST:PORT, instead of a built-in backend; time is real then
    std::vector<SceneDefinition> scenes;        // instead of the game's
};

// The whole game, as the pilot runs it.
class Game : private TemporaryFolder, public Driver {
public:
    explicit Game(const GameOptions& options = {});
};

// The games take turns frame by frame, as if they ran side by side. False when the time ran out first.
[[nodiscard]] bool RunTogetherUntil(const std::vector<Driver*>& games, const std::function<bool()>& done,
                                    double seconds);
void RunTogether(const std::vector<Driver*>& games, double seconds);
