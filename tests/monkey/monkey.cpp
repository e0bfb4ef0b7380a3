/*
 * Plays the game at random from one seed and reports what it saw. Run launches the game and then
 * repeats steps until a failure is recorded or the asked game time is reached. A step first reads
 * the screen and the battle's state into members and judges them, and then does one thing drawn
 * from the shared generator on the strength of that reading. What it does is noted before it
 * touches the game, which feeds both the watchdog and the short history that a failure quotes. A
 * relaunch replaces the game, so whatever was tied to the old one is reset with it.
 */
#include "monkey/monkey.h"

#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <iostream>
#include <ranges>

#include "battle/building/tree_placer.h"
#include "battle/player_info.h"
#include "battle/time_elapsed.h"
#include "pilot/board_reading.h"
#include "platform/game_time.h"
#include "platform/object_heap.h"
#include "platform/text_format.h"

namespace {

// A step that acts notes its look as well as its action, so these lines reach back some twenty
// steps at most.
constexpr std::size_t kActionsKept = 40;
#if defined(__SANITIZE_ADDRESS__)
constexpr std::chrono::seconds kHangBound{180};  // the sanitizers make a frame some ten times slower
#else
// The bound runs anew from each note, so a step with several notes may take longer than this in
// all.
constexpr std::chrono::seconds kHangBound{30};
#endif

// Names of controls, a space between two.
// The ways into a battle and out of the panels on the way, which a player who wants to play presses first.
constexpr std::string_view kPreferred =
    "SignIn ConfirmName BattleButton ModeHalf ModeFull ModeFullDef OpenStory TabHalfTrail TabFullTrail Level1 Level2 "
    "Level3 Level4 Level5 Level6 Level7 Level8 PlayLevel PlayTutorial GuideOk SkipStep Continue CollectStars "
    "CloseResultPanel OpenChest MoreReward StoryChestContinue DailyGift DailyChestContinue NewCard CloseNews NotNow "
    "WatchHeartAd BackToLobby";
// The cards that a drag plays: the trees, and a spell.
constexpr std::string_view kCards = "arrowTree saberTree canonTree manaTree purifying IceNova";
constexpr std::string_view kSendButtons =
    "spikeep steelant spidone wospper ironcroc firebat jadetiger hipporock BarrackButton WatchEnnemy";
// They try the name field with an empty name, a lone blank, letters beyond ASCII, a long name and
// one that looks like markup.
constexpr const char* kNames[] = {
    "Rowan", "", " ", "Ånund Ødegård", "夏目", "a", "Averyveryverylongplayername123", "<b>", "Émile-Zoë"};
constexpr const char* kKeys[] = {"Escape", "Backspace", "Return"};

// Compares whole words, so Level1 does not match a control named Level10. Two spaces in a row in a
// list would make an empty word, which a control without a name would match.
bool Named(const ScreenReading::Control& control, std::string_view names) {
    for (const auto word : std::views::split(names, ' ')) {
        if (std::string_view(word.begin(), word.end()) == control.name) return true;
    }
    return false;
}

// The pointers lead into the reading that was passed in, so those taken from screen_ hold only
// until the next Look replaces it. They keep the order of the screen, not that of the list.
std::vector<const ScreenReading::Control*> ControlsNamed(const ScreenReading& screen, std::string_view names) {
    std::vector<const ScreenReading::Control*> found;
    for (const auto& control : screen.controls) {
        if (Named(control, names)) found.push_back(&control);
    }
    return found;
}

// The game's part of the heap in use, with the engine's objects kept apart from it. The built-in backend's SQLite store
// is left out: its page cache fills with the store, whose events table grows with every battle, up to the cache's
// bound.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // Look takes 0 as "cannot be read" and then records no figure.
    return 0;
#else
    return mallinfo2().uordblks + ObjectHeap::BytesInUse() - static_cast<std::size_t>(sqlite3_memory_used());
#endif
}

std::string Controls(const ScreenReading& screen) {
    std::string all;
    for (const auto& control : screen.controls) all += (all.empty() ? "" : ", ") + control.name;
    return all.empty() ? "none" : all;
}

std::string Texts(const ScreenReading& screen) {
    std::string all;
    for (const auto& text : screen.texts) all += Text(all.empty() ? "" : ", ", text.name, " \"", text.text, '"');
    return all.empty() ? "none" : all;
}

}  // namespace

// The generator reads the seed from options_, not from the parameter, which has been moved from by
// then; this needs options_ to stay declared before random_.
Monkey::Monkey(MonkeyOptions options) : options_(std::move(options)), random_(options_.seed), watchdog_(kHangBound) {}

