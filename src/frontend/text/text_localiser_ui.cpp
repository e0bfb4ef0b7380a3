/*
 * Serves labels when they start and other code on request. Both paths first set the language from
 * the device and then look the key up, falling back to English. The fallback leaves English in
 * force, and the next call detects the language again.
 */
#include "frontend/text/text_localiser_ui.h"

#include "frontend/text/localization_system.h"
#include "platform/device.h"
#include "platform/log.h"

namespace {

using Language = LocalizationSystem::Language;

struct Spoken {
    SystemLanguage device;
    Language language;
    const char* logLine = nullptr;
};
constexpr Spoken kSpoken[] = {
    {SystemLanguage::english, Language::English, "This system is in English. "},
    {SystemLanguage::french, Language::French, "This system is in French. "},
    {SystemLanguage::spanish, Language::Spanish, "This system is in Spanish. "},
    {SystemLanguage::russian, Language::Russian},
    {SystemLanguage::korean, Language::Korean},
};

// A device language that the game does not speak changes nothing, and gives null.
const Spoken* DetectLanguage() {
    const Spoken* spoken = std::ranges::find(kSpoken, Device::Language(), &Spoken::device);
    if (spoken == std::end(kSpoken)) return nullptr;
    LocalizationSystem::language() = spoken->language;
    return spoken;
}

std::string TextOrEnglish(std::string_view key) {
    const auto text = LocalizationSystem::GetLocalisedValue(key);
    if (text && !text->empty()) return *text;
    // Reached for a missing and for an empty text alike. A key that English lacks too gives an
    // empty string.
    LocalizationSystem::language() = Language::English;
    return LocalizationSystem::GetLocalisedValue(key).value_or("");
}

}  // namespace

std::string TextLocaliserUI::TranslateDynamically(std::string_view key_i) {
    const Spoken* spoken = DetectLanguage();
    // `spoken` is null for a language outside the table, and `logLine` is null for Russian and
    // Korean.
    if (spoken && spoken->logLine) Log::Debug(spoken->logLine);
    return TextOrEnglish(key_i);
}

void TextLocaliserUI::Start() {
    const Ref<Label> label = Get<Label>();
    DetectLanguage();
    label->text = TextOrEnglish(key);
    Log::Info(label->text);
    // Tested after the lookup on purpose: if the Korean text was missing, the language is English
    // by now and the label keeps its own font.
    if (LocalizationSystem::language() == Language::Korean) label->style.font = koreanFont;
}
