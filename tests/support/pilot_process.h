#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A `verdanquill-pilot` of its own, fed commands one line at a time. It is killed with this object.
class PilotProcess {
public:
    explicit PilotProcess(const std::vector<std::string>& options);
    ~PilotProcess();

    // Sends without waiting for the answer.
    void Send(const std::string& command);
    // The next answer's line; empty when the pilot has ended or says nothing for that long.
    std::string Answer(double seconds = 60);
    // The answer's line; throws unless it is ok.
    std::string Ask(const std::string& command);
    // At once, wherever it is.
    void Kill();

private:
    pid_t pid_ = 0;
    int input_ = -1;
    int output_ = -1;
    std::string received_;
};