// The game is closed here, under a named step, so that a hang in its closing is bounded and
// reported like any other.
Monkey::~Monkey() {
    watchdog_.Step(Text("seed ", options_.seed, ": closing the game"));
    game_.reset();
    watchdog_.Idle();
}

MonkeyReport Monkey::Run() {
    Launch();
    // The step is the loop's increment, so the continue below still plays on. Time is checked only
    // between steps, so a run may end somewhat past gameSeconds.
    for (double hour = 3600; report_.failure.empty() && Now() < options_.gameSeconds; Step()) {
        if (Now() < hour) continue;
        hour += 3600;
        std::cerr << "monkey seed " << options_.seed << ": " << std::lround(Now() / 3600) << " game hours, "
                  << report_.battles << " battles\n";
    }
    report_.gameSeconds = Now();
    return report_;
}

// Adds the frames of the running game to the time of the launches before it: 500 s of earlier
// launches and 100 s of frames give 600. With no game open the time stands at the earlier sum.
double Monkey::Now() {
    if (!game_) return earlierLaunches_;
    // The frame count comes from a static call, so this game's engine has to be the current one.
    game_->engine.MakeCurrent();
    return earlierLaunches_ + static_cast<double>(Time::FrameCount()) / Driver::kFramesPerSecond;
}

// Every draw moves the one generator on, so a draw added, dropped or reordered changes the rest of
// a seed's play.
double Monkey::Uniform(double low, double high) {
    return std::uniform_real_distribution(low, high)(random_);
}

bool Monkey::Chance(double probability) {
    return Uniform(0, 1) < probability;
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = game_->engine.Options().windowSize;
    // Braces fix the order of the two draws, x before y; as arguments of a function call their
    // order would be left to the compiler, and a seed could play differently elsewhere.
    return {static_cast<float>(Uniform(0, size.x)), static_cast<float>(Uniform(0, size.y))};
}

// Each action is named before it is done, so that the watchdog and a crash name it.
void Monkey::Note(const std::string& action) {
    const std::string line =
        Text("seed ", options_.seed, ", step ", report_.steps, ", ", Now(), " s, ", scene_, ": ", action);
    watchdog_.Step(line);
    if (options_.verbose) std::cerr << line << '\n';
    lastActions_.push_back(line);
    if (lastActions_.size() > kActionsKept) lastActions_.pop_front();
}

// The first launch gives the profile; a later one finds it stored in the data folder, and its clocks go on from where
// the earlier launch left them, so that growths and hearts come due.
void Monkey::Launch() {
    const bool first = !game_ && report_.restarts == 0;
    // Taken while the old game still exists, since its frames can no longer be read once it is
    // closed.
    earlierLaunches_ = Now();
    // The scripted player was made on the game that is about to close, so it goes first.
    sensible_.reset();
    if (game_) {
        Note("the game closes");
        game_.reset();
    }
    Note(first ? "the first launch" : "the game launches again");
    // The number of restarts is added to the seed: with seed 7 the first launch gets 7 and the one
    // after two restarts gets 9, which varies the launches and still replays.
    game_ = std::make_unique<Game>(GameOptions{.dataDir = data_.Path(),
                                               .name = options_.firstSignIn ? "" : "Monkey",
                                               .profile = first ? options_.profile : "{}",
                                               .clockAhead = earlierLaunches_,
                                               .language = options_.language,
                                               .seed = options_.seed + report_.restarts,
                                               .scenes = options_.scenes});
    // Run also calls Launch outside any step, where nothing else would end the watchdog's bound.
    watchdog_.Idle();
    // The cut was made on the closed game, so its end must not reach the new one.
    netUpAt_.reset();
    // A battle that the restart breaks off is thus not taken for one that ended, and asks for no
    // heap figure.
    inBattle_ = false;
    stuckSince_ = Now();
    // Battles are told apart by address, and a new game could place its own at the old one's.
    battle_ = nullptr;
}

void Monkey::Step() {
    ++report_.steps;
    // A refusal leaves the rest of the action undone, such as the wait after a tap, and the next
    // step looks afresh. Other standard exceptions are recorded as a failure, which ends the run.
    try {
        Look();
        if (report_.failure.empty()) Act();
    } catch (const DriverError& refused) {
        // The game refused a control that was covered or went meanwhile; that is the game's right.
        if (options_.verbose) std::cerr << "  refused: " << refused.what() << '\n';
    } catch (const std::exception& thrown) {
        Fail(Text("the game threw \"", thrown.what(), '"'));
    }
    watchdog_.Idle();
}

