/*
 * Builds profile JSON by merging changes over defaults, and takes the game through its start-up
 * scenes.
 */
#include "support/sign_in.h"

#include <nlohmann/json.hpp>

#include "frontend/flow/scene_index.h"

namespace {

constexpr double kGateSeconds = 30;

std::string Merged(const std::string& base, const std::string& changes) {
    auto merged = nlohmann::json::parse(base);
    // A merge patch goes into nested objects, so `{"Story": {"lvl1": true}}` keeps `GrowSeed`;
    // arrays and plain values are replaced whole.
    merged.merge_patch(nlohmann::json::parse(changes));
    return merged.dump();
}

}  // namespace

std::string ProfileWith(const std::string& changes) {
    return Merged(R"({"soulQty": 1, "seedQty": 0, "waterQty": 0, "victoryNumb": 0, "defeatNumb": 0,
                      "Story": {"GrowSeed": false}})",
                  changes);
}

std::string VeteranWith(const std::string& changes) {
    return Merged(ProfileWith(R"({"Story": {"GrowSeed": true, "lvl1": true, "lvl2": true, "lvl3": true}})"), changes);
}

void ChooseToSignIn(Driver& game) {
    if (game.Screen().FindControl("SignIn")) game.Tap("SignIn");
}

std::string PassTheGate(Driver& game) {
    // The result is dropped, so after a timeout the caller gets the name of the scene reached, not
    // an error.
    std::ignore = game.RunUntil([] { return Scenes::Active().buildIndex > kConnectionScene; }, kGateSeconds);
    return Scenes::Active().name;
}

std::string SignIn(Driver& game) {
    ChooseToSignIn(game);
    return PassTheGate(game);
}
