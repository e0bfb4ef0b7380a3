/*
 * Works out where a player's data belongs and makes and locks the folder that the current engine
 * was given. The lock is on a file named "lock" inside it and lasts as long as the DataFolderLock
 * object.
 */
#include "platform/engine/host/data_folder.h"

#include <fcntl.h>

#include <cstdlib>

#include "platform/engine/engine.h"

namespace {

std::filesystem::path PathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

const std::filesystem::path& MadeDataFolder() {
    const auto& folder = Engine::Current().Options().dataDir;
    std::error_code error;
    create_directories(folder, error);
    if (error) throw std::system_error(error, "cannot make the data folder " + folder.string());
    return folder;
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    // A relative value is passed over, as is an unset one, which PathIn turns into an empty path.
    if (const auto data = PathIn("XDG_DATA_HOME"); data.is_absolute()) return data / "verdanquill";
    if (const auto home = PathIn("HOME"); !home.empty()) return home / ".local/share/verdanquill";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name a data folder with --data-dir");
}

// The folder must exist before the file is opened: O_CREAT makes the file but not its parents.
DataFolderLock::DataFolderLock() : file_(MadeDataFolder() / "lock", O_RDWR | O_CREAT) {
    if (file_.TryLock()) return;
    throw std::runtime_error("another copy of the game is already using the data folder " +
                             Engine::Current().Options().dataDir.string());
}
