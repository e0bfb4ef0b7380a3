/*
 * Turns spell cards into templates that can be cast. A spell's type selects one row of looks,
 * whose word leads to its rigs and sound and whose colour tints the aiming circle. DressSpell
 * loads these once and stores a template in the card; each cast then builds the duration, the
 * burst and the behaviour from it.
 */
#include "scenes/battle/pieces/spell_templates.h"

#include "battle/spells/natures_blessing.h"
#include "battle/spells/nova.h"
#include "battle/spells/scutis_fire.h"
#include "battle/trees/anim_auto_kill.h"
#include "platform/tween.h"
#include "scenes/battle/pieces/field_art.h"

namespace {

constexpr float kZoneTurnSeconds = 12;

struct Look {
    SpellType type;
    const char* word;  // in the names of its rigs and its sound
    Color color;
};
constexpr Look kLooks[] = {
    {SpellType::IceNova, "ice", Color::Hex(0x8fe0ff)},
    {SpellType::ScutisFire, "fire", Color::Hex(0xff8a2a)},
    {SpellType::NaturesBlessing, "blessing", Color::Hex(0xfff09a)},
};

const Look& LookOf(SpellType type) {
    // The result is used unchecked, so every spell type that gets here needs its row in kLooks.
    return *std::ranges::find(kLooks, type, &Look::type);
}

// What stays on a tree or a warden while the spell lasts.
Template LastingEffect(const std::string& rig) {
    Rig::Load(rig);
    return {"Effect", [rig](GameObject& effect) { AddFigure(effect, rig, Order::kEffect).Play(0, "Idle", true); }};
}

// The burst where the spell lands, as wide as its circle.
void AddBurst(GameObject& spell, const std::string& rig, float radius) {
    GameObject& burst = spell.AddChild("Cast");
    // The radius multiplies the rig's field scale, so a spell of radius 1.5 bursts half as wide
    // again as one of radius 1.
    burst.SetLocalScale({radius, radius});
    AddFigure(burst, rig, Order::kEffect);
    burst.Add<AnimAutoKill>();
}

// The three behaviours name their effect and sound fields differently, which is why each case
// fills its own. A new spell type needs a case here as well as a row in kLooks, or it lands with a
// burst and does nothing more.
void AddBehaviour(GameObject& spell, SpellType type, const Template& effect, const AudioClip& sound) {
    switch (type) {
        case SpellType::IceNova: {
            auto& nova = spell.Add<Nova>();
            nova.ice = effect;
            nova.iceSound = sound;
            return;
        }
        case SpellType::ScutisFire: {
            auto& burn = spell.Add<ScutisFire>();
            burn.fire = effect;
            burn.fireSound = sound;
            return;
        }
        case SpellType::NaturesBlessing: {
            auto& blessing = spell.Add<NaturesBlessing>();
            blessing.benediction = effect;
            blessing.benedictionSound = sound;
            return;
        }
    }
}

}  // namespace

Color SpellColor(SpellType type) {
    return LookOf(type).color;
}

void DressSpell(SpellCard& card) {
    const std::string word = LookOf(card.spellType).word;
    const std::string burst = "fx/cast_" + word;
    // Loaded while the card is dressed, so that a missing rig shows now and not at the first cast.
    Rig::Load(burst);
    const Template effect = LastingEffect("fx/" + word);
    const AudioClip sound = AudioClip::Load("sounds/" + word);
    // The card is held by reference and must outlive the template without moving. Its duration,
    // radius and type are read at each cast, while the burst name, effect and sound are copies
    // fixed here.
    card.SpellToUse = {NameOf(card.spellType), [&card, burst, effect, sound](GameObject& spell) {
                           spell.Add<SpellData>().spellDuration = card.spellDuration;
                           AddBurst(spell, burst, card.radius);
                           AddBehaviour(spell, card.spellType, effect, sound);
                       }};
}

Template SpellZoneTemplate(const SpellCard& card) {
    // Only the colour is copied, so the zone does not need the card afterwards.
    return {"SpellZone", [color = SpellColor(card.spellType)](GameObject& zone) {
                SpriteRenderer& circle = AddFieldSprite(zone, "battle/spell_zone", Order::kEffect);
                circle.color = color;
                circle.sortingLayer = SortingLayer::Foreground;
                // A full turn in 12 seconds is a steady 30 degrees a second.
                Tween::Rotate(zone, 360, kZoneTurnSeconds).WithEase(Ease::linear).WithLoops(Tween::kForever);
            }};
}
