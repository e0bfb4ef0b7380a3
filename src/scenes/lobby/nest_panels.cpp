/*
 * Builds the detail panels of the nest's cards and the dialog that asks for water, each left
 * inactive until something opens it. Trees and wardens share one builder, which stacks portrait,
 * stats, gate, progress and growth buttons downwards, after which each adds its own deck button;
 * the ancient and the mother arrange a choice of the same pieces for themselves. Value labels
 * start empty, and widgets are found later by name, so a name here must match the one that is
 * looked up. What a caller drives directly comes back as references, or goes straight into the
 * mother's fields.
 */
#include "scenes/lobby/nest_panels.h"

#include "frontend/menus/menu_nav.h"
#include "progression/decks/deck_modifier.h"
#include "progression/growth/evolve_mother.h"
#include "progression/growth/nest_card.h"
#include "scenes/widgets/sound.h"

namespace {

constexpr Vec2 kCardPanel{720, 1180};
constexpr Vec2 kGrowButton{296, 120};
// Buttons 296 wide with centres 304 apart run from -300 to -4 and from 4 to 300, which leaves a
// gap of 8 and spans the same 600 as the stats panel and the gate.
constexpr Vec2 kLeftButton{-152, 70}, kRightButton{152, 70};
constexpr float kRowWidth = 560, kRowHeight = 50;
constexpr Color kGateRed = Color::Hex(0x8a3426);

// The panel's title ribbon says the card's name.
void NameTheTitle(const Dialog& dialog, std::string name) {
    // The sheet must still hold a widget called Title, so this runs once for a dialog, and before
    // any lookup by the new name.
    dialog.sheet.FindBelow("Title")->SetName(std::move(name));
}

// Opens with the nest; the close button and the deck's flight close it alone.
void OpensWithTheNest(const Dialog& dialog, GameObject& nest) {
    auto& navigation = dialog.root.Add<MenuNav>();
    navigation.panelToOpen = {nest.RectOrNull(), dialog.root.RectOrNull()};
    navigation.panelToClose = {dialog.root.RectOrNull()};
}

Label& AddStat(GameObject& column, const std::string& name, const std::string& captionKey) {
    // The row's name gets a suffix so that a search for "attackVal" meets the value's label and
    // not the row around it.
    GameObject& row = AddBox(column, name + "Row", Place::Sized({kRowWidth, kRowHeight}));
    AddLabel(row, "Caption", Localised(captionKey), Place::Fill({12, 0, 280, 0}), Theme::kInk.Sized(26).Left());
    return AddLabel(row, name, "", Place::Fill({240, 0, 12, 0}), Theme::kInk.Sized(28).Right());
}

GameObject& AddStats(GameObject& body, std::initializer_list<std::pair<const char*, const char*>> rows) {
    // Six rows give 6 * 50 + 24 = 324, five give 274. A place holds the centre, so taking off half
    // the height keeps the upper edge at -290 for either.
    const float height = static_cast<float>(rows.size()) * kRowHeight + 24;
    GameObject& panel =
        AddPanel(body, "Stats", "ui/panel_inset", Place::Top({0, -290 - height / 2}, {600, height})).gameObject();
    GameObject& column = AddColumn(panel, "Rows", Place::Fill(), 0);
    for (const auto& [name, caption] : rows) AddStat(column, name, caption);
    return panel;
}

// Picture and level take the body down to -270; what follows must start below that, as the stats
// do at -290.
void AddPortrait(GameObject& body) {
    AddIcon(body, "DTCardImg", "cards/arrowTree", Place::Top({0, -112}, {210, 210}));
    AddLabel(body, "cardLevelVal", "", Place::Top({0, -246}, {400, 48}), Theme::kInk.Sized(34));
}

struct Gate {
    Ref<GameObject> panel;
    Ref<Label> level;
};
// `y` is the centre, measured down from the body's top. The gate is built hidden with its caption
// set; the level stays empty and is returned with the panel for the caller to fill.
Gate AddGate(GameObject& body, std::string name, const std::string& needsKey, float y) {
    Image& gate = AddPanel(body, std::move(name), "ui/rounded", Place::Top({0, y}, {600, 88}));
    gate.color = kGateRed;
    AddIcon(gate.gameObject(), "Lock", "icons/lock", Place::Left({48, 0}, {60, 60}));
    AddLabel(gate.gameObject(), "Needs", Localised(needsKey), Place::Fill({92, 8, 150, 8}),
             Theme::kBody.Sized(26).Left());
    Label& level = AddLabel(gate.gameObject(), "GateLevel", "", Place::Right({-74, 0}, {130, 60}),
                            Theme::kBody.Sized(34).In(Theme::kGold));
    gate.gameObject().SetActive(false);
    return {gate.gameObject(), level};
}

// `y` is the centre of the bar, and the clock and the time stand 54 below it: at -770 the bar ends
// at -790 and the clock begins at -801.
void AddProgress(GameObject& body, float y) {
    Image& fill = AddBar(body, Place::Top({0, y}, {kRowWidth, 40}), Theme::kLeaf);
    // The bar's moving fill is what gets the name, not the frame around it.
    fill.gameObject().SetName("UpgradeFiller");
    fill.fillAmount = 0;
    AddIcon(body, "Clock", "icons/clock", Place::Top({-110, y - 54}, {46, 46}));
    AddLabel(body, "UpgradingVal", "", Place::Top({40, y - 54}, {240, 48}), Theme::kInk.Sized(32).Left());
}

// Growing and finishing with water take the same place: one shows at a time.
void AddGrowthButtons(GameObject& body, Vec2 at, bool withWater = true) {
    // One place for both keeps them exactly on top of each other. Water is hidden at the end, so
    // code that shows one button has to hide the other.
    const Place place = Place::Bottom(at, kGrowButton);
    GameObject& grow = AddBlankButton(body, "ButtonUpgrade", place, Tone::gold).gameObject();
    AddLabel(grow, "GrowCaption", Localised("grow_id"), Place::Top({0, -36}, {250, 44}), Theme::kBody.Sized(30));
    GameObject& price = AddRow(grow, "Price", Place::Bottom({0, 40}, {250, 48}), 6);
    AddIcon(price, "SoulIcon", "icons/soul", Place::Sized({46, 46}));
    AddLabel(price, "SoulCost", "", Place::Sized({110, 44}), Theme::kBody.Sized(30).Left());
    // Without water there is no "waterCostButton" below the body at all, so nothing may look it up
    // in such a panel.
    if (!withWater) return;

    GameObject& water = AddBlankButton(body, "waterCostButton", place, Tone::blue).gameObject();
    AddLabel(water, "upgradeLabel", Localised("finishNow_id"), Place::Top({0, -36}, {250, 44}), Theme::kBody.Sized(28));
    // Both buttons have a row called "Price"; only the labels inside, "SoulCost" and "WaterCost",
    // can be told apart by name from the body.
    GameObject& drops = AddRow(water, "Price", Place::Bottom({0, 40}, {250, 48}), 6);
    AddIcon(drops, "WaterImg", "icons/water", Place::Sized({46, 46}));
    AddLabel(drops, "WaterCost", "", Place::Sized({110, 44}), Theme::kBody.Sized(30).Left());
    water.SetActive(false);
}

// The modifier sits on the button that it drives. Both kinds of panel get the same wiring, and
// `deck` is what sets them apart; given the same strip, they work on the same logo and slots.
DeckModifier& AddDeckButton(GameObject& body, const Dialog& dialog, const DeckStrip& strip, DeckType deck) {
    Button& add =
        AddButton(body, "buttonAddToDeck", Localised("addToDeck_id"), Place::Bottom(kRightButton, kGrowButton));
    add.gameObject().SetActive(false);
    auto& modifier = add.gameObject().Add<DeckModifier>();
    modifier.upgradePanel = dialog.root;
    modifier.deckTypeInit = deck;
    modifier.logoDeck = strip.logo;
    modifier.logoDecksprite = {Sprite::Load("icons/tree"), Sprite::Load("icons/warden")};
    modifier.imageCard = strip.slots;
    modifier.cardEmpty = Sprite::Load("ui/panel_inset");
    modifier.putToDeck = AudioClip::Load("sounds/upgrade");
    modifier.cardMoveClip = AudioClip::Load("sounds/send");
    modifier.DeckButton = add;
    AddAudioSource(add.gameObject());
    return modifier;
}

CardPanel AddCardPanel(GameObject& parent, GameObject& nest, std::string name, const std::string& needsKey,
                       std::initializer_list<std::pair<const char*, const char*>> stats) {
    const Dialog dialog = AddDialog(parent, std::move(name), "", kCardPanel);
    dialog.AddCloseButton();
    NameTheTitle(dialog, "cardNameTxt");
    OpensWithTheNest(dialog, nest);
    AddPortrait(dialog.body);
    GameObject& statsPanel = AddStats(dialog.body, stats);
    // Fixed for any list of stats: six rows end at -614 and the gate begins at -636. A seventh
    // would reach -664 and run into it, so the gate and the progress would have to move down.
    const Gate gate = AddGate(dialog.body, "PanelAncientNeeded", needsKey, -680);
    AddProgress(dialog.body, -770);
    AddGrowthButtons(dialog.body, kLeftButton);
    dialog.root.SetActive(false);
    // The armour and the deck are left empty here; the callers set the deck, and the warden's also
    // the armour.
    return {dialog, gate.panel, gate.level, statsPanel, {}, {}};
}

}  // namespace

