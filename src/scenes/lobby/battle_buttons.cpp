/*
 * Builds the lobby's way into an online battle: the battle button, the choice of modes, the
 * searching sign and the dialog for a player without hearts. The battle button and every mode
 * button have a BattleConditions of their own, and all of them share the same sign, dialog and
 * minutes label. Those shared parts are therefore built before the conditions that receive them.
 * The network services go on a separate object, outside the screen.
 */
#include "scenes/lobby/battle_buttons.h"

#include "frontend/menus/menu_nav.h"
#include "multiplayer/matchmaking/battle_conditions.h"
#include "multiplayer/matchmaking/join_room.h"
#include "multiplayer/matchmaking/lobby.h"
#include "multiplayer/network_controller.h"
#include "platform/tween.h"
#include "scenes/battle/online/online_scenes.h"
#include "scenes/widgets/dialog.h"

namespace {

constexpr Vec2 kModeSize{560, 190};

struct Mode {
    const char* name;
    GroundType ground;
    const char* icon;
    Tone tone;
};
// The buttons appear in this order. The name also forms the text keys, so "Half" needs
// "modeHalf_id" and "modeHalfAbout_id", and its ground must have an online scene.
constexpr Mode kModes[] = {
    {"Half", GroundType::half, "icons/swords", Tone::blue},
    {"Full", GroundType::full, "icons/rival", Tone::green},
    {"FullDef", GroundType::fullDef, "icons/shield_broken", Tone::gold},
};

GameObject& AddSearching(GameObject& screen) {
    GameObject& searching =
        AddPanel(screen, "Searching", "ui/panel_wood", Place::Bottom({0, 520}, {520, 120})).gameObject();
    Image& leaf = AddIcon(searching, "Leaf", "icons/leaf", Place::Left({70, 0}, {76, 76}));
    Tween::Rotate(leaf.gameObject(), 360, 1.6f).WithEase(Ease::linear).WithLoops(Tween::kForever);
    AddLabel(searching, "SearchingText", Localised("searching_id"), Place::Fill({130, 10, 20, 10}));
    // Hidden from the start; the conditions hold it and show it during a search.
    searching.SetActive(false);
    return searching;
}

// Returns the dialog and also hands back, through `minutes`, the label for the time left. The
// caller's reference is empty until this has run.
GameObject& AddNoHeart(GameObject& screen, Ref<Label>& minutes) {
    const Dialog dialog = AddDialog(screen, "NeedAHeart", Localised("needHeart_id"), {620, 520});
    dialog.AddCloseButton();
    GameObject& column = AddColumn(dialog.body, "Column", Place::Fill(), 18);
    AddIcon(column, "Heart", "icons/heart", Place::Sized({140, 140}));
    AddLabel(column, "Explain", Localised("needHeartExplain_id"), Place::Sized({520, 90}), Theme::kInk);
    minutes = AddLabel(column, "Minutes", "", Place::Sized({300, 60}), Theme::kInk.Sized(40));
    dialog.root.SetActive(false);
    return dialog.root;
}

BattleConditions& AddModeButton(GameObject& column, const Mode& mode, GameObject& noHeart, Ref<Label> minutes,
                                GameObject& searching) {
    Button& button = AddBlankButton(column, "Mode" + std::string(mode.name), Place::Sized(kModeSize), mode.tone);
    GameObject& object = button.gameObject();
    AddIcon(object, "Icon", mode.icon, Place::Left({80, 4}, {110, 110}));
    AddLabel(object, "Title", Localised("mode" + std::string(mode.name) + "_id"), Place::Fill({150, 22, 24, 104}),
             Theme::kBody.Sized(36).Left());
    AddLabel(object, "About", Localised("mode" + std::string(mode.name) + "About_id"), Place::Fill({150, 92, 24, 22}),
             Theme::kBody.Sized(24).Left());
    auto& conditions = object.Add<BattleConditions>();
    // Exactly one of the three flags is true for each row of the table, and groundType repeats the
    // same choice. Keep them in agreement when a mode is added.
    conditions.halfMode = mode.ground == GroundType::half;
    conditions.fullMode = mode.ground == GroundType::full;
    conditions.fullDefMode = mode.ground == GroundType::fullDef;
    conditions.groundType = mode.ground;
    conditions.sceneToLoad = OnlineSceneName(mode.ground);
    conditions.searchingAnimation = searching;
    conditions.needATreePanel = noHeart;
    conditions.timeRemainingTMP = minutes;
    // The cover is the button's own picture, which can then be swapped for the plain wooden one of
    // a locked mode.
    conditions.coverBattle = button.gameObject().Get<Image>();
    conditions.battleBGSpriteLocked = conditions.fullModeLocked = Sprite::Load("ui/button_wood");
    // Added after the icon and the texts so that it covers them, with a lock and the reason
    // written on top.
    Image& lock = AddPanel(object, "Locked", Color{0.11f, 0.14f, 0.10f, 0.94f}, Place::Fill());
    // The cover takes no presses itself, so it leaves them to the button beneath.
    lock.raycastTarget = false;
    AddIcon(lock.gameObject(), "Lock", "icons/lock", Place::Left({80, 4}, {90, 90}));
    conditions.conditions_TMP = AddLabel(lock.gameObject(), "LockText", "", Place::Fill({150, 20, 24, 20}));
    conditions.conditionsBG = lock;
    // Switched off at first; the conditions hold the cover and decide whether the mode is locked.
    lock.gameObject().SetActive(false);
    button.onClick.Subscribe(&conditions, &BattleConditions::InitConnexion);
    return conditions;
}

}  // namespace

