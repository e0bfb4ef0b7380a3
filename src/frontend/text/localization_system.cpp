/*
 * Keeps the language and one table for each language code per engine. All the tables are built
 * together, so a change of language takes effect at the next lookup without another read of the
 * file.
 */
#include "frontend/text/localization_system.h"

#include <array>

#include "frontend/text/csv_loader.h"
#include "platform/per_engine.h"

namespace {

// In the order of `Language`.
constexpr std::array kCodes{"en", "fr", "es", "ru", "ko"};

struct Texts {
    LocalizationSystem::Language language = LocalizationSystem::Language::English;
    std::array<CSVloader::Table, kCodes.size()> localised;
    bool isInit = false;
};

}  // namespace

LocalizationSystem::Language& LocalizationSystem::language() {
    return PerEngine<Texts>().language;
}

void LocalizationSystem::Init() {
    Texts& texts = PerEngine<Texts>();
    CSVloader loader;
    loader.LoadCSV();
    for (std::size_t index = 0; index < kCodes.size(); ++index)
        texts.localised[index] = loader.GetDictionnaryValues(kCodes[index]);
    // Set last: if loading throws, the flag stays false and the next lookup tries again.
    texts.isInit = true;
}

std::optional<std::string> LocalizationSystem::GetLocalisedValue(std::string_view key) {
    const Texts& texts = PerEngine<Texts>();
    if (!texts.isInit) Init();
    // The language's number is the index, so `Language` and `kCodes` must keep the same order:
    // Spanish is 2, and so is "es".
    const CSVloader::Table& table = texts.localised[static_cast<std::size_t>(texts.language)];
    const auto found = table.find(key);
    if (found == table.end()) return std::nullopt;
    return found->second;
}
