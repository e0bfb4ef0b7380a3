/*
 * Plays a battle through presses, moves and taps, then reads the screen, the board and live
 * components to check the bar of cards: which cards it shows, what a held card tells, where a
 * pulled tree's preview stands and how the turning button steps through the panels. The helpers
 * reduce a reading to plain values that a test can compare, such as card names from left to right
 * or the number of clicks heard. Those that search for components look in the current engine,
 * which is why tests call MakeCurrent before relying on them.
 */
#include <gmock/gmock.h>

#include "battle/building/tree_placer.h"
#include "battle/trees/select_place.h"
#include "battle/watch_ennemy_base.h"
#include "platform/engine/audio/playback.h"
#include "platform/input.h"
#include "platform/text_format.h"
#include "scenes/balance/card_set.h"
#include "support/battle.h"

namespace {

// CardsShown is asked about every code listed here and not just about the deck, so a card that
// shows without belonging to the deck turns up in the result and fails the comparison.
constexpr TreeCode kAllTrees[] = {TreeCode::arrowTree, TreeCode::saberTree, TreeCode::canonTree, TreeCode::manaTree,
                                  TreeCode::purifying};
constexpr WardenCode kAllWardens[] = {WardenCode::spikeep,   WardenCode::steelant, WardenCode::spidone,
                                      WardenCode::wospper,   WardenCode::ironcroc, WardenCode::firebat,
                                      WardenCode::jadetiger, WardenCode::hipporock};

// The cards that a player could press, in their order from left to right.
template <class Code, std::size_t size>
std::vector<std::string> CardsShown(Driver& game, const Code (&codes)[size]) {
    // These point into the reading below, so that reading is kept in a variable and the names are
    // copied out before the function returns.
    std::vector<const ScreenReading::Control*> shown;
    const ScreenReading screen = game.Screen();
    for (Code code : codes) {
        // A card that is not on the screen is skipped, so the result can be shorter than the list
        // of codes, or empty.
        if (const auto* control = screen.FindControl(NameOf(code))) shown.push_back(control);
    }
    // Ordering by the left edge makes the result tell the layout: cards at x 200, 20 and 110 come
    // out as 20, 110, 200, whatever the order of the codes.
    std::ranges::sort(shown, {}, [](const auto* control) { return control->rect.min.x; });
    std::vector<std::string> names;
    for (const auto* control : shown) names.push_back(control->name);
    return names;
}

// Keeps the order given, so comparing with CardsShown checks the cards' order as well as which
// ones are there.
template <class Code>
std::vector<std::string> Names(const std::vector<Code>& codes) {
    std::vector<std::string> names;
    for (Code code : codes) names.push_back(NameOf(code));
    return names;
}

// Returns the first tree that is not locked, or null when there is none. The caller reads its
// position at once, so a tree must be held at that moment.
Ref<GameObject> Preview() {
    for (SelectPlace* tree : FindAllByType<SelectPlace>()) {
        if (!tree->locked) return tree->gameObject();
    }
    return nullptr;
}

int Previews() {
    return static_cast<int>(std::ranges::count(FindAllByType<SelectPlace>(), false, &SelectPlace::locked));
}

// Counts over the whole history of the current engine, so a test takes the count beforehand and
// compares the difference.
int Clicks() {
    return static_cast<int>(std::ranges::count_if(PerEngine<Playback>().History(), [](const PlayedClip& clip) {
        return clip.name.find("click") != std::string::npos;
    }));
}

// The way through world coordinates makes the pull a distance in world units, as the bar's
// threshold is, instead of one in pixels that would change with the screen's size.
Vec2 Above(Vec2 point, float worldUnits) {
    return Screen::FromWorld() * (Screen::ToWorld(point) + Vec2{0, worldUnits});
}

}  // namespace

