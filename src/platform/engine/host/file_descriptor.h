#pragma once

#include <filesystem>
#include <string_view>

// An open file or folder that programs started from the game do not inherit. Failures throw `std::system_error`.
class FileDescriptor {
public:
    // `flags` are those of open(2). A file that it creates is readable by its user alone.
    FileDescriptor(std::filesystem::path path, int flags);
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    void Write(std::string_view bytes) const;
    void Sync() const;
    // False when somebody else holds the lock. It ends with this object, or with the process however that ends.
    bool TryLock() const;
    // Waits for it.
    void Lock() const;

private:
    [[noreturn]] void Fail(const char* verb) const;

    std::filesystem::path path_;
    int number_;
};

// A crash or a power cut at any moment leaves the old content or the new, whole.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);