CardPanel AddTreePanel(GameObject& parent, GameObject& nest, const DeckStrip& strip) {
    CardPanel panel = AddCardPanel(parent, nest, "TreePanel", "needsAncientOfDefense_id",
                                   {{"attackVal", "damage_id"},
                                    {"targetVal", "targets_id"},
                                    {"attackTypeVal", "attackType_id"},
                                    {"distanceVal", "range_id"},
                                    {"attackSpeedVal", "coolDown_id"},
                                    {"cardCost", "battleCost_id"}});
    panel.deck = AddDeckButton(panel.dialog.body, panel.dialog, strip, DeckType::defendingTreeDeck);
    return panel;
}

CardPanel AddWardenPanel(GameObject& parent, GameObject& nest, const DeckStrip& strip) {
    CardPanel panel = AddCardPanel(parent, nest, "WardenPanel", "needsAncientOfWarden_id",
                                   {{"lifeVal", "life_id"},
                                    {"runTypeVal", "speed_id"},
                                    {"unitTypeVal", "unit_id"},
                                    {"armorTypeVal", "armour_id"},
                                    {"cardCost", "battleCost_id"}});
    // Must repeat the name in the list above. Trees have no such row, so their `armour` stays
    // empty and needs a test before use.
    panel.armour = Named<Label>(*panel.stats, "armorTypeVal");
    panel.deck = AddDeckButton(panel.dialog.body, panel.dialog, strip, DeckType::wardenDeck);
    return panel;
}

