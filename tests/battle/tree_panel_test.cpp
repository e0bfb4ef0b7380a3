#include <gmock/gmock.h>

#include <numbers>

#include "battle/panels/canvas_world.h"
#include "battle/panels/line_circle_renderer.h"
#include "battle/trees/select_place.h"
#include "battle/watch_ennemy_base.h"
#include "platform/graphics.h"
#include "scenes/balance/card_set.h"
#include "support/battle.h"

namespace {

std::string Shown(Driver& game, std::string_view name) {
    for (const auto& text : game.Screen().texts) {
        if (text.name == name) return text.text;
    }
    return "(hidden)";
}

const SelectPlace& TreeOn(Cell cell) {
    for (const SelectPlace* tree : FindAllByType<SelectPlace>()) {
        const Vec2 centre = tree->myGroundGo->ToWorld().Inverse() * tree->gameObject().Position();
        if (Distance(centre, CentreOf(cell)) < 0.01f) return *tree;
    }
    throw std::runtime_error("no tree there");
}

bool RangeShown(Cell cell) {
    const LineRenderer* circle = TreeOn(cell).Get<LineRenderer>();
    return circle && circle->Enabled();
}

bool TreePanelOpen() {
    return PlayerInfo::Ui("CanvasWorldTower").Get<CanvasWorld>()->CanvasIsActivate;
}

}  // namespace

TEST(TreePanel, OffersEachNextLevelOnceAPressAndNothingBeyondTheTop) {
    Battle game({.setup = {.startSparthen = 200}});
    const auto& rows = CardSet::Get().trees.at(TreeCode::arrowTree).towerLvlData;
    ASSERT_TRUE(Build(game, TreeCode::arrowTree, {4, 6}));
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        OpenTreePanel(game, {4, 6});
        EXPECT_EQ(Shown(game, "UpgradeCost"), Text(rows[level + 1].Cost));
        EXPECT_TRUE(RangeShown({4, 6}));
        const float before = Board(game).sparthen;
        game.Tap("UpgradeTower");
        EXPECT_EQ(Board(game).trees.front().level, level + 1);
        EXPECT_EQ(Board(game).sparthen, before - rows[level + 1].Cost);
        EXPECT_FALSE(TreePanelOpen());
        EXPECT_FALSE(RangeShown({4, 6}));
    }
    OpenTreePanel(game, {4, 6});
    EXPECT_TRUE(TreePanelOpen());
    EXPECT_EQ(game.Screen().FindControl("UpgradeTower"), nullptr);
    EXPECT_EQ(Shown(game, "UpgradeCost"), "(hidden)");
}

TEST(TreePanel, AShortWalletBuysNothingAndAWellOffersNoUpgradeNorRange) {
    Battle game({.setup = {.startSparthen = 7}});
    ASSERT_TRUE(Build(game, TreeCode::arrowTree, {0, 0}));
    ASSERT_TRUE(Build(game, TreeCode::purifying, {6, 6}));
    Upgrade(game, {0, 0});
    EXPECT_EQ(Board(game).trees.front().level, 0);
    EXPECT_EQ(Board(game).sparthen, 0);
    EXPECT_FALSE(TreePanelOpen());
    EXPECT_FALSE(RangeShown({0, 0}));

    OpenTreePanel(game, {6, 6});
    EXPECT_TRUE(TreePanelOpen());
    EXPECT_EQ(game.Screen().FindControl("UpgradeTower"), nullptr);
    EXPECT_FALSE(RangeShown({6, 6}));
    EXPECT_NE(game.Screen().FindControl("Trash"), nullptr);
}

TEST(TreeRemoval, GivesNothingBackAndFreesTheCellsForAnotherTree) {
    Battle game({.setup = {.startSparthen = 100}});
    ASSERT_TRUE(Build(game, TreeCode::canonTree, {2, 2}));
    Upgrade(game, {2, 2});
    const float before = Board(game).sparthen;
    Remove(game, {2, 2});
    EXPECT_TRUE(Board(game).trees.empty());
    EXPECT_EQ(Board(game).sparthen, before);
    EXPECT_FALSE(TreePanelOpen());
    // Overlapping the old footing on every side.
    for (const Cell cell : {Cell{1, 1}, Cell{3, 3}}) {
        ASSERT_TRUE(Build(game, TreeCode::arrowTree, cell));
        Remove(game, cell);
    }
}

TEST(WatchEnnemyBase, TwoPressesShowTheOpponentsGroundAndComeBackClosingAnOpenTreePanel) {
    Battle game({.setup = {.startSparthen = 100}});
    ASSERT_TRUE(Build(game, TreeCode::arrowTree, {4, 4}));
    OpenTreePanel(game, {4, 4});
    const auto watch = [&] {
        game.engine.MakeCurrent();
        return PlayerInfo::Ui(WatchEnnemyBase::kObjectName).Get<WatchEnnemyBase>();
    };
    const Vec2 home = Camera::Main()->gameObject().Position();
    const std::string banner = "Watching the opponent's ground";

    game.Tap(WatchEnnemyBase::kObjectName);
    EXPECT_FALSE(TreePanelOpen());
    EXPECT_TRUE(watch()->watchingEnnemy);
    EXPECT_EQ(Camera::Main()->gameObject().Position(), watch()->cameraEnnemyPosition);
    EXPECT_EQ(watch()->Get<Image>()->color, Color::Bytes(255, 0, 0));
    EXPECT_TRUE(game.Screen().Shows(banner));
    game.Run(1);

    game.Tap(WatchEnnemyBase::kObjectName);
    EXPECT_FALSE(watch()->watchingEnnemy);
    EXPECT_EQ(Camera::Main()->gameObject().Position(), home);
    EXPECT_EQ(watch()->Get<Image>()->color, Color::Bytes(0, 202, 255));
    EXPECT_TRUE(watch()->watchClic);
    game.Run(1.1);
    EXPECT_FALSE(game.Screen().Shows(banner));
    EXPECT_FALSE(watch()->watchClic);  // the first press's two seconds are over
}

TEST(RangeCircle, RingsTheRangeInTheWorldWhateverTheTreesScaleFromTwentyDegreesPastUp) {
    Battle game;
    game.engine.MakeCurrent();
    GameObject& tree = GameObject::Create("Tree");
    tree.SetLocalScale({0.5f, 0.5f});
    auto& circle = tree.Add<LineCircleRenderer>();
    circle.ShowRange(false, 0, 1);
    ASSERT_NE(tree.Get<LineRenderer>(), nullptr);
    EXPECT_FALSE(tree.Get<LineRenderer>()->Enabled());

    circle.ShowRange(true, 2.5f, 0.5f);
    const LineRenderer& line = *tree.Get<LineRenderer>();
    EXPECT_TRUE(line.Enabled());
    ASSERT_EQ(line.points.size(), 51);
    for (const Vec2 point : line.points) EXPECT_NEAR(Distance(tree.ToWorld() * point, tree.Position()), 2.5f, 1e-4f);
    constexpr float kTwenty = 20 * std::numbers::pi_v<float> / 180;
    EXPECT_NEAR(line.points.front().x, 5 * std::sin(kTwenty), 1e-4f);
    EXPECT_NEAR(line.points.front().y, 5 * std::cos(kTwenty), 1e-4f);
    EXPECT_NEAR(Distance(line.points.front(), line.points.back()), 0, 1e-4f);
}
