/*
 * Sets a variable on construction and on destruction puts the previous value back, or unsets it
 * when there was none. Each change is followed by tzset, so that a new TZ takes effect.
 */
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Sets an environment variable for as long as it lives.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* previous = std::getenv(name)) previous_ = previous;
        setenv(name, value.c_str(), true);
        tzset();
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
    ~EnvironmentVariable() {
        previous_ ? setenv(name_, previous_->c_str(), true) : unsetenv(name_);
        tzset();
    }

private:
    // Not copied, so the name must outlive this object.
    const char* name_;
    std::optional<std::string> previous_;
};
