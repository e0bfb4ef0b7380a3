#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/enum_names.h"
#include "platform/per_engine.h"

// What ends a step of the guide.
enum class GuideWait {
    none,
    ok,
    preview,
    confirm,
    remove,
    select,
    upgrade,
    press,
    send,
    turnBar,
    look,
    spell,
    wave,
    wavesEnd,
    baseFalls,
    stage,
    crowd
};
constexpr auto MemberNames(GuideWait) {
    return NamesFrom(0, "none", "ok", "preview", "confirm", "remove", "select", "upgrade", "press", "send", "turnBar",
                     "look", "spell", "wave", "wavesEnd", "baseFalls", "stage", "crowd");
}
// What a step does to the battle as it begins.
enum class GuideEffect {
    startWave,
    startChrono,
    stopWave,
    restartChrono,
    allowAllPanels,
    forceLook,
    resetLevel,
    resetLives,
    startBot,
    endLevel,
    unfocus
};
constexpr auto MemberNames(GuideEffect) {
    return NamesFrom(0, "startWave", "startChrono", "stopWave", "restartChrono", "allowAllPanels", "forceLook",
                     "resetLevel", "resetLives", "startBot", "endLevel", "unfocus");
}
// The teaching pictures that a step shows or hides.
enum class GuideAid { BuildHand, SendHand, IncomeExplainer };
constexpr auto MemberNames(GuideAid) {
    return NamesFrom(0, "BuildHand", "SendHand", "IncomeExplainer");
}

// One thought of the guide, and what the player is to do about it.
struct GuideStep {
    std::string say;  // a key of the localisation table; none for a silent step
    std::vector<GuideAid> show;
    std::vector<GuideAid> hide;
    std::optional<float> seconds;  // the step also ends after them
    GuideWait until = GuideWait::none;
    std::string what;          // the card of `preview`, `press`, `send` and `spell`, or the object that `focus` names
    int count = 0;             // the waves of `wave`, the clock's stage of `stage`, the wardens of `crowd`
    bool demonstrate = false;  // `press` shows how to send meanwhile
    bool allowSelection = false;  // the player's trees open to selection as the step begins
    std::vector<GuideEffect> effects;
    std::string focus;  // the object that the focus mask shows
    bool clearPreviews = false;
    std::string event;  // the step's name in the analytics
};

// The guide's script of each story level that has one, from assets/story/guide.json, checked as it is read.
struct StoryGuide {
    static const StoryGuide& Get() { return PerEngine<StoryGuide>(); }

    StoryGuide();

    // Level N at N - 1; a level without a script is empty.
    std::vector<std::vector<GuideStep>> levels;
    std::vector<std::vector<GuideStep>> halfLevels;  // of the half-ground series, likewise
    const std::vector<GuideStep>* Of(int level, bool half = false) const;
};
