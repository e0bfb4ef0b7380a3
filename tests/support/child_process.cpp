/*
 * Forks and runs a program with its output in a file; a child whose execv fails leaves by _exit,
 * without running the parent's exit handlers.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

pid_t SpawnWithOutput(std::vector<std::string> words, const std::filesystem::path& output) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const int file = creat(output.c_str(), S_IRUSR | S_IWUSR);
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        // Closes `file` too, which the two standard streams have already duplicated.
        closefrom(STDERR_FILENO + 1);
        execv(arguments[0], arguments.data());
        _exit(EXIT_FAILURE);
    }
    close(file);
    return pid;
}
