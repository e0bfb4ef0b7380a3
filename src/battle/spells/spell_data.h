#pragma once

#include "platform/enum_names.h"
#include "platform/graphics.h"
#include "platform/scene.h"

enum class SpellType { IceNova, ScutisFire, NaturesBlessing };
constexpr auto MemberNames(SpellType) {
    return NamesFrom(0, "IceNova", "ScutisFire", "NaturesBlessing");
}

// One spell card of the battle's card bar, as the balance and the art make it.
struct SpellCard {
    SpellType spellType = SpellType::IceNova;
    std::string spellName;         // localisation key of the title
    std::string spellDescription;  // localisation key
    Sprite spellSprite;
    float radius = 1;         // world units
    float spellDuration = 1;  // seconds
    Template SpellToUse;      // the spell that the card casts
};

// What a cast spell reads when it first runs: how long it lasts, and the circle and the caster that its card gave it.
class SpellData : public Component {
public:
    float spellDuration = 0;

    // Set by the card at the cast.
    float radius = 0;
    int ownerId = 1;
};

// A spell that has been cast: it reads its circle, caster and duration when it first runs, then acts.
class CastSpell : public Component {
protected:
    virtual void Cast() = 0;

    float duration = 0;
    int ownerId = 1;
    float radius = 0;

private:
    void Start() override {
        const SpellData& data = *Get<SpellData>();
        radius = data.radius;
        ownerId = data.ownerId;
        duration = data.spellDuration;
        Cast();
    }
};
