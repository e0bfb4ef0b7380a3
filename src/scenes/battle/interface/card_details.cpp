/*
 * Builds the two panels that describe a held card, with labels left empty for the cards to fill.
 * The tree panel is a single one at a fixed place on the hud. A warden's panel hangs from its own
 * card, so OnScreen shifts it sideways when the card is near the screen's edge.
 */
#include "scenes/battle/interface/card_details.h"

#include "scenes/widgets/basics.h"

namespace {

constexpr Theme::Lettering kFact = Theme::kInk.Sized(26).Left();
constexpr Theme::Lettering kName = Theme::kInk.Sized(38);
constexpr Theme::Lettering kHint = Theme::kInk.Sized(26).In(Color::Hex(0x2c7a2a));

// Keeps a panel that hangs from a card within the screen.
class OnScreen : public Component {
    void OnEnable() override {
        // The search starts at the card, because the panel has a Canvas of its own and the
        // screen's is the one wanted.
        const GameObject& canvas = gameObject().Parent()->GetInParent<Canvas>()->gameObject();
        const float cardX = (canvas.ToWorld().Inverse() * gameObject().Parent()->Position()).x;
        // How far the panel's centre may be from the screen's middle. On a canvas 1000 wide, a
        // panel of 460 has 270; a card at 350 then gets 270 - 350 = -80, which puts the panel's
        // centre at 270. The panel must not be wider than the canvas, since std::clamp needs its
        // lower bound not to exceed the upper.
        const float room = (Canvas::kWidth - Get<RectTransform>()->Size().x) / 2;
        gameObject().SetLocalPosition({std::clamp(cardX, -room, room) - cardX, gameObject().LocalPosition().y});
    }
};

}  // namespace

GameObject& AddTreeDetails(GameObject& hud) {
    GameObject& panel =
        AddPanel(hud, "TreeDetails", "ui/panel_parchment", Place::Bottom({0, 390}, {760, 380})).gameObject();
    AddIcon(panel, "Image", "cards/arrowTree", Place::TopLeft({126, -126}, {150, 150}));
    AddIcon(panel, "Coin", "icons/sparthen", Place::TopLeft({96, -234}, {48, 48}));
    AddLabel(panel, "SparthenCost", "", Place::TopLeft({152, -234}, {64, 48}), kName);
    AddLabel(panel, "TowerName", "", Place::Top({80, -72}, {480, 50}), kName.Left());
    AddLabel(panel, "pollution", "", Place::Top({80, -262}, {480, 34}), kFact);
    // Has the same place as "Wall" below, so only one of the two can be shown at a time.
    GameObject& weapon = AddColumn(panel, "Weapon", Place::Top({80, -174}, {480, 140}), 2);
    AddLabel(weapon, "Dmg", "", Place::Sized({480, 34}), kFact);
    AddLabel(weapon, "Aim", "", Place::Sized({480, 34}), kFact);
    AddLabel(weapon, "attackType", "", Place::Sized({480, 66}), kFact);
    AddLabel(panel, "Wall", Localised("wellRole_id"), Place::Top({80, -174}, {480, 130}), kFact);
    AddLabel(panel, "Hint", Localised("dragToPlant_id"), Place::Bottom({0, 62}, {620, 38}), kHint);
    panel.SetActive(false);
    return panel;
}

GameObject& AddWardenDetails(GameObject& card) {
    GameObject& panel =
        AddPanel(card, "WardenDetails", "ui/panel_parchment", Place::Top({0, 310}, {460, 380})).gameObject();
    panel.Add<Canvas>(Canvas::Space::world).sortingOrder = 1;  // so that it does not sink with its card
    panel.Add<OnScreen>();
    // The labels take 54 + 4 * 34 + 66 and five gaps of 4, 276 in all, of the 380 - 2 * 44 = 292
    // available. Another fact would not fit without a taller panel.
    GameObject& column = AddColumn(panel, "Facts", Place::Fill(44), 4);
    AddLabel(column, "CreepName", "", Place::Sized({350, 54}), kName);
    for (const char* fact : {"Life", "Type", "weakness", "income"})
        AddLabel(column, fact, "", Place::Sized({350, 34}), kFact);
    AddLabel(column, "Hint", Localised("dragToSend_id"), Place::Sized({350, 66}), kHint);
    panel.SetActive(false);
    return panel;
}
