/*
 * Plays story levels from the map to the chest: it opens a level, answers the guide's lines with
 * deeds keyed by line id, and leaves the rest to a `ScriptedPlayer`. In a whole level the guide
 * and the player take turns within one loop; in a half level the lessons run to their last words
 * before a player is made. Waits go through `Expect`, so a game that gets stuck ends in a
 * `DriverError` that tells where.
 */
#include "support/story_play.h"

#include "battle/trees/select_place.h"
#include "battle/watch_ennemy_base.h"
#include "platform/text_format.h"
#include "progression/results/victory.h"
#include "scenes/balance/card_set.h"
#include "support/scripted_player.h"
#include "support/sign_in.h"
#include "support/spells.h"

namespace {

constexpr double kLongestLevel = 480;
constexpr double kStep = 0.25;
constexpr double kLoading = 10;

// `what` is built before the call even when the condition holds, so whatever a message reads must
// be readable on success too.
void Expect(bool holds, const std::string& what) {
    if (!holds) throw DriverError(what);
}

bool Mine(int owner) {
    return owner == PlayerInfo::playerInfo->ownerId;
}

// Where a warden of that side walks, or else that base.
Vec2 WardenOf(bool mine) {
    // The first living warden in the search's order, which need not be the nearest.
    for (const Ref<LifeSystem>& warden : FindAllByType<LifeSystem>()) {
        if (Mine(warden->ownerId) == mine && !warden->ennemyIsDead) return warden->gameObject().Position();
    }
    const PlayerInfo& sides = *PlayerInfo::playerInfo;
    return (mine ? sides.myOpponentZivozudLife : sides.myZivozudLife)->gameObject().Position();
}

// A tree of the rival's that stands nearest to the player's wardens.
Vec2 RivalTreeInTheWay() {
    const Vec2 walker = WardenOf(true);
    std::optional<Vec2> nearest;
    for (const Ref<SelectPlace>& tree : FindAllByType<SelectPlace>()) {
        const Vec2 at = tree->gameObject().Position();
        if (!Mine(tree->ownerId) && (!nearest || Distance(at, walker) < Distance(*nearest, walker))) nearest = at;
    }
    // With no rival tree standing, the aim is the walker's own place, so the spell is still cast.
    return nearest.value_or(walker);
}

// The deeds run later and hold `game` by reference, so it must outlive them. Each `where` is
// called only at the cast, and so aims at where the target stands then, not where it stood when
// this table was made.
GuideFollower::Deeds DeedsOf(Driver& game) {
    const auto look = [&game] { game.Tap("WatchEnnemy"); };
    const auto cast = [&game](SpellType spell, std::function<Vec2()> where) {
        return [&game, spell, where] {
            // `where()` searches the scene as an argument, before `Cast` makes the engine current
            // by itself.
            game.engine.MakeCurrent();
            Cast(game, spell, where());
        };
    };
    return {{"guide6Fire_id", cast(SpellType::ScutisFire, [] { return WardenOf(false); })},
            {"guide6Look_id",
             [&game, look] {
                 Send(game, WardenCode::spikeep, 3);
                 look();
             }},
            {"guide6Ice_id", cast(SpellType::IceNova, RivalTreeInTheWay)},
            {"guide6Bless_id", cast(SpellType::NaturesBlessing, [] { return WardenOf(true); })},
            {"guide3Back_id", look}};
}

// The scripted player builds and sends only while the own ground is in view and no thought waits for its OK.
bool FreeToPlay(Driver& game) {
    game.engine.MakeCurrent();
    const Ref<WatchEnnemyBase> eye = FindByType<WatchEnnemyBase>();
    // A scene without a `WatchEnnemyBase` counts as having the own ground in view.
    return !game.Screen().FindControl("GuideOk") && !(eye && eye->watchingEnnemy);
}

}  // namespace

