/*
 * Builds the nest, the dialog where the player views and grows trees, wardens, ancients and the
 * mother tree. Each card has two halves: a tile on a page of the dialog, which the player sees and
 * presses, and a growth component on an object under "NestCards", outside the dialog. The cards
 * share one water confirmation, and those of a kind share one upgrade panel. Trees and wardens
 * have to be made before the ancients, whose rows point at their cards, and the tabs come after
 * the pages they switch.
 */
#include "scenes/lobby/nest.h"

#include "frontend/menus/menu_nav.h"
#include "frontend/text/card_names.h"
#include "platform/text_format.h"
#include "progression/decks/deck_lobby_show.h"
#include "progression/decks/deck_modifier.h"
#include "progression/growth/evolve.h"
#include "progression/growth/evolve_ancient.h"
#include "progression/growth/evolve_mother.h"
#include "progression/growth/evolve_warden.h"
#include "scenes/balance/card_set.h"
#include "scenes/balance/growth_table.h"
#include "scenes/lobby/nest_panels.h"

namespace {

constexpr Vec2 kSheet{760, 1260};
constexpr Vec2 kTile{200, 262};
constexpr Vec2 kSlot{104, 130};
constexpr float kTabHeight = 96, kStripHeight = 160;
constexpr int kDeckSize = 5;

struct Tab {
    const char* name;
    const char* icon;
};
// The order is the page index: AddNest fills pages 0 to 3 by number, and AddTabs pairs the first
// two with decks. The name also goes into object names and a text key: "Trees" gives TreesPage,
// TabTrees and tabTrees_id.
constexpr Tab kTabs[] = {
    {"Trees", "icons/tree"}, {"Wardens", "icons/warden"}, {"Ancients", "icons/upgrade"}, {"Decks", "icons/medal"}};

// What the panels hand to the cards.
struct Panels {
    CardPanel trees, wardens, ancients;
    WaterConfirmation water;
};

// Leaves and glints rise from a card while it grows.
void AddGrowthEffect(GameObject& tile) {
    tile.AddChild("GrowthEffect", {0, 20})
        .Add<ParticleSystem>(ParticleSettings{
            .sprite = Sprite::Load("fx/leaf"),
            .rate = 12,
            .loop = true,
            .prewarm = true,
            .area = {170, 60},
            .lifetime = {1.0f, 1.6f},
            .direction = {75, 105},
            .speed = {60, 120},
            .rotation = {0, 360},
            .spin = {-120, 120},
            .size = {26, 40},
            .sizeOverLife = {0.6f, 1, 0.8f},
            .colorOverLife = {Theme::kLeaf.WithAlpha(0), Theme::kLeaf, Theme::kGold, Theme::kGold.WithAlpha(0)}});
}

// A card as the nest shows it: its picture, grey until it is unlocked, its name, level and battle cost.
Button& AddTile(GameObject& grid, const std::string& name, const Sprite& picture, const Words& title) {
    Button& tile = AddBlankButton(grid, name, Place::Sized(kTile), Tone::wood);
    GameObject& face = tile.gameObject();
    // The picture named here is only a placeholder; the card's own sprite replaces it on the next
    // line.
    Image& image = AddIcon(face, "cardImg", "cards/arrowTree", Place::Top({0, -92}, {158, 158}));
    image.sprite = picture;
    image.material.grayscaleAmount = 1;
    GameObject& cost = AddPanel(face, "Cost", "ui/badge", Place::TopLeft({34, -32}, {60, 60})).gameObject();
    // This label and the level below stay empty here. A card is given only the tile, as its
    // cardView, to reach them by, so treat the names of the children as fixed; AddAncients too
    // looks up "Cost" and "cardImg" by name.
    AddLabel(cost, "SparthCostTxt", "", Place::Fill(6), Theme::kBody.Sized(26));
    AddLabel(face, "cardName", title, Place::Bottom({0, 78}, {186, 40}), Theme::kBody.Sized(26));
    AddLabel(face, "currentCardLvl", "", Place::Bottom({0, 40}, {186, 38}), Theme::kBody.Sized(26).In(Theme::kGold));
    AddGrowthEffect(face);
    return tile;
}

GameObject& AddGrid(GameObject& page) {
    GameObject& grid = AddBox(page, "Grid", Place::Fill({0, 12, 0, 0}));
    // Three tiles of 200 with two gaps of 16 make a row 632 wide, against the sheet's 760.
    auto& layout = grid.Add<GridLayoutGroup>(3);
    layout.spacing = {16, 16};
    layout.alignment = {0.5f, 1};
    return grid;
}

// Sets what tree and warden cards have in common, so `Card` needs fields of these names and a
// DisplayUpgradeDefendingTree. The tile must carry a Button. Ancients do not pass through here;
// AddAncients sets their fields itself.
template <class Card>
void WireCard(Card& card, GameObject& tile, const CardPanel& panel, const WaterConfirmation& water) {
    card.cardView = tile;
    card.panelAncientLvlNeed = panel.gate;
    card.motherTreeLvlTMP = panel.gateLevel;
    card.completeGrowthPanel = water.root;
    card.completeGrowthButton = water.confirm;
    card.completeGrowthCost = water.cost;
    AddAction(*tile.Get<Button>(), &card, &Card::DisplayUpgradeDefendingTree);
}

std::map<DTtype, Ref<Evolve>> AddTrees(GameObject& page, GameObject& cards, const Panels& panels) {
    GameObject& grid = AddGrid(page);
    std::map<DTtype, Ref<Evolve>> made;
    for (const auto& [code, tree] : CardSet::Get().trees) {
        // A tree without a dTtype has no growth to look up, so it gets neither a tile nor a card.
        if (!tree.dTtype) continue;
        const std::string name = NameOf(*tree.dTtype);
        Button& tile = AddTile(grid, name, tree.dtCard, TreeName(tree));
        auto& card = cards.AddChild(name).Add<Evolve>();
        // Throws if the growth table has no entry for this type, so a tree added to the card set
        // needs one there too.
        card.typeToUpgrade = GrowthTable::Get().trees.at(*tree.dTtype);
        card.upgradeDtPanel = panels.trees.dialog.root;
        // The card points at the set's own entry, which therefore has to outlive it.
        card.towerData = &tree;
        WireCard(card, tile.gameObject(), panels.trees, panels.water);
        made[*tree.dTtype] = card;
    }
    return made;
}

std::map<WardenCode, Ref<EvolveWarden>> AddWardens(GameObject& page, GameObject& cards, const Panels& panels) {
    GameObject& grid = AddGrid(page);
    std::map<WardenCode, Ref<EvolveWarden>> made;
    for (const auto& [code, warden] : CardSet::Get().wardens) {
        Button& tile = AddTile(grid, NameOf(code), warden.wardenCard, warden.wardenName);
        auto& card = cards.AddChild(NameOf(code)).Add<EvolveWarden>();
        // The card set and the growth table are joined by code, and at() throws for a warden that
        // the table lacks.
        card.wardenToUpgrade = GrowthTable::Get().wardens.at(code).rows;
        card.upgradeWardenPanel = panels.wardens.dialog.root;
        card.wardenData = &warden;
        card.wardenCode = code;
        card.armorTypeValueTxt = panels.wardens.armour;
        card.panelStats = panels.wardens.stats;
        WireCard(card, tile.gameObject(), panels.wardens, panels.water);
        made[code] = card;
    }
    return made;
}

// A name and a function that builds the object. The image is left without a sprite, for whoever
// makes a preview to fill in.
Template CardPreview() {
    return {"CardPreview", [](GameObject& preview) {
                Place::Sized({110, 140}).ApplyTo(preview);
                preview.Add<Image>().preserveAspect = true;
            }};
}

// Needs the maps that AddTrees and AddWardens return: the growth table names trees and wardens by
// type, and here those become references to their cards. at() throws if a row names one that has
// no card, such as a tree that AddTrees skipped.
void AddAncients(GameObject& row, GameObject& cards, const Panels& panels, const std::map<DTtype, Ref<Evolve>>& trees,
                 const std::map<WardenCode, Ref<EvolveWarden>>& wardens) {
    for (AncientType type : AllMembers<AncientType>()) {
        const std::string name = NameOf(type);
        const Sprite picture = Sprite::Load("cards/" + name);
        Button& tile = AddTile(row, name, picture, Localised(name + "_id"));
        // AddTile makes a grey picture with a cost badge; an ancient's tile shows in colour and
        // without a cost, so both are undone.
        tile.gameObject().FindBelow("Cost")->SetActive(false);
        Named<Image>(tile.gameObject(), "cardImg")->material.grayscaleAmount = 0;

        auto& ancient = cards.AddChild(name).Add<EvolveAncient>();
        for (const GrowthTable::AncientRow& read : GrowthTable::Get().ancients.at(type)) {
            // The row is copied, given its cards and then moved into the ancient, so the shared
            // growth table is left unchanged and holds no objects of the scene.
            AncientLvlEvol row = read.row;
            for (DTtype tree : read.trees) row.dTToUnlock.push_back(trees.at(tree));
            for (WardenCode warden : read.wardens) row.wardenToUnlock.push_back(wardens.at(warden));
            ancient.ancientToUpgrade.push_back(std::move(row));
        }
        ancient.ancientUpgradePanel = panels.ancients.dialog.root;
        ancient.cardUnlockedPrefab = CardPreview();
        ancient.populateUnder = panels.ancients.dialog.root.FindBelow("populateUnder");
        ancient.ancientSprite = picture;
        ancient.cardView = tile.gameObject();
        ancient.completeGrowthPanel = panels.water.root;
        ancient.completeGrowthButton = panels.water.confirm;
        ancient.completeGrowthCost = panels.water.cost;
        ancient.motherTreeLvlTMP = panels.ancients.gateLevel;
        AddAction(tile, &ancient, &EvolveAncient::DisplayUpgradeDefendingTree);
    }
}

// The mother's card: its level, the cost of its next growth, which opens its panel, and while it grows the time left
// and the water that finishes it.
EvolveMother& AddMother(GameObject& page, GameObject& cards, const Panels& panels) {
    auto& mother = cards.AddChild("mother").Add<EvolveMother>();
    mother.motherLvl = GrowthTable::Get().mother;
    mother.completeGrowthPanel = panels.water.root;
    mother.completeGrowthButton = panels.water.confirm;
    mother.completeGrowthCost = panels.water.cost;

    GameObject& tile = AddPanel(page, "MotherTree", "ui/panel_wood", Place::Bottom({0, 190}, {640, 330})).gameObject();
    Button& picture =
        MakeButton(AddIcon(tile, "MotherImg", "cards/motherTree", Place::Left({130, 0}, {210, 210})).gameObject());
    // The button was made on an icon, which has to take the pointer for a press to reach it.
    picture.Get<Image>()->raycastTarget = true;
    AddAction(picture, &mother, &EvolveMother::DisplayUpgradeMotherTree);
    AddLabel(tile, "MotherName", Localised("motherTree_id"), Place::TopLeft({430, -50}, {380, 50}),
             Theme::kBody.Sized(34));
    GameObject& level = AddRow(tile, "Level", Place::TopLeft({430, -104}, {380, 48}), 8);
    AddLabel(level, "LevelCaption", Localised("cardLevel_id"), Place::Sized({120, 44}), Theme::kBody.Sized(28));
    mother.lvlLeave = AddLabel(level, "lvlLeave", "", Place::Sized({60, 44}), Theme::kBody.Sized(30).In(Theme::kGold));
    mother.timeRemainingTxt =
        AddLabel(tile, "timeRemainingTxt", "", Place::TopLeft({430, -156}, {380, 48}), Theme::kBody.Sized(30));

    Button& cost = AddBlankButton(tile, "soulCostButton", Place::At({0, 0}, {430, 84}, {300, 110}), Tone::gold);
    AddIcon(cost.gameObject(), "SoulIcon", "icons/soul", Place::Left({64, 6}, {54, 54}));
    mother.soulCostUI =
        AddLabel(cost.gameObject(), "soulCostUI", "", Place::Fill({110, 12, 20, 24}), Theme::kBody.Sized(34).Left());
    AddAction(cost, &mother, &EvolveMother::DisplayUpgradeMotherTree);
    mother.soulCostButton = cost;

    // Has the same place and size as soulCostButton, so only one of the two should be active at a
    // time; EvolveMother holds both.
    Button& water = AddBlankButton(tile, "waterCostButton", Place::At({0, 0}, {430, 84}, {300, 110}), Tone::blue);
    mother.waterLabel = AddLabel(water.gameObject(), "upgradeLabel", Localised("finishNow_id"),
                                 Place::Top({0, -30}, {260, 40}), Theme::kBody.Sized(26));
    mother.waterImg = AddIcon(water.gameObject(), "WaterImg", "icons/water", Place::Bottom({-44, 36}, {44, 44}));
    mother.numbWaterTXT = AddLabel(water.gameObject(), "WaterCost", "", Place::Bottom({30, 36}, {110, 44}),
                                   Theme::kBody.Sized(30).Left());
    mother.waterCostButton = water;
    AddGrowthEffect(tile);
    // AddGrowthEffect returns nothing, so the particle system it made is looked up below the tile.
    mother.growthEffect = tile.GetInChildren<ParticleSystem>(Among::all);
    return mother;
}

DeckStrip AddDeckStrip(GameObject& body) {
    // The offset is to the strip's centre: half its height, 80 of 160, sets its lower edge on the
    // body's.
    GameObject& strip =
        AddPanel(body, "DeckStrip", "ui/panel_wood", Place::Bottom({0, kStripHeight / 2}, {664, kStripHeight}))
            .gameObject();
    DeckStrip made;
    made.logo = AddIcon(strip, "DeckLogo", "icons/tree", Place::Left({50, 0}, {72, 72}));
    // Five slots of 104 with four gaps of 8 take 552 of the 554 that the insets leave (664 - 96 -
    // 14), so a sixth or wider slot needs a new layout.
    GameObject& slots = AddRow(strip, "Slots", Place::Fill({96, 14, 14, 14}), 8);
    for (int slot = 0; slot < kDeckSize; ++slot) {
        Image& image = AddIcon(slots, Text("Slot", slot + 1), "ui/panel_inset", Place::Sized(kSlot));
        made.slots.push_back(image);
    }
    return made;
}

void AddDeckPictures(GameObject& page) {
    auto& show = page.Add<DeckLobbyShow>();
    GameObject& column = AddColumn(page, "Decks", Place::Fill(), 20);
    // Takes the list by reference, so the pictures go straight into the DeckLobbyShow, in slot
    // order.
    const auto deck = [&](const std::string& key, std::vector<Ref<Image>>& pictures) {
        AddLabel(column, key, Localised(key), Place::Sized({620, 60}), Theme::kHeading.Sized(36));
        GameObject& row = AddPanel(column, key + "Cards", "ui/panel_wood", Place::Sized({640, 200})).gameObject();
        // Five cards of 112 with four gaps of 10 take 600 of the 608 left inside the panel.
        GameObject& inside = AddRow(row, "Cards", Place::Fill(16), 10);
        for (int slot = 0; slot < kDeckSize; ++slot) {
            pictures.push_back(AddIcon(inside, Text(key, slot + 1), "ui/panel_inset", Place::Sized({112, 150})));
        }
    };
    deck("treeDeck_id", show.defenseCard);
    deck("wardenDeck_id", show.wardenCard);
}

// Shows one page at a time; the deck strip shows the deck of the cards on it. The nest opens on the page it was left.
class Tabs : public Component {
public:
    std::vector<Ref<GameObject>> pages;
    std::vector<Ref<Image>> faces;
    std::vector<Ref<DeckModifier>> decks;  // of the first pages

