/*
 * Reads the guide's scripts, one list of steps per story level, and checks each step as far as it
 * can before play. ReadScripts pairs each script with the battle of the same index in StoryWaves,
 * so the story's waves are loaded first. ReadStep then refuses a step that would have no end, or
 * that speaks of waves where a rival plays instead. During a battle Of finds the script by the
 * level's number.
 */
#include "scenes/balance/story_guide.h"

#include <algorithm>

#include "battle/spells/spell_data.h"
#include "battle/time_elapsed.h"
#include "frontend/text/localization_system.h"
#include "profile/cards/codes.h"
#include "scenes/balance/checked.h"
#include "scenes/balance/story_waves.h"

namespace {

// The words of `until`: those that need a card, and the one that needs a count.
bool NamesACard(GuideWait wait) {
    return wait == GuideWait::preview || wait == GuideWait::press || wait == GuideWait::send ||
           wait == GuideWait::spell;
}

bool Counts(GuideWait wait) {
    return wait == GuideWait::wave || wait == GuideWait::stage || wait == GuideWait::crowd;
}
// `count` is compared with this as a number, so it relies on the order of the GameStage enum.
constexpr int kLastStage = static_cast<int>(TimeElapsed::GameStage::stage2);

// The members found are dropped: the calls are there to fail on an unknown name. Which enum the
// name must belong to depends on the wait, a tree for `preview` and a warden for `press` and
// `send`.
void CheckCard(const JsonAsset& value, GuideWait wait) {
    if (wait == GuideWait::preview) Member<TreeCode>(value);
    if (wait == GuideWait::press || wait == GuideWait::send) Member<WardenCode>(value);
    if (wait == GuideWait::spell) Member<SpellType>(value);
}

// Looking the key up now makes a misspelt one fail at loading rather than when the step is shown.
std::string Key(const JsonAsset& value) {
    const std::string& key = value.String();
    if (!LocalizationSystem::GetLocalisedValue(key)) value.Fail("is no key of the localisation table");
    return key;
}

template <class Enum>
std::vector<Enum> Members(const std::optional<JsonAsset>& list) {
    std::vector<Enum> read;
    if (list) {
        for (const JsonAsset& item : list->Items()) read.push_back(Member<Enum>(item));
    }
    return read;
}

// `until` is either a bare word or an object. The object form is needed for waits that take a card
// or a count, and for `demonstrate`.
void ReadUntil(const JsonAsset& until, GuideStep& step) {
    if (until.IsObject()) {
        until.AllowOnly({"wait", "what", "count", "demonstrate"});
        step.until = Member<GuideWait>(until.At("wait"));
        if (NamesACard(step.until)) {
            CheckCard(until.At("what"), step.until);
            step.what = until.At("what").String();
        }
        if (Counts(step.until)) step.count = WholeNumber(until.At("count"), 1);
        // WholeNumber has already refused 0, so the stages to wait for run from 1 to the last.
        if (step.until == GuideWait::stage && step.count > kLastStage)
            until.At("count").Fail("is past the last stage, 2");
        step.demonstrate = FlagOrFalse(until, "demonstrate");
        return;
    }
    step.until = Member<GuideWait>(until);
    // A bare word has no room for the card or the count, so "ok" passes and "wave" fails.
    if (NamesACard(step.until) || Counts(step.until)) until.Fail("needs {\"wait\", \"what\" or \"count\"}");
}

// True if the step waits for waves or has an effect that starts or stops them or their clock.
bool UsesWaves(const GuideStep& step) {
    const auto wave = [](GuideEffect effect) {
        return effect == GuideEffect::startWave || effect == GuideEffect::startChrono ||
               effect == GuideEffect::stopWave || effect == GuideEffect::restartChrono;
    };
    return step.until == GuideWait::wave || step.until == GuideWait::wavesEnd ||
           std::ranges::any_of(step.effects, wave);
}

GuideStep ReadStep(const JsonAsset& entry, bool waves) {
    entry.AllowOnly(
        {"say", "show", "hide", "seconds", "until", "do", "focus", "allowSelection", "clearPreviews", "event"});
    GuideStep step;
    if (const auto say = entry.Find("say")) step.say = Key(*say);
    step.show = Members<GuideAid>(entry.Find("show"));
    step.hide = Members<GuideAid>(entry.Find("hide"));
    if (const auto seconds = entry.Find("seconds")) step.seconds = Positive(*seconds);
    if (const auto until = entry.Find("until")) ReadUntil(*until, step);
    step.effects = Members<GuideEffect>(entry.Find("do"));
    if (const auto focus = entry.Find("focus")) step.focus = focus->String();
    step.allowSelection = FlagOrFalse(entry, "allowSelection");
    step.clearPreviews = FlagOrFalse(entry, "clearPreviews");
    if (const auto event = entry.Find("event")) step.event = event->String();
    // A thought with nothing to wait for waits for the player to have read it.
    if (step.until == GuideWait::none && !step.seconds && !step.say.empty()) step.until = GuideWait::ok;
    // A step that just shows a picture ends up here, as nothing would ever move the guide on.
    if (step.until == GuideWait::none && !step.seconds) entry.Fail("never ends: it needs \"until\" or \"seconds\"");
    // This holds for an `ok` written in the file, even if the step has `seconds` as well.
    if (step.until == GuideWait::ok && step.say.empty()) entry.Fail("has nothing to say for the player to read");
    if (!waves && UsesWaves(step)) entry.Fail("speaks of waves in a level that has none");
    return step;
}

// The scripts of one series, each checked against its level's battle.
std::vector<std::vector<GuideStep>> ReadScripts(const JsonAsset& list, const std::vector<StoryLevel>& battles) {
    std::vector<std::vector<GuideStep>> scripts;
    for (const JsonAsset& level : list.Items()) {
        // The number of scripts so far is the index of this level. It must be checked before it is
        // used on `battles` in the next line. Fewer scripts than levels are allowed.
        if (scripts.size() >= battles.size()) level.Fail("is a level that the story does not have");
        // A level with a rival is read without waves, so the rival alone tells the two kinds
        // apart.
        const bool waves = !battles[scripts.size()].rival;
        std::vector<GuideStep>& steps = scripts.emplace_back();
        for (const JsonAsset& entry : level.Items()) steps.push_back(ReadStep(entry, waves));
    }
    return scripts;
}

}  // namespace

StoryGuide::StoryGuide() {
    const JsonAsset file = JsonAsset::Load("story/guide.json");
    file.AllowOnly({"levels", "halfLevels"});
    levels = ReadScripts(file.At("levels"), StoryWaves::Get().levels);
    if (const auto half = file.Find("halfLevels")) halfLevels = ReadScripts(*half, StoryWaves::Get().halfLevels);
}

const std::vector<GuideStep>* StoryGuide::Of(int level, bool half) const {
    const std::vector<std::vector<GuideStep>>& series = half ? halfLevels : levels;
    // Levels count from 1, so level 1 is entry 0. The bounds are tested before the entry is
    // touched, and an empty script gives null just like a level out of range. Otherwise the
    // pointer is into this guide and lasts as long as its lists do.
    if (level < 1 || level > static_cast<int>(series.size()) || series[level - 1].empty()) return nullptr;
    return &series[level - 1];
}
