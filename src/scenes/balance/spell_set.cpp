/*
 * Builds a card for each spell type, with radius and duration from the file and the texts and
 * picture derived from the type's name.
 */
#include "scenes/balance/spell_set.h"

#include "scenes/balance/checked.h"
#include "scenes/battle/pieces/spell_templates.h"

SpellSet::SpellSet() {
    const JsonAsset file = JsonAsset::Load("balance/spells.json");
    for (SpellType type : AllMembers<SpellType>()) {
        const JsonAsset card = file.At(NameOf(type));
        card.AllowOnly({"radius", "duration"});
        // A type named `x` gets the text keys `x_name_id` and `x_id`. The reference is to the card
        // in the map, so DressSpell works on the stored one.
        SpellCard& spell = spells[type] = {.spellType = type,
                                           .spellName = NameOf(type) + "_name_id",
                                           .spellDescription = NameOf(type) + "_id",
                                           .spellSprite = Sprite::Load("cards/" + NameOf(type)),
                                           .radius = Positive(card.At("radius")),
                                           .spellDuration = Positive(card.At("duration"))};
        DressSpell(spell);
    }
}