// What the player sees now, and whether it is a screen without a way out.
void Monkey::Look() {
    Note("looks at the screen");
    screen_ = game_->Screen();
    // Now also makes this game's engine current for the static lookups that follow.
    const double now = Now();
    const PlayerInfo* battle = PlayerInfo::playerInfo.Get();
    const Ref<TimeElapsed> clock = FindByType<TimeElapsed>();
    const float battleTime = clock ? clock->timer : 0;
    // A level that is played again may reload its scene between two looks.
    if (battle && (battle != battle_ || battleTime < battleTime_)) {
        // The same address with a clock that went from 42 s back to 3 s counts as a new battle;
        // from 42 s on to 45 s it is still the old one.
        ++report_.battles;
        battleSince_ = now;
        sensible_.reset();
    }
    battle_ = battle;
    battleTime_ = battleTime;
    // Has to come before inBattle_ is overwritten, as it compares the last look with this one.
    if (!battle && inBattle_) heapDue_ = true;
    inBattle_ = battle != nullptr;
    scene_ = screen_.scene;
    // The flag outlasts whatever scenes lie between the battle and the lobby. Two battles with no
    // lobby seen between them therefore share one figure.
    if (heapDue_ && scene_ == "Lobby") {
        heapDue_ = false;
        if (const std::size_t heap = HeapInUse()) {
            report_.heapAfterBattles.push_back(heap);
            if (options_.verbose)
                std::cerr << "heap " << heap << " after battle " << report_.battles << " of launch "
                          << report_.restarts + 1 << '\n';
        }
    }

    // Anything to press, a battle, a cut link or a change of scene starts the count again. If the
    // last control was seen at 100 s, the first look after 280 s fails.
    if (!screen_.controls.empty() || battle || netUpAt_ || scene_ != stuckScene_) {
        stuckScene_ = scene_;
        stuckSince_ = now;
    } else if (now - stuckSince_ > kStuckSeconds) {
        Fail(Text("for ", now - stuckSince_, " s of game time nothing can be pressed in the scene ", scene_,
                  ", which shows ", Texts(screen_)));
    }
    // Neither controls nor a cut link put this limit off: a battle entered at 500 s fails at the
    // first look after 2300 s.
    if (battle && now - battleSince_ > kLongestBattleSeconds) {
        Fail(Text("the battle of the scene ", scene_, " has not ended in ", now - battleSince_,
                  " s of game time, its clock says ", battleTime, " s; it shows ", Texts(screen_),
                  "; its controls are ", Controls(screen_)));
    }
}

// Only records the failure; the caller runs on, and Step and Run stop when they find the text not
// empty.
void Monkey::Fail(const std::string& why) {
    std::string failure = Text("seed ", options_.seed, ", step ", report_.steps, ": ", why, "\nThe last actions:");
    for (const std::string& action : lastActions_) failure += "\n  " + action;
    report_.failure = failure;
}

void Monkey::Act() {
    // The link returns at the first step past its time, and that takes up the whole step.
    if (netUpAt_ && Now() >= *netUpAt_) {
        Note("net up");
        game_->NetUp();
        netUpAt_.reset();
        return;
    }
    if (!netUpAt_ && Chance(0.004)) {
        netUpAt_ = Now() + Uniform(3, 120);
        ++report_.linkCuts;
        Note(Text("net down until ", *netUpAt_, " s"));
        game_->NetDown();
        return;
    }
    if (Chance(0.002)) {
        // Counted before the launch, which reads the number to know that it is not the first and
        // to vary the seed.
        ++report_.restarts;
        Launch();
        return;
    }
    inBattle_ ? ActInBattle() : ActElsewhere();
}

void Monkey::ActInBattle() {
    // One roll is held against rising limits, so a branch's share is the distance to the limit
    // before it: sending has 0.65 - 0.45, a fifth. A roll of 0.6 with no send button on the screen
    // falls through to TapPreferred.
    const double roll = Uniform(0, 1);
    if (roll < 0.35) return PlaySensibly();
    if (roll < 0.45) return DragCard();
    if (roll < 0.65) {
        const auto buttons = ControlsNamed(screen_, kSendButtons);
        if (!buttons.empty()) {
            const auto* button = buttons[random_() % buttons.size()];
            Note("tap " + button->name);
            return game_->Tap(button->point);
        }
    }
    if (roll < 0.72) return TapPreferred();
    if (roll < 0.80) return TapAnyControl();
    if (roll < 0.84) return TapAnywhere();
    if (roll < 0.85) return DragAnywhere();
    if (roll < 0.86) {
        const char* key = kKeys[random_() % std::size(kKeys)];
        Note(Text("key ", key));
        return game_->Key(key);
    }
    Wait(0.5, 6);
}

