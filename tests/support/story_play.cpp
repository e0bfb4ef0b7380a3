#include "support/story_play.h"

#include "battle/trees/select_place.h"
#include "battle/watch_ennemy_base.h"
#include "platform/text_format.h"
#include "support/scripted_player.h"
#include "support/sign_in.h"
#include "support/spells.h"

namespace {

constexpr double kLongestLevel = 480;
constexpr double kStep = 0.25;
constexpr double kLoading = 10;

void Expect(bool holds, const std::string& what) {
    if (!holds) throw DriverError(what);
}

bool Mine(int owner) {
    return owner == PlayerInfo::playerInfo->ownerId;
}

// Where a warden of that side walks, or else that base.
Vec2 WardenOf(bool mine) {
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
    return nearest.value_or(walker);
}

GuideFollower::Deeds DeedsOf(Driver& game) {
    const auto look = [&game] { game.Tap("WatchEnnemy"); };
    const auto cast = [&game](SpellType spell, std::function<Vec2()> where) {
        return [&game, spell, where] {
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
    return !game.Screen().FindControl("GuideOk") && !(eye && eye->watchingEnnemy);
}

}  // namespace

std::string ProfileAfterLevel(int won) {
    std::string story = R"({"Story": {)";
    for (int level = 4; level <= won; ++level) story += Text(level > 4 ? ", " : "", "\"lvl", level, "\": true");
    return VeteranWith(story + "}}");
}

void OpenLevelOnTheMap(Driver& game, int number) {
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
        if (FreeToPlay(game)) player.Decide();
        game.Run(kStep);
        player.NoteTheEnd();
    }
    Expect(player.Ended(), "level " + Text(number) + " does not end, the guide at " + GuideSays(game));
    return {.won = player.Won(), .livesLeft = player.LivesLeft(), .seconds = player.Seconds()};
}

LevelPlayed PlayFromTheMap(Driver& game, int number, std::uint64_t seed) {
    OpenLevelOnTheMap(game, number);
    const LevelPlayed played = PlayTheLevel(game, number, seed);
    Expect(played.won, "level " + Text(number) + " is lost");
    Expect(game.UntilControl("Continue", kLoading), "the victory offers no way on");
    TakeTheChest(game);
    Expect(game.UntilScene("WorldMap", kLoading), "the chest does not lead back to the map");
    return played;
}
