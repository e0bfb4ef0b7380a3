#include "support/spells.h"

#include "support/battle.h"

namespace {

constexpr float kOutOfTheBar = 2.5f;  // world units, well past the arming rise

Vec2 ScreenOf(Vec2 worldPoint) {
    return Screen::FromWorld() * worldPoint;
}

}  // namespace

void LiftSpell(Driver& game, SpellType spell, float worldUnits) {
    game.engine.MakeCurrent();
    const std::string card = NameOf(spell);
    TurnBarTo(game, card);
    const Vec2 press = Screen::ToWorld(game.PointOf(card));
    game.Press(ScreenOf(press));
    // The card follows the pointer one drag behind, so the last step is a short one.
    for (float rise : {0.25f, worldUnits / 2, worldUnits, worldUnits + 0.01f})
        game.Move(ScreenOf(press + Vec2{0, rise}));
}

void Cast(Driver& game, SpellType spell, Vec2 worldPoint) {
    LiftSpell(game, spell, kOutOfTheBar);
    game.engine.MakeCurrent();
    game.Move(ScreenOf(worldPoint));
    game.Frames();
    game.Release();
    game.Frames();
}
