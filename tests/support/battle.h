#pragma once

#include "battle/wardens/life_system.h"
#include "pilot/board_reading.h"
#include "profile/cards/codes.h"
#include "scenes/battle/battle_scene.h"
#include "support/game.h"

// A cell of the own grid, from the lower left one. A tree is named by its own lower left cell.
struct Cell {
    int column;
    int row;
};
// The centre of the tree whose lower left cell that is, in its ground's coordinates.
Vec2 CentreOf(Cell cell);

struct BattleOptions {
    BattleSetup setup;
    std::function<void(BattleScene&)> add;  // builds the rest of the scene
    // The decks; the profile's own when empty.
    std::vector<TreeCode> trees{TreeCode::arrowTree, TreeCode::saberTree, TreeCode::canonTree, TreeCode::manaTree};
    std::vector<WardenCode> wardens;
    GameOptions game;  // a veteran's, unless it has a profile
};

// A signed-in game in a battle that has just started, with nobody on the other side unless `add` puts them there.
class Battle : public Game {
public:
    static constexpr auto kSceneName = "TestBattle";

    explicit Battle(const BattleOptions& options = {});

    BattleScene scene;  // also after the scene is loaded again
};

BoardReading Board(Driver& game);

// A player's moves, through the pointer. They turn the card bar as needed, and throw `DriverError` when the card or the
// button cannot be pressed.
void TurnBarTo(Driver& game, std::string_view card);
// Leaves the pointer down, with the preview on that cell.
void HoldTreeOver(Driver& game, TreeCode tree, Cell cell);
// True when the tree has grown.
bool Build(Driver& game, TreeCode tree, Cell cell);
void OpenTreePanel(Driver& game, Cell cell);
void Upgrade(Driver& game, Cell cell);
void Remove(Driver& game, Cell cell);
// Waits for the button's cool-down first.
void Send(Driver& game, WardenCode warden, int count);

// What no player can do.
void GiveSparthen(Driver& game, int amount);
// A grown tree of the opponent's, at once, on that cell of the opponent's grid, as their own side would build it. It
// does not check the cells or the path.
Ref<GameObject> GrowOpposing(Battle& game, TreeCode tree, Cell cell);
// One of the opponent's, at once, at the own ground's entry or at that point of the own ground. It has its health a
// frame later.
Ref<LifeSystem> ReleaseOpposing(Driver& game, WardenCode warden, int bonusLife = 0, std::optional<Vec2> at = {});