TEST(CardBar, ShowsTheDecksAndTheWellWholeOnEveryScreen) {
    struct Case {
        Vec2 size;
        std::vector<TreeCode> trees;
        std::vector<WardenCode> wardens;
    };
    const std::vector<TreeCode> full{TreeCode::arrowTree, TreeCode::saberTree, TreeCode::canonTree, TreeCode::manaTree};
    const std::vector<WardenCode> five{WardenCode::spikeep, WardenCode::steelant, WardenCode::wospper,
                                       WardenCode::firebat, WardenCode::hipporock};
    const Case cases[] = {
        {{540, 960}, full, five},
        {{540, 1200}, full, five},
        {{540, 960}, {TreeCode::arrowTree, TreeCode::canonTree}, {WardenCode::spikeep, WardenCode::spidone}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.size.x << 'x' << test.size.y << " with " << test.trees.size());
        Battle game({.trees = test.trees, .wardens = test.wardens, .game = {.size = test.size}});

        std::vector<TreeCode> expected = test.trees;
        // No case names the purifying card, yet it is expected behind the trees of every deck.
        expected.push_back(TreeCode::purifying);
        EXPECT_EQ(CardsShown(game, kAllTrees), Names(expected));
        const ScreenReading screen = game.Screen();
        const Rect turn = screen.FindControl("BarrackButton")->rect;
        for (TreeCode tree : expected) {
            const Rect card = screen.FindControl(NameOf(tree))->rect;
            EXPECT_GE(card.min.x, 0) << NameOf(tree);
            // The turning button bounds the bar on the right: a card that ended beyond its left
            // edge would overlap it.
            EXPECT_LE(card.max.x, turn.min.x) << NameOf(tree);
            EXPECT_LE(card.max.y, test.size.y) << NameOf(tree);
        }

        TurnBarTo(game, NameOf(test.wardens.front()));
        EXPECT_EQ(CardsShown(game, kAllWardens), Names(test.wardens));
        // The button's rectangle is the one read before the bar was turned; the wardens' cards
        // must keep clear of the same place.
        for (WardenCode warden : test.wardens)
            EXPECT_LE(game.Screen().FindControl(NameOf(warden))->rect.max.x, turn.min.x) << NameOf(warden);
    }
}

// A fingertip covers about half a world unit above the point that it touches.
TEST(CardBar, ThePreviewStandsClearOfTheFingerOnTheSideAwayFromTheHand) {
    constexpr float kFingertip = 0.5f;
    // Taken off the tree's centre to get its lower edge. With the finger at y 2.0 the centre must
    // be at 2.8 or higher: 2.0 + 0.5 + 0.3.
    constexpr float kHalfFootprint = 0.3f;
    Battle game({.setup = {.startSparthen = 200}});
    const Cell cells[] = {{0, 0}, {10, 0}, {0, 18}, {10, 18}, {5, 9}};
    // The right hand comes twice, so that switching back from the left is tried too.
    for (const bool leftHand : {false, true, false}) {
        // A tap flips the setting, so the button is tapped only when the wanted hand differs from
        // the one in force.
        if (leftHand != PlayerInfo::Ui("LeftHand").Get<SetLeftHand>()->treePlacer->setLeftHand) game.Tap("LeftHand");
        for (const Cell cell : cells) {
            SCOPED_TRACE(testing::Message() << (leftHand ? "left " : "right ") << cell.column << ',' << cell.row);
            HoldTreeOver(game, TreeCode::purifying, cell);
            game.engine.MakeCurrent();
            const Vec2 tree = Preview()->Position(), finger = Input::PointerInWorld();
            EXPECT_GE(tree.y - kHalfFootprint - finger.y, kFingertip);
            // For the left hand the tree must stand to the right of the finger: a finger at x 1.0
            // with the tree at 1.4 passes for the left hand and fails for the right.
            EXPECT_EQ(finger.x < tree.x, leftHand);
            game.Release();
            game.Frames();
            const auto trees = Board(game).trees;
            EXPECT_EQ(trees, (std::vector<BoardReading::Tree>{{1, "purifying", 0, cell.column, cell.row}}));
            // Clears the board, since the next round again expects exactly one tree on it.
            Remove(game, cell);
        }
    }
}

TEST(CardBar, AHeldCardTellsWhatItsTreeDoesAndAPullBeyondOneUnitMakesOnePreview) {
    struct Case {
        TreeCode tree;
        const char* damage;
        const char* aim;
        const char* attack;
    };
    const Case cases[] = {
        {TreeCode::arrowTree, "Dmg: 3-5", "Aim: ground&air", "Attack type: Arrow(efficient against Fabric armor)"},
        {TreeCode::saberTree, "Dmg: 5-7", "Aim: ground", "Attack type: Steel(neutral dmg)"},
        {TreeCode::canonTree, "Dmg: 12-18", "Aim: ground", "Attack type: Bullet(efficient against Stone armor)"},
        {TreeCode::manaTree, "Dmg: 17-23", "Aim: ground&air", "Attack type: Magic(efficient against Plate armor)"},
    };
    Battle game;
    for (const Case& test : cases) {
        SCOPED_TRACE(NameOf(test.tree));
        const Vec2 card = game.PointOf(NameOf(test.tree));
        game.Press(card);
        // The two runs bracket the delay: nothing is told after 0.4 s, everything after 0.6 s in
        // all. A change of the delay beyond these limits fails here.
        game.Run(0.4);
        EXPECT_FALSE(game.Screen().Shows(test.attack));
        game.Run(0.2);
        const ScreenReading held = game.Screen();
        for (const char* text : {test.damage, test.aim, test.attack}) EXPECT_TRUE(held.Shows(text)) << text;
        // The pollution is read from the first level's row of the card set, so it follows the
        // balance, while the other texts are fixed in the cases above.
        const TowerLvlData& row = CardSet::Get().trees.at(test.tree).towerLvlData[0];
        EXPECT_TRUE(held.Shows(Text("pollution/s: ", row.Pollution)));

        game.Move(Above(card, 0.9f));
        game.Frames(2);
        game.engine.MakeCurrent();
        EXPECT_EQ(Previews(), 0);
        // The first move just crosses the threshold and the next goes far past it. Were a preview
        // made at each move beyond one unit, the count below would be 2.
        game.Move(Above(card, 1.1f));
        game.Frames(2);
        game.Move(Above(card, 2.5f));
        game.Frames(2);
        game.engine.MakeCurrent();
        EXPECT_EQ(Previews(), 1);
        EXPECT_FALSE(game.Screen().Shows(test.attack));
        game.Move(card);  // below the grid, where nothing can grow
        game.Frames(2);
        game.Release();
        game.Frames(2);
        game.engine.MakeCurrent();
        EXPECT_EQ(Previews(), 0);
        EXPECT_TRUE(Board(game).trees.empty());
    }
}

