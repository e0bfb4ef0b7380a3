/*
 * Answers the game's questions about the device from the current engine's options, the environment
 * and the system clock. Language and region both start from a locale name, chosen by option or
 * variable and cut to its language and country. The clock is the system's or a virtual one that
 * follows the frames, and Now builds on UnixMilliseconds so that both agree. Actions on the
 * desktop go out through the callbacks in the options, if they are set.
 */
#include "platform/device.h"

#include <cstdlib>
#include <ctime>

#include "platform/engine/engine.h"
#include "platform/game_time.h"
#include "platform/log.h"
#include "platform/per_engine.h"

namespace {

using namespace std::chrono;

struct KnownLanguage {
    std::string_view code;
    SystemLanguage language;
    std::string_view homeRegion;
};
constexpr KnownLanguage kLanguages[] = {
    {"en", SystemLanguage::english, "US"}, {"fr", SystemLanguage::french, "FR"}, {"es", SystemLanguage::spanish, "ES"},
    {"ru", SystemLanguage::russian, "RU"}, {"ko", SystemLanguage::korean, "KR"},
};
constexpr KnownLanguage kOtherLanguage{"", SystemLanguage::other, "US"};

struct ScreenWish {
    bool awake = false;
};

const EngineOptions& Options() {
    return Engine::Current().Options();
}

// The chosen language or else the first of these variables that is set, as "fr" or "fr_CA".
std::string LocaleName(std::initializer_list<const char*> variables) {
    std::string name = Options().language;
    for (const char* variable : variables) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty leaves the name empty, so the next one gets its turn.
        if (name.empty() && value) name = value;
    }
    // Cuts the encoding, the modifier and the later entries of a list: "fr_CA.UTF-8" and
    // "fr_CA:en" both become "fr_CA".
    return name.substr(0, name.find_first_of(":.@"));
}

const KnownLanguage& SpokenLanguage() {
    const std::string name = LocaleName({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"});
    for (const KnownLanguage& known : kLanguages) {
        if (name.substr(0, name.find('_')) == known.code) return known;
    }
    return kOtherLanguage;
}

// Seconds east of UTC at that very instant, so summer time counts when it applies. A failed
// conversion counts as UTC.
seconds ZoneOffsetAt(std::time_t instant) {
    std::tm local{};
    return seconds(localtime_r(&instant, &local) ? local.tm_gmtoff : 0);
}

}  // namespace

SystemLanguage Device::Language() {
    return SpokenLanguage().language;
}

std::string Device::RegionName() {
    const std::string name = LocaleName({"LC_ALL", "LC_TIME", "LANG"});
    const auto separator = name.find('_');
    // "fr_CA" gives "CA", while a bare "fr" falls back on the language's home region, "FR".
    return separator == std::string::npos ? std::string(SpokenLanguage().homeRegion) : name.substr(separator + 1);
}

float Device::Dpi() {
    return Options().dpi;
}

std::string Device::AppVersion() {
    return VERDANQUILL_VERSION;
}

std::int64_t Device::SystemMilliseconds() {
    return floor<milliseconds>(system_clock::now()).time_since_epoch().count();
}

std::int64_t Device::UnixMilliseconds() {
    const EngineOptions& options = Options();
    const auto inMilliseconds = [](double span) { return round<milliseconds>(duration<double>(span)); };
    const auto now = options.virtualTime ? options.virtualStart + inMilliseconds(Time::UnscaledSinceLaunch())
                                         : sys_time<milliseconds>(milliseconds(SystemMilliseconds()));
    // The shift applies to the real and the virtual clock alike: a clockAhead of 1.5 adds 1500 ms.
    return (now + inMilliseconds(options.clockAhead)).time_since_epoch().count();
}

DateTime Device::Now() {
    const auto utc = floor<seconds>(milliseconds(UnixMilliseconds()));
    // Adding the zone's offset turns a UTC count into a local one. Virtual time skips this, so its
    // result does not depend on the machine's zone.
    return DateTime(local_seconds(Options().virtualTime ? utc : utc + ZoneOffsetAt(utc.count())));
}

void Device::KeepScreenAwake(bool awake) {
    // Kept even when no callback is set, so ScreenKeptAwake tells what was last asked for.
    PerEngine<ScreenWish>().awake = awake;
    if (Options().keepScreenAwake) Options().keepScreenAwake(awake);
}

bool Device::ScreenKeptAwake() {
    return PerEngine<ScreenWish>().awake;
}

void Device::OpenUrl(const std::string& url) {
    Log::Info("Opening ", url);
    if (Options().openUrl) Options().openUrl(url);
}

Event<>& Device::OnPauseOrResume() {
    struct Pauses {
        Event<> event;
    };
    return PerEngine<Pauses>().event;
}
