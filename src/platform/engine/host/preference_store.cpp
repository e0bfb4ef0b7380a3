/*
 * Keeps the preferences in memory and copies them to preferences.json. The constructor reads the
 * file; Set, Erase and Clear touch only the map and mark it as changed; EndFrame and the
 * destructor write the whole map if that mark is set. A file that could not be read is moved aside
 * before a new one takes its place.
 */
#include "platform/engine/host/preference_store.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/host/file_descriptor.h"
#include "platform/game_time.h"
#include "platform/log.h"

namespace {

using nlohmann::json;

constexpr double kRetrySeconds = 3;

bool IsInt32(const json& value) {
    // The 32-bit read wraps when the number does not fit, and the comparison shows it: 3000000000
    // comes back as -1294967296. A number written as 1.0 is not an integer here.
    return value.is_number_integer() && value.get<double>() == value.get<std::int32_t>();
}

PreferenceStore::Values Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("it cannot be opened");
    const json document = json::parse(stream);
    if (!document.is_object()) throw std::runtime_error("it is not a JSON object");

    PreferenceStore::Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (IsInt32(value)) {
            values[key] = value.get<std::int32_t>();
        } else {
            throw std::runtime_error(key + " is neither a text nor a 32-bit integer");
        }
    }
    return values;
}

std::string Serialised(const PreferenceStore::Values& values) {
    json document = json::object();
    for (const auto& [key, value] : values)
        document[key] = std::visit([](const auto& any) { return json(any); }, value);
    // Invalid UTF-8 is written as replacement characters. By default dump would throw an exception
    // that Save does not catch.
    return document.dump(1, ' ', false, json::error_handler_t::replace) + '\n';
}

}  // namespace

PreferenceStore::PreferenceStore() : file_(Engine::Current().Options().dataDir / "preferences.json") {
    try {
        // Read fills a map of its own, so a failure halfway through the file leaves values_ empty.
        if (exists(file_)) values_ = Read(file_);
    } catch (const std::exception& error) {
        Log::Warning(file_.string(), " is unreadable: ", error.what());
        // Marked as changed so that EndFrame tries again if this first save fails.
        fileUnreadable_ = changed_ = true;
        Save();
    }
}

PreferenceStore::~PreferenceStore() {
    // Takes in changes made since the last EndFrame, without waiting for the retry time.
    if (changed_) Save();
}

void PreferenceStore::Set(std::string_view key, Preferences::Value value) {
    // An equal value causes no write. The type counts too: the integer 1 and the text "1" differ.
    if (const auto held = values_.find(key); held != values_.end() && held->second == value) return;
    values_[std::string(key)] = std::move(value);
    changed_ = true;
}

void PreferenceStore::Erase(std::string_view key) {
    // Or-ing keeps the mark of an earlier change that is not yet saved.
    changed_ |= values_.erase(std::string(key)) > 0;
}

void PreferenceStore::Clear() {
    changed_ |= !values_.empty();
    values_.clear();
}

void PreferenceStore::EndFrame() {
    if (!changed_ || Time::UnscaledSinceLaunch() < nextAttempt_) return;
    Save();
    // Still marked means that the save failed: after a failure at 10 s the next attempt comes at
    // 13 s or later.
    if (changed_) nextAttempt_ = Time::UnscaledSinceLaunch() + kRetrySeconds;
}

void PreferenceStore::Save() {
    try {
        // If the move fails, its exception skips the replacement, so the old file stays and both
        // flags remain set for the next attempt.
        if (fileUnreadable_) SetFileAside();
        ReplaceFile(file_, Serialised(values_));
        changed_ = false;
    } catch (const std::system_error& error) {
        Log::Error("The preferences are not saved: ", error.what());
    }
}

void PreferenceStore::SetFileAside() {
    std::filesystem::path aside;
    // Takes the first free number: with -1 and -2 present, the file becomes -3.
    for (int number = 1; aside.empty() || exists(aside); ++number) aside = Text(file_.string(), ".unreadable-", number);
    // Looks at the entry itself, so a link whose target is missing is moved too.
    if (exists(symlink_status(file_))) rename(file_, aside);
    fileUnreadable_ = false;
    Log::Warning("The unreadable preferences are kept as ", aside.string());
}
