/*
 * Starts a server process on a new temporary folder, learns from its output which port the system
 * gave it, and stops and reaps it at the end. The constructor polls the file that receives the
 * child's output, and either returns with the port known or cleans up and throws. The figures on
 * memory and processor time come from /proc under the child's process id, so they need a child
 * that has not been reaped yet.
 */
#include "server_child.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/child_process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kComingUp = 30s;
constexpr auto kStopping = 10s;
constexpr auto kPoll = 5ms;
constexpr std::string_view kReady = "listening on ";

std::string Content(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

fs::path NewFolder() {
    // mkdtemp replaces the X's in place, so the pattern must be a writable string, and it holds
    // the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "verdanquill-load-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    return pattern;
}

bool Exited(pid_t pid) {
    // WNOHANG returns 0 at once while the child runs. A true answer has also reaped the child, so
    // its id must not be signalled or waited for again.
    return waitpid(pid, nullptr, WNOHANG) == pid;
}

}  // namespace

ServerChild::ServerChild(const std::vector<std::string>& moreOptions) : folder_(NewFolder()) {
    // Port 0 lets the system pick a free port, so several runs can go side by side.
    std::vector<std::string> words{fs::read_symlink("/proc/self/exe").parent_path() / "verdanquill-server", "--listen",
                                   "127.0.0.1:0", "--data-dir", folder_ / "data"};
    words.insert(words.end(), moreOptions.begin(), moreOptions.end());
    fs::create_directory(folder_ / "data");
    pid_ = SpawnWithOutput(std::move(words), folder_ / "output");

    bool exited = false;
    for (const auto deadline = std::chrono::steady_clock::now() + kComingUp;
         std::chrono::steady_clock::now() < deadline && !(exited = Exited(pid_)); std::this_thread::sleep_for(kPoll)) {
        const std::string said = Output();
        const auto line = said.find(kReady);
        // The line counts only once its newline is there: a read in the middle of a write could
        // show port 40123 as 401.
        const auto end = line == said.npos ? said.npos : said.find('\n', line);
        if (end == said.npos) continue;
        const std::string address = said.substr(line + kReady.size(), end - line - kReady.size());
        port_ = static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
        return;
    }
    // Read before the folder goes, since the output lies in it. No destructor runs after a
    // constructor throws, so the child and the folder are cleared up here.
    const std::string said = Output();
    if (!exited) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    fs::remove_all(folder_);
    throw std::runtime_error("the server does not come up: " + said);
}

ServerChild::~ServerChild() {
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kStopping;
    while (!Exited(pid_)) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(kPoll);
    }
    // The overload with an error code does not throw on a file system error, which would end the
    // program from a destructor.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::int64_t ServerChild::ResidentBytes() const {
    constexpr std::int64_t kKilobyte = 1024;
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("VmRSS:")) continue;
        std::istringstream words(line.substr(line.find(':') + 1));
        std::int64_t kilobytes = 0;
        words >> kilobytes;
        return kilobytes * kKilobyte;
    }
    throw std::runtime_error("the server's memory cannot be read");
}

double ServerChild::CpuSeconds() const {
    // After the name, which is in brackets and may hold blanks, come eleven fields before these.
    constexpr int kBeforeTimes = 11;
    const std::string stat = Content("/proc/" + std::to_string(pid_) + "/stat");
    // The search is for the last bracket, because the name may hold brackets too.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string skipped;
    for (int field = 0; field < kBeforeTimes; ++field) fields >> skipped;
    double user = 0, system = 0;
    if (!(fields >> user >> system)) throw std::runtime_error("the server's processor time cannot be read");
    // The times are in clock ticks: 250 ticks at 100 a second are 2.5 seconds.
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string ServerChild::Output() const {
    return Content(folder_ / "output");
}
