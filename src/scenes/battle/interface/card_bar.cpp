/*
 * Builds the shelf of cards along the bottom of the screen and fills it from CardSet. Each kind of
 * card has its own row in one scroll view, registered with the OpenTowerList on the turning
 * button. AddCardBar sets battle.cardBar and its scroll view first, because AddCardPanel hangs its
 * row there. Tree cards and warden buttons are all created at the start, mostly hidden, and handed
 * to the DeckManager.
 */
#include "scenes/battle/interface/card_bar.h"

#include "battle/price_tag.h"
#include "battle/wardens/creep_arrow.h"
#include "progression/decks/deck_manager.h"
#include "scenes/balance/card_set.h"
#include "scenes/battle/interface/card_details.h"
#include "scenes/battle/pieces/warden_templates.h"
#include "scenes/widgets/controls.h"

namespace {

using PanelType = OpenTowerList::PanelListType;

constexpr float kBarHeight = 190;
constexpr Vec2 kCardSize{124, 152};
constexpr float kCardGap = 6;
constexpr float kSendCoolDown = 1.5f;

// Shared by the picture and the cool-down shade, so that the shade covers the picture exactly.
Place PicturePlace() {
    return Place::Top({0, -60}, {104, 104});
}

// A card of the deck: hidden until the deck shows it, with its price.
GameObject& AddPricedCard(GameObject& row, std::string name, Sprite picture) {
    GameObject& card = AddCard(row, std::move(name), picture);
    card.Add<Button>();
    AddIcon(card, "Coin", "icons/sparthen", Place::Bottom({-30, 27}, {34, 34}));
    AddLabel(card, "txt", "", Place::Bottom({16, 26}, {64, 36}), Theme::kBody.Sized(28)).gameObject().Add<PriceTag>();
    // Made for the whole set, not for the player's deck, so a card starts hidden and DeckManager
    // holds the list of them.
    card.SetActive(false);
    return card;
}

// Makes a card for each tree in CardSet, with a pointer to its data there. All of them share one
// details panel on the hud, whereas each warden button has its own.
void AddTreeCards(const BattleScene& battle, DeckManager& deck) {
    GameObject& row = AddCardPanel(battle, "-TowerList-", PanelType::defendingTree);
    row.SetTag("buttonList");
    GameObject& details = AddTreeDetails(*battle.hud);
    for (const auto& [code, tree] : CardSet::Get().trees) {
        auto& card = AddPricedCard(row, NameOf(code), tree.dtCard).Add<ChooseTower>();
        card.towerData = &tree;
        card.playerNumb = battle.setup.ownerId;
        card.panelZoom = details;
        deck.chooseDTCsarray.push_back(card);
        // Every player has the well.
        if (!tree.dTtype) card.gameObject().SetActive(true);
    }
}

// Its shaft hangs from the head, and a scale of 1 is five wardens long.
void AddSendArrow(GameObject& hud) {
    GameObject& object = AddBox(hud, "SendArrow", Place::Sized({}));
    // The shaft's top at 42 lies just inside the head, whose lower edge is at 86 - 46 = 40, so no
    // gap opens between them.
    Place shaft = Place::Centre({0, 42}, {49, 171});
    shaft.pivot.y = 1;
    Image& body = AddIcon(object, "Body", "battle/arrow_body", shaft);
    body.preserveAspect = false;
    // With the pivot at its top the shaft shrinks from below and stays joined to the head. It
    // starts about 17 long, a tenth of its 171.
    body.gameObject().SetLocalScale({1, 0.1f});
    AddIcon(object, "Head", "battle/arrow_head", Place::Centre({0, 86}, {120, 92}));
    auto& arrow = object.Add<CreepArrow>();
    arrow.arrowBody = body.Get<RectTransform>();
    arrow.spawnValTxt =
        AddLabel(object, "SendCount", "", Place::Centre({0, 164}, {140, 60}), Theme::kHeading.Sized(52));
}

void AddWardenButtons(const BattleScene& battle, DeckManager& deck) {
    GameObject& row = AddCardPanel(battle, "-CreepList-", PanelType::warden);
    for (const auto& [code, warden] : CardSet::Get().wardens) {
        GameObject& card = AddPricedCard(row, NameOf(code), warden.wardenCard);
        auto& button = card.Add<Spawn>();
        button.ennemyData = &warden;
        button.refillCoolDown = kSendCoolDown;
        // Lies over the picture as a dark veil, which the anticlockwise fill lets shrink or grow
        // like a clock's hand.
        button.cdImage = AddIcon(card, "CoolDown", "ui/rounded", PicturePlace());
        button.cdImage->color = kBlack.WithAlpha(0.6f);
        button.cdImage->fill = Image::Fill::anticlockwise;
        button.panelZoomCreep = AddWardenDetails(card);
        button.skeletonGraphic = WardenFigureTemplate(warden);
        button.UIclic = AudioClip::Load("sounds/send");
        deck.spawnCsarray.push_back(button);
    }
    // One arrow serves all the buttons, and it exists only in battles with a warden panel.
    AddSendArrow(*battle.hud);
}

}  // namespace

