/*
 * Builds the tutorial invitation and the step-by-step guide that leads to the first tree's growth.
 * The guide makes no buttons of its own: it finds those that other builders made by their object
 * names, hangs hands and bubbles beside them, and adds a NavCheck to each button it watches. These
 * hints start inactive, and CheckFirstSeed receives them together with the list of buttons to
 * lock. The bottom bar and the nest therefore have to exist before AddFirstSeedGuide runs.
 */
#include "scenes/lobby/lobby_guides.h"

#include "frontend/text/text_localiser_ui.h"
#include "frontend/tutorial/check_first_seed.h"
#include "frontend/tutorial/lobby_tutorial.h"
#include "frontend/tutorial/tutorial_manager.h"
#include "platform/tween.h"
#include "scenes/balance/growth_table.h"
#include "scenes/widgets/dialog.h"

namespace {

constexpr Vec2 kHandSize{96, 96};
constexpr float kHandBob = 16;
constexpr float kHandBobSeconds = 0.45f;
constexpr Vec2 kBubbleSize{620, 120};
// The buttons that wait for the first seed; the nest and what the nest holds stay open.
constexpr const char* kLocked[] = {"BattleButton", "OpenStory", "OpenQuests", "OpenShop", "OpenOptions", "MotherTree"};

// A hand that taps at the centre of `target`, from below and to the right.
GameObject& AddHand(GameObject& target) {
    Image& hand = AddIcon(target, "GuideHand", "icons/hand", Place::Centre({34, -44}, kHandSize));
    hand.gameObject().SetLocalRotation(20);
    // The end height is taken from where the hand was placed, so a change to its Place moves the
    // whole tap along with it.
    Tween::MoveLocal(hand.gameObject(), Axis::y, hand.gameObject().LocalPosition().y + kHandBob, kHandBobSeconds)
        .WithEase(Ease::inOut)
        .WithLoops(Tween::kForever, Looping::backAndForth);
    hand.gameObject().SetActive(false);
    return hand.gameObject();
}

// A parchment bubble that the pointer goes through.
GameObject& AddBubble(GameObject& parent, const std::string& key, const Place& place) {
    Image& bubble = AddPanel(parent, "GuideBubble", "ui/panel_parchment", place);
    bubble.raycastTarget = false;
    AddIcon(bubble.gameObject(), "Leaf", "icons/leaf", Place::Left({56, 0}, {64, 64}));
    Label& words = AddLabel(bubble.gameObject(), "GuideText", Localised(key), Place::Fill({110, 14, 24, 14}),
                            Theme::kInk.Sized(30).Left());
    words.raycastTarget = false;
    bubble.gameObject().SetActive(false);
    return bubble.gameObject();
}

// Throws if the object is missing, so that a renamed button stops the building of the scene
// instead of leaving the guide stuck on a step.
GameObject& Named(GameObject& under, const std::string& name) {
    GameObject* found = under.FindBelow(name);
    if (!found) throw std::logic_error("the first-seed guide has no " + name);
    return *found;
}

// Adds a listener beside those the button already has, so a watched press still does its usual
// work.
NavCheck& Watch(GameObject& control) {
    auto& check = control.Add<NavCheck>();
    control.Get<Button>()->onClick.Subscribe(&check, &NavCheck::NavChecked);
    return check;
}

}  // namespace

void AddLobbyTutorial(GameObject& screen) {
    const Dialog dialog = AddDialog(screen, "TutorialPanel", Localised("tutorialPanel_id"), {640, 620});
    dialog.AddCloseButton();
    GameObject& column = AddColumn(dialog.body, "Column", Place::Fill({20, 10, 20, 10}), 14);
    AddLabel(column, "Invite", Localised("tutorialInvite_id"), Place::Sized({560, 120}), Theme::kInk);
    Label& title = AddLabel(column, "TutorialTitle", "", Place::Sized({560, 56}), Theme::kInk.Sized(38));
    Image& fill = AddBar(column, Place::Sized({480, 36}), Theme::kLeaf);
    Label& progress = AddLabel(column, "TutorialProgress", "", Place::Sized({200, 44}), Theme::kInk);
    Button& play = AddButton(column, "PlayTutorial", Localised("play_id"), Place::Sized({320, 120}));
    auto& open = play.gameObject().Add<OpenScene>();
    open.usedAsButton = open.useAsSimple = true;

    // The root is not set inactive here: LobbyTutorial sits below it and would become inactive
    // with it.
    auto& invitation = dialog.root.AddChild("LobbyTutorial").Add<LobbyTutorial>();
    invitation.tutorialPanel = dialog.root;
    invitation.fillerimg = fill;
    invitation.progressTxt = progress;
    invitation.titleTutorial = title;
    invitation.openSceneButton = open;
    // Both lists grow together, so level 1 has its scene and its title at index 0.
    for (int level = 1; level <= TutorialManager::kLevels; ++level) {
        invitation.tutorialScenes.push_back("Story");
        invitation.titleKey_ids.push_back(Text(TextLocaliserUI::TranslateDynamically("stepTitle_id"), ' ', level));
    }
}

// Open the nest, pick the saber tree, grow it.
void AddFirstSeedGuide(GameObject& screen, GameObject& bar, GameObject& nest) {
    auto& guide = screen.AddChild("CheckFirstSeed").Add<CheckFirstSeed>();
    GameObject& openNest = Named(bar, "OpenNest");
    guide.handCursorStart = AddHand(openNest);
    guide.textDisplayerStart = AddBubble(screen, "guideOpenNest_id", Place::Bottom({0, 330}, kBubbleSize));

    GameObject& saber = Named(nest, "saberTree");
    GameObject& panel = Named(nest, "TreePanel");
    GameObject& grow = Named(panel, "ButtonUpgrade");
    // Each entry pairs a press with the hint for the step after it: pressing OpenNest points at
    // the saber tree, pressing that points at ButtonUpgrade, and pressing that leaves only a
    // bubble, with no hand.
    guide.navigationsCheck = {
        {.navCheck = Watch(openNest),
         .textDisplayer = AddBubble(nest, "guidePickSaber_id", Place::Centre({0, -150}, kBubbleSize)),
         .handCursor = AddHand(saber)},
        {.navCheck = Watch(saber),
         .textDisplayer = AddBubble(panel, "guideGrowSaber_id", Place::Centre({0, -175}, kBubbleSize)),
         .handCursor = AddHand(grow)},
        {.navCheck = Watch(grow),
         .textDisplayer = AddBubble(panel, "guideSaberGrows_id", Place::Centre({0, -175}, kBubbleSize))},
    };
    for (const char* name : kLocked) {
        // A name that is not found is skipped, unlike in Named, so a button built after this call
        // would stay out of the list.
        if (GameObject* control = screen.FindBelow(name)) guide.buttonToInteract.push_back(control->Get<Button>());
    }
    // The growth table needs at least one row for the saber tree, since the cost comes from its
    // first.
    guide.firstGrowthSouls = GrowthTable::Get().trees.at(DTtype::saberTree).front().soulsCost;
}