TEST(CardBar, APullWhileWatchingTheOpponentBringsTheOwnGroundBackIntoView) {
    Battle game;
    // Taken before the tap turns the view to the opponent, as the place to which the pull must
    // bring the camera back.
    const Vec2 home = Camera::Main()->gameObject().Position();
    game.Tap(WatchEnnemyBase::kObjectName);
    HoldTreeOver(game, TreeCode::arrowTree, {4, 4});
    game.engine.MakeCurrent();
    EXPECT_EQ(Camera::Main()->gameObject().Position(), home);
    EXPECT_FALSE(FindByType<WatchEnnemyBase>()->watchingEnnemy);
    game.Release();
    game.Frames();
    // The tree must grow in the very cell aimed at, although the view changed during the pull.
    EXPECT_EQ(Board(game).trees, (std::vector<BoardReading::Tree>{{1, "arrowTree", 0, 4, 4}}));
}

TEST(CardBar, TheTurningButtonStopsBeforeAClosedPanelButAlwaysComesBackToTheTrees) {
    // With the spell panel switched on the round has three stops: 0 for the trees, 1 for the
    // wardens and 2.
    Battle game({.setup = {.spellPanel = true}, .wardens = {WardenCode::spikeep}});
    OpenTowerList& bar = *game.scene.cardBar;
    bar.listManager[1].allowOpen = false;
    game.Tap("BarrackButton");
    EXPECT_EQ(bar.refContentpanel, 0);
    EXPECT_FALSE(bar.listOpened);
    EXPECT_NE(game.Screen().FindControl("arrowTree"), nullptr);

    bar.listManager[1].allowOpen = true;
    // Panel 0 is closed now, and still the presses lead from 0 to 1, to 2 and back to 0: a closed
    // panel holds up the turn unless it is the trees' own.
    bar.listManager[0].allowOpen = false;
    for (const int panel : {1, 2, 0}) {
        game.Tap("BarrackButton");
        EXPECT_EQ(bar.refContentpanel, panel);
    }
    EXPECT_TRUE(bar.listOpened);
    EXPECT_NE(game.Screen().FindControl("arrowTree"), nullptr);
    EXPECT_EQ(game.Screen().FindControl("spikeep"), nullptr);
}

// Each press is heard once, also a turn that stops before a closed panel and a switch that the tutorial makes.
TEST(CardBar, TheCameraSwitchAndTheTurningButtonClickAtEveryPress) {
    Battle game({.setup = {.spellPanel = true}, .wardens = {WardenCode::spikeep}});
    game.engine.MakeCurrent();
    const int before = Clicks();
    game.scene.cardBar->listManager[1].allowOpen = false;
    game.Tap("BarrackButton");
    EXPECT_EQ(Clicks(), before + 1);
    game.scene.cardBar->listManager[1].allowOpen = true;
    game.Tap("BarrackButton");
    EXPECT_EQ(Clicks(), before + 2);
    // Shows that the second press did turn the bar, so that both a stopped and a completed turn
    // have been heard.
    EXPECT_EQ(game.scene.cardBar->refContentpanel, 1);

    game.Tap(WatchEnnemyBase::kObjectName);
    EXPECT_EQ(Clicks(), before + 3);
    // Called without a tap, so the click has to come from the switch itself and not from its
    // button.
    FindByType<WatchEnnemyBase>()->ChangeCameraLocation();
    EXPECT_EQ(Clicks(), before + 4);
}