GameObject& AddCard(GameObject& row, std::string name, Sprite picture) {
    GameObject& card = AddPanel(row, std::move(name), "battle/card", Place::Sized(kCardSize)).gameObject();
    AddIcon(card, "Picture", picture.Name(), PicturePlace());
    return card;
}

// The turning button always shows the panel that it leads to.
GameObject& AddCardPanel(const BattleScene& battle, const std::string& name, PanelType type) {
    // Indexed by the numeric value of the panel type, so the order here must follow that enum, and
    // a new type needs an entry.
    constexpr std::pair<const char*, Color> kEmblems[] = {
        {"icons/tree", Theme::kLeaf}, {"icons/warden", Theme::kTheirs}, {"icons/spell", Theme::kMine}};
    GameObject& row = AddRow(battle.cardBar->scrollView->gameObject(), name, Place::Fill(), kCardGap);
    auto& panels = battle.cardBar->listManager;
    panels.push_back({type, true, row.RectOrNull()});
    // Goes over all the panels again, because a new last one changes where the former last one
    // leads. With trees and wardens, index 1 leads to (1 + 1) % 2 = 0, the trees; once spells are
    // added it leads to 2, and the spells lead back to 0.
    for (std::size_t index = 0; index < panels.size(); ++index) {
        const auto& [icon, color] = kEmblems[static_cast<int>(panels[(index + 1) % panels.size()].panelType)];
        panels[index].buttonSprite = Sprite::Load(icon);
        panels[index].buttonColor = color;
    }
    // A lone panel would lead to itself, so the button stays off until there is a second.
    battle.cardBar->Get<Button>()->interactable = panels.size() > 1;
    return row;
}

void AddCardBar(BattleScene& battle) {
    GameObject& bar = AddPanel(*battle.hud, "CardBar", "battle/card_bar", Place::AlongBottom(kBarHeight)).gameObject();
    // The inset of 140 keeps the cards clear of the turning button, which takes up 72 + 62 = 134
    // from the right edge.
    auto& list = AddBox(bar, "Cards", Place::Fill({6, 24, 140, 4})).Add<ScrollView>();
    list.horizontal = true;
    list.vertical = false;

    Button& turn =
        AddIconButton(bar, "BarrackButton", "icons/warden", Place::Right({-72, -12}, {124, 128}), Tone::gold);
    WithoutItsClick(turn);
    battle.cardBar = turn.gameObject().Add<OpenTowerList>();
    battle.cardBar->UIclic = AudioClip::Load("sounds/click");
    battle.cardBar->scrollView = list;
    // Found by its object's name, so the icon's child must go on being called "Icon".
    battle.cardBar->picture = turn.gameObject().FindBelow("Icon")->Get<Image>();
    battle.cardBar->picture->material.outlineAlpha = 1;
    battle.cardBar->picture->material.outlineWidth = 0.08f;

    auto& deck = bar.Add<DeckManager>();
    AddTreeCards(battle, deck);
    // Comes after the trees, which makes them panel 0 and the wardens panel 1.
    if (battle.setup.wardenPanel) AddWardenButtons(battle, deck);
}
