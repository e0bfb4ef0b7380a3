/*
 * Runs the server as a child process that writes to a file, and polls that file to learn when it
 * listens. The first start asks for port 0; the address that the server prints replaces it, so a
 * later start asks for the same port.
 */
#include "support/server_process.h"

#include <sys/wait.h>

#include <thread>
#include <utility>

#include "platform/engine/engine.h"
#include "support/child_process.h"
#include "support/client.h"

ServerProcess::ServerProcess(std::vector<std::string> moreOptions) : options(std::move(moreOptions)) {
    Start();
}

ServerProcess::~ServerProcess() {
    Stop(SIGKILL);
}

void ServerProcess::Spawn() {
    std::vector<std::string> words{InstalledAssets().parent_path() / "verdanquill-server", "--listen", address_,
                                   "--data-dir", DataDir()};
    words.insert(words.end(), options.begin(), options.end());
    pid_ = SpawnWithOutput(std::move(words), folder_.Path() / "output");
}

void ServerProcess::Start() {
    using namespace std::chrono_literals;
    constexpr std::string_view kReady = "listening on ";
    Spawn();
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    for (; pid_ > 0 && std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(5ms)) {
        const std::string output = Output();
        // The closing newline shows that the address is written whole; half a line is read again 5
        // ms later.
        if (const auto line = output.find(kReady); line != output.npos && output.ends_with('\n')) {
            const std::string rest = output.substr(line + kReady.size());
            address_ = rest.substr(0, rest.find('\n'));
            return;
        }
        // Reaps a child that has exited; the zero then ends the loop without waiting out the 30
        // seconds.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = 0;
    }
    Stop(SIGKILL);
    throw std::runtime_error("the server does not come up: " + Output());
}

int ServerProcess::Stop(int signal) {
    if (pid_ <= 0) return -1;
    int status = 0;
    kill(pid_, signal);
    // Clearing `pid_` makes a second stop, such as the destructor's, return -1 without signalling
    // a reaped process.
    waitpid(std::exchange(pid_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ServerProcess::Output() const {
    return FileContent(folder_.Path() / "output");
}
