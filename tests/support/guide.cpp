/*
 * Plays the parts of a story level that a test would otherwise spell out: a fixed maze, the
 * guide's thoughts and the chest. The guide is read from the screen, by translating each step's
 * key and looking for the text, and the key found picks the deed to do. The loops that wait for a
 * control all have a limit, so a control that stays away cannot hang a test.
 */
#include "support/guide.h"

#include "frontend/text/text_localiser_ui.h"
#include "scenes/balance/story_guide.h"

std::vector<MazeStep> Maze() {
    std::vector<MazeStep> plan;
    // A tree takes two columns, so five trees from 0 stand at 0, 2, 4, 6 and 8, and five from 2
    // end at 10. The alternating start is what moves the gap.
    const auto wall = [&](int row, int from, std::initializer_list<TreeCode> trees) {
        int column = from;
        for (TreeCode tree : trees) plan.push_back({tree, {std::exchange(column, column + 2), row}});
    };
    using enum TreeCode;
    wall(16, 0, {purifying, arrowTree, arrowTree, arrowTree, arrowTree});
    wall(12, 2, {arrowTree, canonTree, canonTree, arrowTree, purifying});
    wall(8, 0, {purifying, arrowTree, canonTree, canonTree, arrowTree});
    wall(4, 2, {arrowTree, canonTree, canonTree, arrowTree, purifying});
    return plan;
}

std::string GuideSays(Driver& game) {
    game.engine.MakeCurrent();
    const ScreenReading screen = game.Screen();
    // The longest that shows, since one thought may end with the words of another.
    std::string says, shown;
    for (const auto* series : {&StoryGuide::Get().levels, &StoryGuide::Get().halfLevels}) {
        for (const auto& level : *series) {
            for (const GuideStep& step : level) {
                if (step.say.empty()) continue;
                const std::string text = TextLocaliserUI::TranslateDynamically(step.say);
                // `says` keeps the key and `shown` its translation, and they change together. The
                // length is compared first, so the screen is searched only for texts that could
                // win.
                if (text.size() > shown.size() && screen.Shows(text)) std::tie(says, shown) = std::tie(step.say, text);
            }
        }
    }
    return says;
}

std::string GuideFollower::Follow() {
    const std::string says = GuideSays(game_);
    if (says.empty()) return says;
    const float now = BoardReading::Take().time;
    // A new thought gets its deed at once. One that stays gets it again after 4 seconds on the
    // board's clock: done at 10, it is repeated at the first call from 14 on. The wait starts anew
    // even for a thought without a deed.
    if (says != last_ || now - doneAt_ >= kPatienceSeconds) {
        last_ = says;
        doneAt_ = now;
        if (const auto deed = deeds_.find(says); deed != deeds_.end()) deed->second();
    }
    // Asked of a fresh reading, since the deed may have changed the screen, and on every call,
    // whatever the wait for the deed.
    if (game_.Screen().FindControl("GuideOk")) game_.Tap("GuideOk");
    return says;
}

void SkipTheGuide(Driver& game) {
    constexpr int kMostSteps = 50;
    constexpr double kCurtainSeconds = 8;  // of a level against the computer
    // The result may be ignored: without the control the loop below does not start.
    std::ignore = game.UntilControl("SkipStep", kCurtainSeconds);
    for (int step = 0; step < kMostSteps && game.Screen().FindControl("SkipStep"); ++step) {
        game.Tap("SkipStep");
        game.Frames(2);
    }
}

void TakeTheChest(Driver& game) {
    game.Tap("Continue");
    EmptyTheChest(game, "StoryChestContinue");
}

void EmptyTheChest(Driver& game, std::string_view continueControl) {
    constexpr int kMostTaps = 10;
    // A round without a chest to tap counts too, so this takes at most ten half seconds.
    for (int tap = 0; tap < kMostTaps && !game.Screen().FindControl(continueControl); ++tap) {
        if (game.Screen().FindControl("OpenChest")) game.Tap("OpenChest");
        game.Run(0.5);
    }
    game.Tap(continueControl);
    game.Frames(3);
}
