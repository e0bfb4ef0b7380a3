#pragma once

#include "platform/auth.h"
#include "platform/backend_link.h"
#include "platform/database.h"
#include "support/game.h"

// A game with an empty scene, for a test that calls the platform's services itself.
class Client : public Game {
public:
    explicit Client(GameOptions options = {});

    // Runs the game until the task is done; throws when that takes long.
    template <class T>
    Task<T> Await(Task<T> task) {
        if (!RunUntil([&] { return task.Done(); }, 20)) throw std::runtime_error("the task never ends");
        return task;
    }

    // Throws when it fails.
    Auth::User SignIn();
    // The path of a child of the player's node.
    DataPath Own(const std::string& key);
};

inline DataNode Number(std::int64_t number) {
    return {number};
}

// The game shows that trouble within 20 seconds.
bool Meets(Driver& game, BackendLink::Trouble trouble);

std::string FileContent(const std::filesystem::path& file);
