/*
 * Wraps a POSIX descriptor for whole writes, syncing and locking, and builds ReplaceFile on it.
 * Failed calls to open, write, fsync and flock go through Fail, which turns errno into an
 * exception.
 */
#include "platform/engine/host/file_descriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/text_format.h"

FileDescriptor::FileDescriptor(std::filesystem::path path, int flags)
    : path_(std::move(path)), number_(open(path_.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (number_ < 0) Fail("open");
}

FileDescriptor::~FileDescriptor() {
    close(number_);
}

void FileDescriptor::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        // The system may take only part of the bytes, so the loop goes on with the rest; a call
        // interrupted by a signal is repeated.
        const ssize_t written = TEMP_FAILURE_RETRY(write(number_, bytes.data(), bytes.size()));
        if (written < 0) Fail("write");
        bytes.remove_prefix(written);
    }
}

void FileDescriptor::Sync() const {
    if (fsync(number_) != 0) Fail("write");
}

void FileDescriptor::Lock() const {
    if (flock(number_, LOCK_EX) != 0) Fail("lock");
}

bool FileDescriptor::TryLock() const {
    if (flock(number_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) Fail("lock");
    return false;
}

void FileDescriptor::Fail(const char* verb) const {
    // Read first, because building the message may change errno.
    const int cause = errno;
    throw std::system_error(cause, std::generic_category(), Text("cannot ", verb, " ", path_.string()));
}

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path draft = path.string() + ".new";
    const FileDescriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(content);
    // The content must be on disk before the rename gives it the real name. Syncing the folder
    // afterwards makes the rename itself last.
    file.Sync();
    rename(draft, path);
    FileDescriptor(absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}