    // Remembers the page for the next opening, then shows it and repaints the tabs; `faces` needs
    // one entry for each page. With four pages and two decks, Choose(1) loads the warden deck into
    // the strip, while Choose(3) loads none and the strip keeps the deck it had.
    void Choose(std::size_t chosen) {
        shown_ = chosen;
        for (std::size_t page = 0; page < pages.size(); ++page) {
            pages[page]->SetActive(page == chosen);
            faces[page]->sprite = Sprite::Load(page == chosen ? "ui/button_green" : "ui/button_wood");
        }
        if (chosen < decks.size()) decks[chosen]->LoadCard(NameOf(decks[chosen]->deckTypeInit), false);
    }

private:
    // Loads the deck again at each opening. While `pages` and `decks` are still empty, just after
    // the component is added, Choose does no more than store the index.
    void OnEnable() override { Choose(shown_); }

    std::size_t shown_ = 0;
};

// Brings the nest to the page of a card whose panel opens, so that its deck is the one in the strip.
class ShowsPage : public Component {
public:
    Ref<Tabs> tabs;
    std::size_t page = 0;

private:
    void OnEnable() override {
        // `tabs` is unset between the adding of this component and its assignment in AddTabs, so
        // an enabling in that gap does nothing.
        if (tabs) tabs->Choose(page);
    }
};

Tabs& AddTabs(GameObject& body, const std::vector<Ref<GameObject>>& pages, const Panels& panels) {
    GameObject& row = AddRow(body, "Tabs", Place::Top({0, -kTabHeight / 2}, {664, kTabHeight}), 8);
    auto& tabs = row.Add<Tabs>();
    tabs.pages = pages;
    tabs.decks = {panels.trees.deck, panels.wardens.deck};
    for (const Tab& tab : kTabs) {
        Button& button = AddBlankButton(row, Text("Tab", tab.name), Place::Sized({160, kTabHeight}), Tone::wood);
        AddIcon(button.gameObject(), "Icon", tab.icon, Place::Left({36, 4}, {46, 46}));
        // Small enough for the longest name to fit, so that no tab's name is smaller than another's.
        AddLabel(button.gameObject(), "Text", Localised(Text("tab", tab.name, "_id")), Place::Fill({62, 12, 6, 20}),
                 Theme::kBody.Sized(20));
        // The index is read before this tab's face is pushed, so the first tab gets 0 and the
        // fourth 3. Pushing the face first would shift each tab to the next page.
        AddAction(button, [&tabs, index = tabs.faces.size()] { tabs.Choose(index); });
        tabs.faces.push_back(button.gameObject().Get<Image>());
    }
    // Only after the loop, since Choose repaints the face of each page and all of them have to be
    // there.
    tabs.Choose(0);
    for (std::size_t page = 0; page < tabs.decks.size(); ++page) {
        // Sits on the upgrade panel itself, so it is the panel's opening, from wherever it comes,
        // that turns the nest to page 0 for trees or 1 for wardens.
        auto& shows = tabs.decks[page]->upgradePanel->Add<ShowsPage>();
        shows.tabs = tabs;
        shows.page = page;
    }
    return tabs;
}

}  // namespace

