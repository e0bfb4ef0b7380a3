#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

// One command's words, read from the front. Every fault is a `DriverError`.
class CommandWords {
public:
    // Splits at blanks, honouring quotes and backslashes as a shell does; a word that begins with # ends the line.
    explicit CommandWords(std::string_view line);

    std::size_t Left() const { return words_.size() - next_; }
    std::string Word() { return words_.at(next_++); }
    double Number();
    double Duration();
    Vec2 Point();

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};
