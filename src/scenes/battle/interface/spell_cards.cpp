/*
 * Builds the spells' part of the hud: one card for each entry of the spell set, and a single
 * information panel that serves them together. AddSpellCards makes the panel first, then the card
 * row, and gives each card a SpellCast filled with the spell, its zone template and its sound.
 * Cards and panel hold no reference to each other here; the panel's parts carry tags to be found
 * by instead.
 */
#include "scenes/battle/interface/spell_cards.h"

#include "battle/spells/spell_cast.h"
#include "frontend/text/text_localiser_ui.h"
#include "scenes/balance/spell_set.h"
#include "scenes/battle/interface/card_bar.h"
#include "scenes/battle/pieces/spell_templates.h"
#include "scenes/widgets/basics.h"

namespace {

// A card rises this far above its place before it is armed: out of the bar, onto the field.
constexpr float kArmingRise = 1.2f;  // world units

constexpr Theme::Lettering kFact = Theme::kInk.Sized(26).Left();
constexpr Theme::Lettering kName = Theme::kInk.Sized(38);
constexpr Theme::Lettering kHint = Theme::kInk.Sized(26).In(Color::Hex(0x2c7a2a));

// The label takes the bare name and the box the name with "Fact" added, so a search for "Duration"
// meets the text and not its box. The text starts empty.
void AddFact(GameObject& panel, const std::string& name, const std::string& icon, const Place& place) {
    GameObject& fact = AddBox(panel, name + "Fact", place);
    Image& picture = AddIcon(fact, "Icon", icon, Place::Left({20, 0}, {40, 40}));
    picture.color = Theme::kWood;
    AddLabel(fact, name, "", Place::Fill({48, 0, 0, 0}), kFact);
}

// Found by its tags, so it stands in the scene with nothing of it shown until a card is held. It is drawn under the
// cards, which rise through it.
void AddInformation(GameObject& hud) {
    GameObject& panel = AddBox(hud, "SpellCastStats", Place::Bottom({0, 390}, {760, 380}));
    panel.SetTag("panelSpellCastStats");
    panel.SetSiblingIndex(0);
    AddPanel(panel, "Background", "ui/panel_parchment", Place::Fill()).gameObject().SetTag("spellCastBGText");
    AddIcon(panel, "Image", "cards/IceNova", Place::TopLeft({126, -126}, {150, 150}));
    AddLabel(panel, "Title", "", Place::Top({80, -72}, {480, 50}), kName.Left()).gameObject().SetTag("spellTitle");
    Label& description = AddLabel(panel, "Description", "", Place::Top({80, -158}, {480, 110}), kFact);
    description.gameObject().SetTag("spellDescription");
    description.gameObject().Add<TextLocaliserUI>();
    AddFact(panel, "Duration", "icons/clock", Place::TopLeft({130, -236}, {150, 44}));
    AddFact(panel, "Reach", "battle/spell_zone", Place::Top({80, -262}, {480, 44}));
    AddLabel(panel, "Hint", Localised("dragToCast_id"), Place::Bottom({0, 62}, {620, 38}), kHint);
    // Must stay the last step, as a part added after it would show from the start. The parts are
    // disabled one by one and the panel itself stays active.
    for (Graphic* part : panel.GetAllInChildren<Graphic>()) part->SetEnabled(false);
}

void AddSpellCard(GameObject& row, const BattleScene& battle, const SpellCard& spell) {
    GameObject& card = AddCard(row, NameOf(spell.spellType), spell.spellSprite);
    GameObject& face = AddBox(card, "Face", Place::Fill());
    // Moving the picture under the face puts it beside the clock and the duration, so that imgtxt
    // covers the three as one object. It relies on AddCard having made a child called "Picture".
    card.FindBelow("Picture")->SetParent(&face, Keep::localPlace);
    AddIcon(face, "Clock", "icons/clock", Place::Bottom({-30, 27}, {34, 34}));
    AddLabel(face, "txt", Text(spell.spellDuration, "s"), Place::Bottom({16, 26}, {64, 36}), Theme::kBody.Sized(28));

    auto& cast = card.Add<SpellCast>();
    // Keeps the address of the set's own entry, not a copy. The loop in AddSpellCards must
    // therefore go on binding by reference, and the entry must outlive the card.
    cast.spell = &spell;
    cast.deltaY = kArmingRise;
    cast.imgtxt = face;
    cast.circleZonePrefab = SpellZoneTemplate(spell);
    cast.cardBurn = AudioClip::Load("sounds/card_burn");
    cast.ownerId = battle.setup.ownerId;
    card.Get<Image>()->material.outlineColor = SpellColor(spell.spellType);
}

}  // namespace

void AddSpellCards(BattleScene& battle) {
    AddInformation(*battle.hud);
    GameObject& row = AddCardPanel(battle, "-SpellList-", OpenTowerList::PanelListType::spell);
    for (const auto& [type, spell] : SpellSet::Get().spells) AddSpellCard(row, battle, spell);
}