// For `won` = 6 the changes are `{"Story": {"lvl4": true, "lvl5": true, "lvl6": true}}`. Levels 1
// to 3 come from `VeteranWith`, so 3 or less leaves `Story` empty and gives the plain veteran.
std::string ProfileAfterLevel(int won) {
    std::string story = R"({"Story": {)";
    for (int level = 4; level <= won; ++level) story += Text(level > 4 ? ", " : "", "\"lvl", level, "\": true");
    return VeteranWith(story + "}}");
}

void OpenLevelOnTheMap(Driver& game, int number) {
    // The button is missing when the game is already on the map, so it is pressed only if found.
    if (game.Screen().FindControl("OpenStory")) game.Tap("OpenStory");
    Expect(game.UntilScene("WorldMap", kLoading), "the world map does not open");
    const std::string level = Text("Level", number);
    Expect(game.UntilControl(level, kLoading), level + " is not open on the map");
    game.Tap(level);
    Expect(game.UntilControl("PlayLevel", kLoading), "level " + Text(number) + " does not load");
    game.Tap("PlayLevel");
    Expect(game.UntilScene("Story", kLoading), "the story does not open");
}

LevelPlayed PlayTheLevel(Driver& game, int number, std::uint64_t seed) {
    GuideFollower guide(game, DeedsOf(game));
    ScriptedPlayer player(game, seed);
    while (!player.Ended() && Board(game).time < kLongestLevel) {
        guide.Follow();
        // Asked after `Follow`, because a deed may just have turned the view to the rival's
        // ground.
        if (FreeToPlay(game)) player.Decide();
        game.Run(kStep);
        // `Decide` neither plays on nor looks for the end, as `Step` does. Without this call
        // `Ended` would stay false and the loop would run to its time limit.
        player.NoteTheEnd();
    }
    const BoardReading board = Board(game);
    Expect(player.Ended(), Text("level ", number, " does not end: lives ", board.bases[0].lives, " to ",
                                board.bases[1].lives, " after ", board.time, " s, the guide at ", GuideSays(game)));
    return {.won = player.Won(), .livesLeft = player.LivesLeft(), .seconds = player.Seconds()};
}

LevelPlayed PlayFromTheMap(Driver& game, int number, std::uint64_t seed) {
    OpenLevelOnTheMap(game, number);
    const LevelPlayed played = PlayTheLevel(game, number, seed);
    // A loss throws, so a result that is returned is a win.
    Expect(played.won, "level " + Text(number) + " is lost");
    Expect(game.UntilControl("Continue", kLoading), "the victory offers no way on");
    TakeTheChest(game);
    Expect(game.UntilScene("WorldMap", kLoading), "the chest does not lead back to the map");
    return played;
}

void PlayTheLessonsThenWin(Driver& game, GuideFollower::Deeds deeds, const std::string& lastWords, std::uint64_t seed,
                           const std::function<void()>& afterLessons) {
    bool lessonsOver = false;
    // Replaces any deed that the caller gave for the same line. It holds a local by reference, so
    // it must not outlive this call; `guide`, which takes it, is local too.
    deeds[lastWords] = [&] { lessonsOver = true; };
    GuideFollower guide(game, std::move(deeds));
    while (!lessonsOver) {
        Expect(Board(game).time < kLongestLevel, "the guide is stuck at " + GuideSays(game));
        // Until the lessons end only the deeds act for the player, so the base can fall before a
        // `ScriptedPlayer` defends it.
        Expect(Board(game).bases[0].lives > 0, "the base fell during the lessons");
        guide.Follow();
        game.Run(kStep);
    }
    if (afterLessons) afterLessons();
    ScriptedPlayer player(game, seed);
    while (!player.Ended() && Board(game).time < kLongestLevel) player.Step();
    // This catches a timeout as well as a defeat: the lives left stay 0 until an end is noted, so
    // `Won` is false for a battle still running.
    Expect(player.Won(), "the level is lost, the guide at " + GuideSays(game));
    Expect(game.RunUntil(
               [&] {
                   game.engine.MakeCurrent();
                   // The button is looked for first, so `Victory` is dereferenced only once
                   // `Continue` is on the screen.
                   return game.Screen().FindControl("Continue") && FindByType<Victory>()->tutorial;
               },
               kLoading),
           "the victory does not show");
}

