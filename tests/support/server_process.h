#pragma once

#include <sys/types.h>

#include <csignal>
#include <string>
#include <vector>

#include "platform/engine/host/temporary_folder.h"

// A `verdanquill-server` on a free port of the loopback, with a data folder of its own. It ends with this object.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> moreOptions = {});
    ~ServerProcess();

    // After `Stop`, on the same port and data. Throws with the server's output when it does not come up.
    void Start();
    // Its exit status, or -1 when the signal killed it.
    int Stop(int signal = SIGTERM);

    const std::string& Address() const { return address_; }
    std::filesystem::path DataDir() const { return folder_.Path() / "data"; }
    pid_t Pid() const { return pid_; }
    // Standard output and standard error, since the latest start.
    std::string Output() const;

    std::vector<std::string> options;

private:
    void Spawn();

    TemporaryFolder folder_;
    std::string address_ = "127.0.0.1:0";
    pid_t pid_ = 0;
};
