/*
 * Makes a uniquely named folder and deletes it on destruction.
 */
#include "platform/engine/host/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "verdanquill-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    remove_all(path_, ignored);
}