void AddBattleButtons(GameObject& screen) {
    // The services are set up before any button that relies on them.
    GameObject& service = GameObject::Create("NetworkController");
    service.Add<NetworkController>();
    service.Add<Lobby>();

    // Under the panels that it opens.
    Button& battle = AddButton(screen, "BattleButton", Localised("battle_id"), Place::Bottom({0, 330}, {420, 150}));
    GameObject& searching = AddSearching(screen);
    // Filled in by AddNoHeart, so the modes and the battle button must be given it after that
    // call, not before.
    Ref<Label> minutes;
    GameObject& noHeart = AddNoHeart(screen, minutes);

    const Dialog choice = AddDialog(screen, "ChooseMode", Localised("chooseMode_id"), {660, 860});
    choice.AddCloseButton();
    GameObject& column = AddColumn(choice.body, "Modes", Place::Fill(), 22);
    for (const Mode& mode : kModes) {
        BattleConditions& conditions = AddModeButton(column, mode, noHeart, minutes, searching);
        // The choice closes once a mode is on its way.
        conditions.Get<Button>()->onClick.Subscribe(&choice.root, [root = Ref<GameObject>(&choice.root)] {
            // The dialog is held through a reference that can be tested, in case it is gone when
            // the click arrives. This handler is added beside InitConnexion, which the same click
            // starts.
            if (root) root->SetActive(false);
        });
    }
    // Closed only after its contents are built, so the lobby opens without it.
    choice.root.SetActive(false);

    // These conditions have no mode, scene or lock, since they serve the step before a mode is
    // chosen. They need only the shared dialog, label and sign.
    auto& launch = battle.gameObject().Add<BattleConditions>();
    launch.needATreePanel = noHeart;
    launch.timeRemainingTMP = minutes;
    launch.searchingAnimation = searching;
    // The menu component holds the choice of modes as the panel to open. No click is tied to it
    // here: the button's handler is LaunchBattle.
    battle.gameObject().Add<MenuNav>().panelToOpen = {choice.root.RectOrNull()};
    battle.onClick.Subscribe(&launch, &BattleConditions::LaunchBattle);
    // JoinRoom sits on the screen and not on the button, and is given the button to work with.
    screen.Add<JoinRoom>().battlePvPButton = battle;
}