GameObject& AddNest(GameObject& screen) {
    // Outside the panel, so that they grow and finish while it is closed.
    GameObject& cards = GameObject::Create("NestCards");
    const Dialog nest = AddDialog(screen, "Nest", Localised("nest_id"), kSheet);
    nest.AddCloseButton();
    // Made before the panels, because the tree and warden panels are both handed this one strip.
    const DeckStrip strip = AddDeckStrip(nest.body);

    // The first three panels belong to the nest and close with it. The water confirmation goes on
    // the screen instead, as the mother's panel does, so it can show while the nest is closed.
    Panels panels{.trees = AddTreePanel(nest.root, nest.root, strip),
                  .wardens = AddWardenPanel(nest.root, nest.root, strip),
                  .ancients = AddAncientPanel(nest.root, nest.root),
                  .water = AddWaterConfirmation(screen)};
    // One image serves both decks as cardToAdd. It starts fully transparent, and being made after
    // the three panels it follows them under the same root.
    Image& flying = AddIcon(nest.root, "FlyingCard", "cards/arrowTree", Place::Centre({}, {150, 150}));
    flying.color = kWhite.WithAlpha(0);
    for (const CardPanel* panel : {&panels.trees, &panels.wardens}) {
        panel->deck->cardToAdd = flying;
    }

    // Leaves 14 free next to the tabs and the strip: 96 + 14 = 110 at the top and 160 + 14 = 174
    // at the bottom.
    GameObject& pages = AddBox(nest.body, "Pages", Place::Fill({0, kTabHeight + 14, 0, kStripHeight + 14}));
    std::vector<Ref<GameObject>> shown;
    for (const Tab& tab : kTabs) shown.push_back(AddBox(pages, Text(tab.name, "Page"), Place::Fill()));
    EvolveMother& mother = AddMother(*shown[2], cards, panels);
    // These maps are kept for AddAncients below, which looks up in them the cards that each
    // ancient unlocks.
    const auto trees = AddTrees(*shown[0], cards, panels);
    const auto wardens = AddWardens(*shown[1], cards, panels);
    GameObject& ancients = AddRow(*shown[2], "AncientCards", Place::Top({0, -150}, {640, kTile.y}), 24);
    AddAncients(ancients, cards, panels, trees, wardens);
    AddLabel(*shown[2], "AboutAncients", Localised("aboutAncients_id"), Place::Top({0, -340}, {600, 120}),
             Theme::kInk.Sized(28));
    AddDeckPictures(*shown[3]);
    AddTabs(nest.body, shown, panels);

    AddMotherPanel(screen, mother);
    // Has to follow AddMotherPanel: moved to the end of the screen's children, the confirmation
    // comes after the mother's panel and so is drawn over it.
    panels.water.root->SetSiblingIndex(screen.ChildCount());
    AddReveal();
    nest.root.SetActive(false);
    return nest.root;
}