// Any number but 1 and 2 gives the third table. The deeds run after this function returns, so they
// copy `waitFor` and `cost` and keep only `game` by reference.
Lessons HalfLessons(Driver& game, int number) {
    const auto waitFor = [&game](float sparthen) {
        // Plays on inside the deed, so the caller's loop and its checks stand still for up to 60
        // seconds.
        Expect(game.RunUntil([&] { return Board(game).sparthen >= sparthen; }, 60), "not enough sparthen comes");
    };
    // `level` counts from 0: `cost(0)` is awaited before building, `cost(1)` before the first
    // upgrade.
    const auto cost = [](int level) { return CardSet::Get().trees.at(TreeCode::arrowTree).towerLvlData[level].Cost; };
    switch (number) {
        case 1:
            // One build spans two lines of the guide: this deed leaves the tree held, and the next
            // one lets go of the pointer.
            return {{{"guideHalf1Short_id", [&game] { HoldTreeOver(game, TreeCode::arrowTree, kByTheBridge); }},
                     {"guide1Confirm_id", [&game] { game.Release(); }},
                     {"guideHalf1Across_id", [&game] { game.Tap("BarrackButton"); }},
                     {"guideHalf1Send_id", [&game] { Send(game, WardenCode::spikeep, 1); }}},
                    "guideHalf1Win_id"};
        case 2:
            return {{{"guideHalf2Steel_id", [&game] { game.Tap("BarrackButton"); }},
                     {"guideHalf2Send_id", [&game] { Send(game, WardenCode::steelant, 1); }},
                     {"guideHalf2Answer_id",
                      [&game, waitFor, cost] {
                          waitFor(cost(0));
                          Build(game, TreeCode::arrowTree, kByTheBridge);
                      }},
                     {"guideHalf2Upgrade_id",
                      [&game, waitFor, cost] {
                          waitFor(cost(1));
                          Upgrade(game, kByTheBridge);
                      }}},
                    "guideHalf2Win_id"};
        default:
            return {{{"guideHalf3Count_id", [&game] { Build(game, TreeCode::arrowTree, kByTheBridge); }},
                     {"guideHalf3Bar_id", [&game] { game.Tap("BarrackButton"); }},
                     {"guideHalf3Fire_id",
                      [&game] {
                          Cast(game, SpellType::ScutisFire, {0, -0.6f});
                      }}},
                    "guideHalf3Win_id"};
    }
}

void PlayHalfFromTheMap(Driver& game, int number, std::uint64_t seed) {
    if (game.Screen().FindControl("OpenStory")) game.Tap("OpenStory");
    // Waits for the tab rather than the scene, since the next tap needs the tab itself.
    Expect(game.UntilControl("TabHalfTrail", kLoading), "the world map does not open");
    game.Tap("TabHalfTrail");
    const std::string level = Text("Level", number);
    Expect(game.UntilControl(level, kLoading), "half " + level + " is not open on the map");
    game.Tap(level);
    Expect(game.UntilControl("PlayLevel", kLoading), "half level " + Text(number) + " does not load");
    game.Tap("PlayLevel");
    Expect(game.UntilScene("Story", kLoading), "the story does not open");
    Lessons lessons = HalfLessons(game, number);
    PlayTheLessonsThenWin(game, std::move(lessons.deeds), lessons.lastWords, seed);
    // `Continue` needs no wait here, unlike in `PlayFromTheMap`: the lessons' function returns
    // only once it shows.
    TakeTheChest(game);
    Expect(game.UntilScene("WorldMap", kLoading), "the chest does not lead back to the map");
}
