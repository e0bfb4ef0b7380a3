#pragma once

#include <filesystem>

#include "platform/engine/host/file_descriptor.h"

// $XDG_DATA_HOME/verdanquill, or ~/.local/share/verdanquill. Throws when the environment gives neither.
std::filesystem::path DefaultDataFolder();

// Makes the current engine's data folder and keeps it to that engine alone. Throws when another one has it.
class DataFolderLock {
public:
    DataFolderLock();

private:
    FileDescriptor file_;
};
