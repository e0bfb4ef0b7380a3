#pragma once

#include <optional>
#include <string>
#include <string_view>

// Looks the game's texts up by key, in the language in force.
class LocalizationSystem {
public:
    enum class Language { English, French, Spanish, Russian, Korean };

    // English until it is set.
    static Language& language();

    // Builds the five tables; the first lookup does so by itself. Throws `AssetError` for a missing or faulty table.
    static void Init();
    // Nothing when the language in force lacks the key.
    static std::optional<std::string> GetLocalisedValue(std::string_view key);
};
