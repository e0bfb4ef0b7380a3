/*
 * Builds the full-screen curtain with the rival's plaque above, the local player's below, and the
 * arrows, "Vs" and league badge between and above them. The pieces are handed to PanelInitializing
 * through its fields and then hidden, so that it can bring them in. The battle must be built
 * first, as the screen hangs from battle.ui.
 */
#include "scenes/battle/interface/intro_panel.h"

#include "scenes/widgets/basics.h"

namespace {

// Above the result screens, which use 10.
constexpr int kOverEverything = 20;
constexpr Vec2 kPlaque{600, 150};
constexpr Vec2 kIcon{120, 120};
constexpr float kPlaqueRise = 250;
constexpr Vec2 kArrow{300, 90};
constexpr float kArrowReach = 190;
constexpr Theme::Lettering kVs = Theme::kHeading.Sized(110).In(Theme::kGold);
constexpr Theme::Lettering kName = Theme::kHeading.Sized(48);

// A player's plaque: its portrait at the end nearer the screen's edge, then the name.
struct Plaque {
    Ref<RectTransform> box;
    Ref<Label> name;
    Ref<Image> icon;
};

// Mirrors the layout by the sign of side. With the portrait on the left, the disc is at -230 and
// spans -290 to -170, while the name is centred at 60 and spans -140 to 260; both stay within the
// plaque's 300 on either side.
Plaque AddPlaque(GameObject& panel, std::string name, float height, const std::string& portrait, Color rim,
                 bool portraitLeft) {
    Image& plaque = AddPanel(panel, std::move(name), "ui/panel_wood", Place::Centre({0, height}, kPlaque));
    const float side = portraitLeft ? -1 : 1;
    Image& disc = AddPanel(plaque.gameObject(), "Frame", "ui/badge", Place::Centre({side * 230, 0}, kIcon));
    disc.color = rim;
    GameObject& frame = disc.gameObject();
    Image& icon = AddIcon(frame, "Portrait", portrait, Place::Fill(8));
    Label& label = AddLabel(plaque.gameObject(), "Name", "", Place::Centre({-side * 60, 0}, {400, 90}), kName);
    return {plaque.gameObject().RectOrNull(), label, icon};
}

Image& AddArrow(GameObject& panel, std::string name, float side) {
    Image& arrow =
        AddIcon(panel, std::move(name), "battle/intro_arrow", Place::Centre({side * kArrowReach, 0}, kArrow));
    // One picture serves both arrows, turned half round for the left one.
    if (side < 0) arrow.gameObject().SetLocalRotation(180);
    return arrow;
}

}  // namespace

PanelInitializing& AddIntroPanel(BattleScene& battle) {
    GameObject& screen = MakeScreen("IntroScreen", kOverEverything);
    screen.SetParent(battle.ui);
    Image& background = AddPanel(screen, "PanelInitializing", Color::Bytes(33, 48, 31), Place::Fill());
    GameObject& panel = background.gameObject();
    auto& intro = panel.Add<PanelInitializing>();

    // The local side is always player 1 here, whatever its ownerId, so names and icons must be
    // given by side and not by owner number.
    const Plaque theirs = AddPlaque(panel, "Player2", kPlaqueRise, "icons/rival", Theme::kTheirs, true);
    const Plaque mine = AddPlaque(panel, "Player1", -kPlaqueRise, "icons/profile", Theme::kMine, false);
    intro.player1InfoContainer = mine.box;
    intro.player1name = mine.name;
    intro.player1icon = mine.icon;
    intro.player2InfoContainer = theirs.box;
    intro.player2name = theirs.name;
    intro.player2icon = theirs.icon;
    intro.arrowLeft = AddArrow(panel, "ArrowLeft", -1);
    intro.arrowRight = AddArrow(panel, "ArrowRight", 1);
    intro.vsTxt = AddLabel(panel, "Vs", "", Place::Centre({}, {240, 140}), kVs);
    intro.leagueType = AddIcon(panel, "League", "ranks/rank_1", Place::Centre({0, 2 * kPlaqueRise}, {150, 150}));
    AddLabel(panel, "PanelInitializingTxt", "", Place::Centre({0, -2 * kPlaqueRise}, {700, 80}));
    // Online, each player's name as it arrives.
    AddLabel(panel, "Player1Join", "", Place::Centre({-200, -2 * kPlaqueRise - 80}, {360, 50}), Theme::kBody.Sized(24));
    AddLabel(panel, "Player2Join", "", Place::Centre({200, -2 * kPlaqueRise - 80}, {360, 50}), Theme::kBody.Sized(24));

    // The background and the text lines are not in this list and remain active; the lines have no
    // text yet.
    for (GameObject* part :
         {&mine.box->gameObject(), &theirs.box->gameObject(), &intro.arrowLeft->gameObject(),
          &intro.arrowRight->gameObject(), &intro.vsTxt->gameObject(), &intro.leagueType->gameObject()})
        part->SetActive(false);
    return intro;
}
