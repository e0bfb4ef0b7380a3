/*
 * Puts a signed-in game into a battle scene of its own and gives tests the moves to play it. The
 * player's moves go through the pointer: a card is found by its name, pressed, dragged and
 * released over a point of the board. The opponent's wardens and trees are made directly from the
 * card set instead. Whatever looks up objects of the battle first makes that game's engine
 * current, since several games can exist at once.
 */
#include "support/battle.h"

#include "opponent/bot_chat_noir.h"

#include "battle/grid/grid_vorl.h"
#include "battle/layers.h"
#include "battle/trees/select_place.h"
#include "battle/wardens/send_queue.h"
#include "battle/wardens/spawn.h"
#include "platform/pathfinding.h"
#include "profile/player_data.h"
#include "scenes/balance/card_set.h"
#include "scenes/catalogue.h"
#include "support/sign_in.h"

namespace {

constexpr int kSceneIndex = 99;
constexpr int kPanels = 3;
constexpr float kPull = 1.5f;  // world units, well beyond what makes a preview
constexpr float kDragAWarden = 0.2f;
constexpr double kCoolDownSeconds = 10;

// The scene's builder runs at every load and then overwrites `built`. Only a reference is taken
// here, because Battle passes its `scene` member before that is constructed.
GameOptions WithBattle(const BattleOptions& options, BattleScene& built) {
    GameOptions game = options.game;
    // A profile equal to the default counts as none given, so a test that passes the default gets
    // the veteran's too.
    if (game.profile == GameOptions().profile) game.profile = VeteranWith();
    if (game.scenes.empty()) game.scenes = GameScenes();
    game.scenes.push_back({kSceneIndex, Battle::kSceneName, [setup = options.setup, add = options.add, &built] {
                               built = BuildBattle(setup);
                               if (add) add(built);
                           }});
    return game;
}

// No codes leave the deck as it is. The deck points into `cards`, which must therefore outlive it;
// a code without a card throws.
template <class Code, class Card>
void Deal(std::vector<const Card*>& deck, const std::vector<Code>& codes, const std::map<Code, Card>& cards) {
    if (!codes.empty()) deck.clear();
    for (Code code : codes) deck.push_back(&cards.at(code));
}

// The distance is added in world units and converted back, so a drag means the same at any screen
// size.
Vec2 Above(Vec2 point, float worldUnits) {
    return Screen::FromWorld() * (Screen::ToWorld(point) + Vec2{0, worldUnits});
}

// Gives the point that was pressed.
Vec2 PressCard(Driver& game, const std::string& card) {
    TurnBarTo(game, card);
    const Vec2 point = game.PointOf(card);
    game.Press(point);
    return point;
}

// Kept per engine, so the ids start from 1 in each game.
struct OpposingIds {
    int last = 0;
};

}  // namespace

Battle::Battle(const BattleOptions& options) : Game(WithBattle(options, scene)) {
    SignIn(*this);
    // The lobby's own computer opponent would stand in for whichever the battle brings.
    if (BotChatNoir::botChatNoir) Destroy(BotChatNoir::botChatNoir->gameObject());
    // The decks are dealt before the scene is loaded, so that the battle starts with them.
    Deal(PlayerDATA::playerData->dTDeck, options.trees, CardSet::Get().trees);
    Deal(PlayerDATA::playerData->wardenDeck, options.wardens, CardSet::Get().wardens);
    Load(kSceneName);
    Frames(2);
}

// A tree is two cells wide, so its centre is the upper right corner of its lower left cell. Cell
// {0, 0} gives (-1.8 + 0.3, -3 + 0.3) = (-1.5, -2.7).
Vec2 CentreOf(Cell cell) {
    constexpr float kCell = 0.3f;
    constexpr Vec2 kGridCorner{-6 * kCell, -10 * kCell};
    return kGridCorner + Vec2(cell.column + 1, cell.row + 1) * kCell;
}

BoardReading Board(Driver& game) {
    game.engine.MakeCurrent();
    return BoardReading::Take();
}

// Stops after three taps even when the card has not turned up; it is the press that follows which
// then fails.
void TurnBarTo(Driver& game, std::string_view card) {
    for (int turn = 0; turn < kPanels && !game.Screen().FindControl(card); ++turn) game.Tap("BarrackButton");
}

