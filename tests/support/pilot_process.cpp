/*
 * Starts the pilot as a child process and talks to it over two pipes, one for its standard input
 * and one for its standard output. `Send` writes a line, `Answer` takes the next whole line out of
 * a buffer, and `Ask` joins the two and insists on success. Answers carry no number here, so after
 * a bare `Send` its answer must be taken before the next `Ask`.
 */
#include "support/pilot_process.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <utility>

#include "platform/engine/engine.h"

PilotProcess::PilotProcess(const std::vector<std::string>& options) {
    std::vector<std::string> words{InstalledAssets().parent_path() / "verdanquill-pilot"};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    // These pointers reach into `words`, which must not change from here until `execv`; the null
    // ends the list.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int toPilot[2], fromPilot[2];
    if (pipe(toPilot) != 0 || pipe(fromPilot) != 0) throw std::runtime_error("no pipes for the pilot");
    pid_ = fork();
    if (pid_ == 0) {
        // The kernel kills the pilot when its parent dies, so it goes even if the destructor never
        // runs.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(toPilot[0], STDIN_FILENO);
        dup2(fromPilot[1], STDOUT_FILENO);
        // Drops the inherited pipe ends, also those of other pilots. Holding the write end of its
        // own input, the pilot would never see that input end.
        closefrom(STDERR_FILENO + 1);
        execv(arguments[0], arguments.data());
        // Reached only when `execv` fails; `_exit` leaves the parent's exit handlers and copied
        // stream buffers alone.
        _exit(EXIT_FAILURE);
    }
    close(toPilot[0]);
    // With this copy open, `read` would not report the end of the output when the pilot dies.
    close(fromPilot[1]);
    input_ = toPilot[1];
    output_ = fromPilot[0];
}

PilotProcess::~PilotProcess() {
    Kill();
}

void PilotProcess::Send(const std::string& command) {
    const std::string line = command + '\n';
    if (write(input_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        throw std::runtime_error("the pilot takes no more commands");
    }
}

std::string PilotProcess::Answer(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Bytes beyond the first line stay in `received_`: after "a\nb" the answer is "a", and "b"
    // waits for its line end. A half line also survives a timeout.
    for (std::size_t line; (line = received_.find('\n')) == std::string::npos;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd waiting{output_, POLLIN, 0};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) return "";
        char chunk[4096];
        const ssize_t count = read(output_, chunk, sizeof chunk);
        if (count <= 0) return "";
        received_.append(chunk, count);
    }
    const std::size_t line = received_.find('\n');
    std::string answer = received_.substr(0, line);
    received_.erase(0, line + 1);
    return answer;
}

std::string PilotProcess::Ask(const std::string& command) {
    Send(command);
    std::string answer = Answer();
    if (!answer.starts_with(R"({"ok":true)")) throw std::runtime_error("'" + command + "' fails: '" + answer + "'");
    return answer;
}

void PilotProcess::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    // Setting `pid_` to 0 makes a second call, such as the destructor's, do nothing, so the pipes
    // are closed once. The wait leaves no zombie behind.
    waitpid(std::exchange(pid_, 0), nullptr, 0);
    close(input_);
    close(output_);
}