void Monkey::ActElsewhere() {
    const double roll = Uniform(0, 1);
    if (roll < 0.50) return TapPreferred();
    if (roll < 0.70) return TapAnyControl();
    if (roll < 0.76) return TapAnywhere();
    if (roll < 0.79) return DragAnywhere();
    if (roll < 0.82) {
        const Vec2 point = AnyPoint();
        const float notches = static_cast<float>(Uniform(-5, 5));
        Note(Text("wheel ", point.x, ' ', point.y, ' ', notches));
        return game_->Wheel(point, notches);
    }
    if (roll < 0.85) {
        const char* key = kKeys[random_() % std::size(kKeys)];
        Note(Text("key ", key));
        return game_->Key(key);
    }
    // Without a name field these rolls fall through to the wait, whose share grows from 5 to 15 in
    // a hundred.
    if (roll < 0.95 && screen_.FindControl("NameField")) {
        const char* name = kNames[random_() % std::size(kNames)];
        Note(Text("type \"", name, '"'));
        return game_->Type(name);
    }
    Wait(0.2, 8);
}

// A few moves of the scripted player, so that battles are won too and the game opens further.
void Monkey::PlaySensibly() {
    // Made at the first need in each battle and seeded from the monkey's own generator, so that
    // its moves replay too.
    if (!sensible_) sensible_ = std::make_unique<ScriptedPlayer>(*game_, random_());
    if (sensible_->Ended()) return TapPreferred();
    Note("plays sensibly");
    // Up to eight moves run under one note, so the watchdog's bound covers them together.
    for (int move = 0; move < 8 && !sensible_->Ended(); ++move) sensible_->Step();
}

void Monkey::TapPreferred() {
    const auto preferred = ControlsNamed(screen_, kPreferred);
    if (preferred.empty()) return TapAnyControl();
    const auto* control = preferred[random_() % preferred.size()];
    Note("tap " + control->name);
    game_->Tap(control->point);
    // An advertisement or a loading screen takes its time.
    if (Chance(0.5)) Wait(0.5, 6);
}

void Monkey::TapAnyControl() {
    // Waiting lets game time pass, which a loading screen needs and by which Look comes to judge a
    // dead end.
    if (screen_.controls.empty()) return Wait(0.5, 4);
    const auto& control = screen_.controls[random_() % screen_.controls.size()];
    Note("tap " + control.name);
    game_->Tap(control.point);
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note(Text("tap ", point.x, ' ', point.y));
    game_->Tap(point);
}

void Monkey::DragAnywhere() {
    const Vec2 from = AnyPoint(), to = AnyPoint();
    const double seconds = Uniform(0.05, 1.5);
    Note(Text("drag ", from.x, ' ', from.y, ' ', to.x, ' ', to.y, ' ', seconds));
    game_->Drag(from, to, seconds);
}

// Mostly onto a cell of the own ground, sometimes just off it.
void Monkey::DragCard() {
    const auto cards = ControlsNamed(screen_, kCards);
    if (cards.empty()) return Wait(0.5, 3);
    const auto* card = cards[random_() % cards.size()];
    int columns = 12, rows = 20;
    // Look found a battle in this same step, so playerInfo can be followed without a check.
    const Ref<GameObject> ground = PlayerInfo::playerInfo->myGroundParent;
    if (const Ref<TreePlacer> placer = ground ? ground->GetInChildren<TreePlacer>() : nullptr;
        placer && placer->mapGridVorl) {
        columns = placer->mapGridVorl->xNumbNode;
        rows = placer->mapGridVorl->yNumbNode;
    }
    // With 12 columns the remainder is 0 to 13 and the column -1 to 12, one cell beyond either
    // edge. The cast comes before the subtraction because the generator's numbers are unsigned and
    // 0 - 1 would wrap.
    const int column = static_cast<int>(random_() % (columns + 2)) - 1;
    const int row = static_cast<int>(random_() % (rows + 2)) - 1;
    const Vec2 to = AimPoint(column, row);
    const double seconds = Uniform(0.1, 0.6);
    Note(Text("drag ", card->name, " to cell ", column, ' ', row));
    game_->Drag(card->point, to, seconds);
    Wait(0.1, 1.5);
}

void Monkey::Wait(double shortest, double longest) {
    const double seconds = Uniform(shortest, longest);
    Note(Text("wait ", seconds));
    game_->Run(seconds);
}