// An ancient goes into no deck and shows previews instead of numbers, so `stats`, `armour` and
// `deck` come back empty, and the growth button stands in the middle.
CardPanel AddAncientPanel(GameObject& parent, GameObject& nest) {
    const Dialog dialog = AddDialog(parent, "AncientPanel", "", kCardPanel);
    dialog.AddCloseButton();
    NameTheTitle(dialog, "cardNameTxt");
    OpensWithTheNest(dialog, nest);
    AddPortrait(dialog.body);
    AddLabel(dialog.body, "Brings", Localised("nextLevelBrings_id"), Place::Top({0, -310}, {560, 44}),
             Theme::kInk.Sized(28));
    GameObject& previews =
        AddPanel(dialog.body, "Previews", "ui/panel_inset", Place::Top({0, -430}, {600, 180})).gameObject();
    // Starts without children; the margin of 16 leaves 148 of the panel's 180 for the height of
    // what is put in.
    AddRow(previews, "populateUnder", Place::Fill(16), 12);
    const Gate gate = AddGate(dialog.body, "PanelMotherTreeNeeded", "needsMotherTree_id", -590);
    AddProgress(dialog.body, -700);
    AddGrowthButtons(dialog.body, {0, 70});
    dialog.root.SetActive(false);
    return {dialog, gate.panel, gate.level, {}, {}, {}};
}

