#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "platform/preferences.h"

// What `Preferences` reads and writes, and its file in the data folder.
class PreferenceStore {
public:
    using Values = std::map<std::string, Preferences::Value, std::less<>>;

    PreferenceStore();
    ~PreferenceStore();

    const Values& All() const { return values_; }
    void Set(std::string_view key, Preferences::Value value);
    void Erase(std::string_view key);
    void Clear();

    // Saves what has changed. After a failure it tries again every few seconds.
    void EndFrame();

private:
    void Save();
    void SetFileAside();

    std::filesystem::path file_;
    Values values_;
    bool changed_ = false;
    bool fileUnreadable_ = false;  // then it must move before anything takes its place
    double nextAttempt_ = 0;
};
