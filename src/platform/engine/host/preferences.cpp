/*
 * Serves the game's preference calls from the current engine's PreferenceStore. Changes take
 * effect in memory at once and reach the file when the store next saves.
 */
#include "platform/preferences.h"

#include "platform/engine/host/preference_store.h"
#include "platform/per_engine.h"

namespace {

// Nothing is converted: GetInt on a key that holds the text "7" gives the fallback, just as for a
// missing key.
template <class T>
T Get(std::string_view key, T fallback) {
    const auto value = Preferences::Find(key);
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
}

}  // namespace

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) {
    return Get(key, std::move(fallback));
}

// Gives a copy, which later changes to the store do not affect.
std::optional<Preferences::Value> Preferences::Find(std::string_view key) {
    const auto& values = PerEngine<PreferenceStore>().All();
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

// Tells of presence whatever the type, so GetInt may still give its fallback when this is true.
bool Preferences::HasKey(std::string_view key) {
    return PerEngine<PreferenceStore>().All().contains(key);
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    PerEngine<PreferenceStore>().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    PerEngine<PreferenceStore>().Set(key, std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
    PerEngine<PreferenceStore>().Erase(key);
}

void Preferences::DeleteAll() {
    PerEngine<PreferenceStore>().Clear();
}