void HoldTreeOver(Driver& game, TreeCode tree, Cell cell) {
    // The pull away from the card makes the preview; only then does the second move aim it at the
    // cell.
    game.Move(Above(PressCard(game, NameOf(tree)), kPull));
    game.Move(AimPoint(cell.column, cell.row));
    game.Frames(2);
}

// Compares the number of the player's own trees before and after, so trees that already stand, or
// are the opponent's, do not matter.
bool Build(Driver& game, TreeCode tree, Cell cell) {
    const auto own = [&] {
        const BoardReading board = Board(game);
        return std::ranges::count(board.trees, board.me, &BoardReading::Tree::owner);
    };
    const auto before = own();
    HoldTreeOver(game, tree, cell);
    game.Release();
    game.Frames();
    return own() > before;
}

void OpenTreePanel(Driver& game, Cell cell) {
    game.engine.MakeCurrent();
    game.Tap(TreePoint(cell.column, cell.row));
}

void Upgrade(Driver& game, Cell cell) {
    OpenTreePanel(game, cell);
    game.Tap("UpgradeTower");
}

void Remove(Driver& game, Cell cell) {
    OpenTreePanel(game, cell);
    game.Tap("Trash");
}

void Send(Driver& game, WardenCode warden, int count) {
    const std::string card = NameOf(warden);
    TurnBarTo(game, card);
    const Ref<Image> coolDown = PlayerInfo::Ui(card).Get<Spawn>()->cdImage;
    // A card without a cool-down image is ready at once. Otherwise this waits for the fill to
    // reach 0, for 10 seconds at most.
    std::ignore = game.RunUntil([&] { return !coolDown || coolDown->fillAmount == 0; }, kCoolDownSeconds);
    // The length of the drag chooses the number: 3 wardens take 3 * 0.2 = 0.6 world units.
    game.Move(Above(PressCard(game, card), count * kDragAWarden));
    game.Release();
    game.Frames();
}

void GiveSparthen(Driver& game, int amount) {
    game.engine.MakeCurrent();
    FindByType<Sparthen>()->Refund(amount);
}

Ref<LifeSystem> ReleaseOpposing(Driver& game, WardenCode warden, int bonusLife, std::optional<Vec2> at) {
    game.engine.MakeCurrent();
    const PlayerInfo& battle = *PlayerInfo::playerInfo;
    const WardenPrep prep{OpponentOf(battle.ownerId), &CardSet::Get().wardens.at(warden),
                          ++PerEngine<OpposingIds>().last, bonusLife};
    if (!at) return ReleaseWarden(prep);
    // `at` is in the own ground's coordinates and is turned into a world position here.
    return ReleaseWarden(prep, battle.myGroundParent->ToWorld() * *at, *battle.myOpponentSpawnFile);
}

Ref<GameObject> GrowOpposing(Battle& game, TreeCode tree, Cell cell) {
    game.engine.MakeCurrent();
    const Ground& theirs = game.scene.theirs;
    const GridVorl& grid = *theirs.grid;
    // The centre of the tree on cell {0, 0}, in cells from the middle of the grid: 12 by 20 nodes
    // give (1 - 6, 1 - 10) = (-5, -9).
    const Vec2 firstTree = Vec2{1, 1} - Vec2(grid.xNumbNode, grid.yNumbNode) / 2;
    const Vec2 at = grid.gameObject().ToWorld() * ((firstTree + Vec2(cell.column, cell.row)) * grid.nodeSize);
    GameObject& object = Instantiate(CardSet::Get().trees.at(tree).itemGO, at, 0, theirs.trees);
    object.SetLayer(Layer::kObstacle);
    SelectPlace& place = *object.Get<SelectPlace>();
    place.AI = true;
    place.ownerId = OpponentOf(PlayerInfo::playerInfo->ownerId);
    place.myGroundGo = theirs.root;
    place.TakeRoot();
    // The scans come last, when the tree has its layer, owner and place, so that they take it in
    // as an obstacle.
    Pathfinding::Scan({Graph::kTheirs, Graph::kTheirsWithProbe});
    Vorlanth::GridVorlManager::ScanVorlGrid(place.ownerId, true);
    return object;
}
