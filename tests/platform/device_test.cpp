/*
 * Tests what the device reports about language, region and time, and how dates are written and
 * read. Each case sets the environment first and then builds a stage or engine, because the
 * answers depend on both. Clock tests use a zone nine hours ahead of UTC to tell local time from
 * universal time.
 */
#include "platform/device.h"

#include <gmock/gmock.h>

#include "support/environment_variable.h"
#include "support/stage.h"

namespace {

using namespace std::chrono;

TEST(Device, LanguageAndRegionComeFromTheOptionOrElseTheEnvironment) {
    using enum SystemLanguage;
    // The option beats the environment for language and region alike. Otherwise LANGUAGE decides
    // the language alone, so "ru:en" with en_GB gives Russian in GB. LC_ALL goes before LANG, and
    // "kok" is not mistaken for "ko".
    const struct {
        const char *option, *language, *all, *lang;
        SystemLanguage expected;
        const char* region;
    } cases[] = {
        {"ko", "fr", "fr_FR", "fr_FR", korean, "KR"},
        {"", "", "", "fr_CA.UTF-8", french, "CA"},
        {"", "ru:en", "", "en_GB.UTF-8", russian, "GB"},
        {"", "", "es_ES@euro", "en_US", spanish, "ES"},
        {"", "", "", "kok_IN", other, "IN"},
        {"", "", "", "C.UTF-8", other, "US"},
    };
    for (const auto& test : cases) {
        // The two blank entries keep the settings of the host machine out of the result.
        const EnvironmentVariable variables[] = {{"LANGUAGE", test.language},
                                                 {"LC_ALL", test.all},
                                                 {"LC_MESSAGES", ""},
                                                 {"LC_TIME", ""},
                                                 {"LANG", test.lang}};
        Stage stage([] {}, {.language = test.option});
        EXPECT_EQ(Device::Language(), test.expected) << test.lang;
        EXPECT_EQ(Device::RegionName(), test.region);
    }
}

TEST(Device, VirtualClockFollowsUnscaledFramesInAnyZone) {
    const EnvironmentVariable zone("TZ", "KST-9");
    Stage stage(
        [] {}, {.language = "fr", .virtualTime = true, .virtualStart = sys_days(2028y / 2 / 28), .clockAhead = 86'400});
    // The start plus 86,400 seconds is midnight on 29 February; the zone adds nothing to a virtual
    // clock.
    const DateTime start = Device::Now();
    Time::SetTimeScale(0);
    stage.Run(90);
    EXPECT_EQ(Device::Now().ToText(), "29/02/2028 00:01:30");
    EXPECT_EQ(start.AddDays(1).DayMonthYear(), "01/03/2028");
    EXPECT_DOUBLE_EQ(start.DaysSince(Device::Now()), -90 / 86'400.);
}

TEST(Device, RealClockIsLocalTime) {
    const EnvironmentVariable zone("TZ", "KST-9");
    const TemporaryFolder folder;
    const Engine engine({.dataDir = folder.Path(), .clockAhead = 3 * 3600});
    // Universal time is labelled as local on purpose: the difference then shows nine hours of zone
    // plus three of clock advance, half a day.
    const DateTime utc{local_seconds(seconds(std::time(nullptr)))};
    EXPECT_NEAR(Device::Now().DaysSince(utc), 0.5, 0.01);
}

TEST(DateTime, RegionalTextIsReadBackInEveryRegion) {
    const local_days day(2026y / 3 / 4);
    const std::tuple<const char*, DateTime, const char*> cases[] = {
        {"en", DateTime(day + 21h + 5min + 9s), "3/4/2026 9:05:09 PM"},
        {"en", DateTime(day + 30min), "3/4/2026 12:30:00 AM"},
        {"en_GB", DateTime(day + 9h), "04/03/2026 09:00:00"},
        {"ru", DateTime(day + 21h), "04.03.2026 21:00:00"},
        {"ko", DateTime(day + 21h), "2026-03-04 21:00:00"},
    };
    for (const auto& [language, moment, text] : cases) {
        Stage stage([] {}, {.language = language});
        EXPECT_EQ(moment.ToText(), text);
        // Parsing does not depend on the current region: 3/4 with PM is read month first, 04/03
        // without it day first.
        for (const auto& [_, written, foreign] : cases) EXPECT_EQ(DateTime::Parse(foreign), written) << foreign;
    }
    // Covers a day that does not exist, an hour past 23 and trailing text.
    for (const char* text : {"", "soon", "31/02/2026 10:00:00", "04/03/2026 24:00:00", "04/03/2026 09:00:00 x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

}  // namespace
