/*
 * Builds the screen that presents a new card: rays, the card, a burst of sparks and a title
 * ribbon, all set around the centre. The pieces are handed to one `NewCard` component on the
 * panel, which has to exist before they can be assigned.
 */
#include "frontend/menus/menu_nav.h"
#include "progression/growth/new_card.h"
#include "scenes/lobby/nest_panels.h"
#include "scenes/widgets/sound.h"

namespace {

constexpr int kOverTheLobby = 20;

void AddBurst(GameObject& panel, NewCard& reveal) {
    // Sparks live 1.2 seconds at most, and shrink to nothing while their colour fades to clear, so
    // none vanishes abruptly.
    auto& burst = panel.AddChild("Burst").Add<ParticleSystem>(
        ParticleSettings{.sprite = Sprite::Load("fx/spark"),
                         .additive = true,
                         .burst = 36,
                         .duration = 0.3f,
                         .lifetime = {0.6f, 1.2f},
                         .speed = {220, 520},
                         .spin = {-180, 180},
                         .size = {20, 46},
                         .sizeOverLife = {1, 0.7f, 0},
                         .colorOverLife = {kWhite, Theme::kGold, Theme::kLeaf.WithAlpha(0)}});
    reveal.particleSystemm = burst;
}

}  // namespace

void AddReveal() {
    GameObject& screen = MakeScreen("RevealScreen", kOverTheLobby);
    // Clear but as large as the screen, so that the button on it takes a tap anywhere.
    GameObject& panel = AddPanel(screen, "NewCard", Color{0, 0, 0, 0}, Place::Fill()).gameObject();
    panel.Add<Button>().sinks = false;
    AddAudioSource(panel);
    auto& navigation = panel.Add<MenuNav>();
    // The same panel is in both lists, so one component both opens and closes it.
    navigation.panelToOpen = navigation.panelToClose = {panel.RectOrNull()};
    auto& reveal = panel.Add<NewCard>();
    reveal.hightlight = AddIcon(panel, "Highlight", "fx/rays", Place::Centre({}, {620, 620}));
    reveal.card = AddIcon(panel, "Card", "cards/arrowTree", Place::Centre({}, {320, 320}));
    AddBurst(panel, reveal);
    Image& title = AddPanel(panel, "Title", "ui/ribbon", Place::Centre({}, {560, 136}));
    AddLabel(title.gameObject(), "TitleText", Localised("newCard_id"), Place::Fill({76, 22, 76, 40}), Theme::kHeading);
    reveal.cardTitle = title;
    // They come with the highlight, at the end.
    GameObject& highlight = reveal.hightlight->gameObject();
    // The card's lower edge is at -160 and the rays' at -310: the name, centred at -230, lies
    // between them, and the line about tapping at -330 falls across the rays' edge.
    reveal.cardNametmp = AddLabel(highlight, "NewCardName", "", Place::Centre({0, -230}, {640, 80}),
                                  Theme::kHeading.Sized(52).In(Theme::kGold));
    AddLabel(highlight, "TapToContinue", Localised("tapToContinue_id"), Place::Centre({0, -330}, {640, 60}),
             Theme::kBody.Sized(30));
    reveal.showClip = AudioClip::Load("sounds/star");
    reveal.giveClip = AudioClip::Load("sounds/blessing");
}
