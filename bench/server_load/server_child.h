#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The `verdanquill-server` beside this program, on a free port of the loopback, with a temporary data folder that goes
// with it. It is stopped when this object ends.
class ServerChild {
public:
    // Throws with the server's output when it does not come up.
    explicit ServerChild(const std::vector<std::string>& moreOptions);
    ServerChild(const ServerChild&) = delete;
    ServerChild& operator=(const ServerChild&) = delete;
    ~ServerChild();

    std::uint16_t Port() const { return port_; }
    // Its resident memory now.
    std::int64_t ResidentBytes() const;
    // The processor time it has spent, in its own code and in the system's.
    double CpuSeconds() const;
    // Standard output and standard error since it started.
    std::string Output() const;

private:
    std::filesystem::path folder_;
    pid_t pid_ = 0;
    std::uint16_t port_ = 0;
};