// Skips `OpensWithTheNest`, because this panel opens from the lobby too and must not bring the
// nest along.
void AddMotherPanel(GameObject& parent, EvolveMother& mother) {
    const Dialog dialog = AddDialog(parent, "MotherPanel", "", {700, 880});
    dialog.AddCloseButton();
    NameTheTitle(dialog, "titleUpgradeTxt");
    mother.completeUpgradePanel = dialog.root;
    // Works only after the renaming above, since the dialog makes this label as "Title".
    mother.titleUpgradeTxt = Named<Label>(dialog.sheet, "titleUpgradeTxt");
    GameObject& body = dialog.body;
    AddIcon(body, "MotherImg", "cards/motherTree", Place::Top({0, -120}, {220, 220}));
    mother.lifeValueTxt = AddLabel(body, "lifeVal", "", Place::Top({0, -262}, {500, 50}), Theme::kInk.Sized(34));
    // The bar shows life here, not growth, so `AddProgress` is not used and the clock and the time
    // are placed on their own below.
    mother.lifeImgFill = AddBar(body, Place::Top({0, -320}, {kRowWidth, 40}), Theme::kMine);
    const Gate trees = AddGate(body, "PanelTreeNeeded", "needsTrees_id", -420);
    mother.PanelTreeNeeded = trees.panel;
    mother.TreeValTMP = trees.level;
    AddIcon(body, "Clock", "icons/clock", Place::Top({-110, -520}, {46, 46}));
    mother.upgradeTime =
        AddLabel(body, "UpgradingVal", "", Place::Top({40, -520}, {240, 48}), Theme::kInk.Sized(32).Left());
    AddGrowthButtons(body, {0, 60}, false);
    // `AddGrowthButtons` returns nothing, so its widgets are fetched by name once it has run.
    mother.upgradeButton = Named<Button>(body, "ButtonUpgrade");
    mother.soulCost = Named<Label>(body, "SoulCost");
    dialog.root.SetActive(false);
}

// The button gets no handler here: the caller subscribes to `confirm`, writes the price into
// `cost` and shows `root`.
WaterConfirmation AddWaterConfirmation(GameObject& parent) {
    const Dialog dialog = AddDialog(parent, "FinishGrowth", Localised("finishGrowth_id"), {640, 600});
    dialog.AddCloseButton();
    GameObject& column = AddColumn(dialog.body, "Column", Place::Fill(), 16);
    AddLabel(column, "Ask", Localised("finishGrowthAsk_id"), Place::Sized({520, 90}), Theme::kInk);
    GameObject& price = AddRow(column, "Price", Place::Sized({400, 100}), 12);
    AddIcon(price, "Water", "icons/water", Place::Sized({80, 80}));
    Label& cost = AddLabel(price, "completeGrowthCost", "", Place::Sized({200, 80}), Theme::kBody.Sized(56));
    Button& confirm =
        AddButton(column, "ConfirmGrowth", Localised("finishNow_id"), Place::Sized({340, 120}), Tone::blue);
    dialog.root.SetActive(false);
    return {dialog.root, confirm, cost};
}
