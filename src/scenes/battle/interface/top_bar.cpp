/*
 * Builds the strip along the top of the hud, and the message line, alerts and hurt flash that
 * stand apart from it. The parts meet through BattleScene: AddMessages sets battle.message, which
 * the wallet and the watch button then take, and AddTopBar leaves the wallet in battle.wallet.
 * AddMessages must therefore run before AddTopBar. The tree panels must also stand by then,
 * because the watch button looks up two of their objects by name.
 */
#include "scenes/battle/interface/top_bar.h"

#include "battle/building/tree_placer.h"
#include "battle/panels/ui_close.h"
#include "battle/panels/ui_trash.h"
#include "battle/time_elapsed.h"
#include "battle/wardens/creep_counter.h"
#include "battle/watch_ennemy_base.h"
#include "frontend/text/system_info_txt.h"
#include "scenes/widgets/controls.h"

namespace {

constexpr Vec2 kButtonSize{92, 92};

Sparthen& AddWallet(GameObject& bar, const BattleScene& battle) {
    GameObject& plaque = AddPanel(bar, "Wallet", "battle/plaque", Place::TopLeft({150, -70}, {272, 112})).gameObject();
    auto& wallet = plaque.Add<Sparthen>();
    wallet.startSparthen = battle.setup.startSparthen;
    wallet.cooldown = battle.setup.incomeSeconds;
    wallet.txtMPUGUI = battle.message;
    wallet.needMoreSparthenSound = AudioClip::Load("sounds/no_sparthen");
    AddIcon(plaque, "Icon", "icons/sparthen", Place::Left({48, 3}, {72, 72}));
    wallet.numbTxtSparthen =
        AddLabel(plaque, "Sparthen", "", Place::Fill({88, 12, 44, 48}), Theme::kHeading.Sized(46).Left());
    wallet.nextIncomeTMP = AddLabel(plaque, "NextIncome", "", Place::Fill({88, 64, 14, 20}),
                                    Theme::kBody.Sized(21).In(Theme::kGold).Left());
    wallet.numbTxtSparthen->style.wrap = wallet.nextIncomeTMP->style.wrap = false;
    Image& seal = AddIcon(plaque, "Seal", "ui/badge", Place::TopRight({-20, -20}, {58, 58}));
    seal.color = Color::Hex(0x3fa845);
    // Starts on the full cooldown, so the seal has a number to show before the first count.
    wallet.chronoTxtUGUI =
        AddLabel(seal.gameObject(), "IncomeIn", Text(wallet.cooldown), Place::Fill(6), Theme::kBody.Sized(28));
    return wallet;
}

void AddStageBanner(GameObject& hud, TimeElapsed& clock) {
    Image& cloth = AddPanel(hud, "StageBanner", "battle/stage_banner", Place::Centre({0, 330}, {740, 156}));
    // The cloth lies across the field, so it must let presses through to what is under it.
    cloth.raycastTarget = false;
    clock.gameStage = cloth.gameObject();
    // No width at first: the banner is active but cannot be seen until its scale is raised.
    clock.gameStage->SetLocalScale({0, 1});
    clock.powerIconImg = AddIcon(*clock.gameStage, "Icon", "icons/super_life", Place::Left({170, 2}, {104, 104}));
    clock.powerTxt =
        AddLabel(*clock.gameStage, "Stage", "", Place::Fill({226, 36, 120, 41}), Theme::kHeading.Sized(48));
    clock.powerIconStage = {Sprite::Load("icons/super_life"), Sprite::Load("icons/super_speed")};
    clock.stageSound = AudioClip::Load("sounds/stage");
}

// The plaque belongs to the bar, while the banner hangs from the hud so that it can be placed from
// the middle of the screen. One TimeElapsed drives both.
void AddClock(GameObject& bar, GameObject& hud) {
    GameObject& plaque = AddPanel(bar, "Clock", "battle/plaque", Place::Top({16, -62}, {216, 96})).gameObject();
    auto& clock = plaque.Add<TimeElapsed>();
    clock.timeTxt = AddLabel(plaque, "Countdown", "", Place::Fill({12, 12, 12, 46}), Theme::kBody.Sized(30));
    GameObject& track = AddPanel(plaque, "Track", "ui/bar_track", Place::Bottom({0, 33}, {176, 26})).gameObject();
    clock.powerImgFill = AddPanel(track, "Fill", kWhite, Place::Fill(5));
    // The array's size decides how many pictures are loaded, numbered from 0: the first slot takes
    // battle/clock_fill_0. A longer array needs further pictures with the next numbers.
    for (std::size_t minute = 0; minute < clock.spriteStage.size(); ++minute) {
        clock.spriteStage[minute] = Sprite::Load(Text("battle/clock_fill_", minute));
    }
    AddStageBanner(hud, clock);
}

void AddWatchButton(GameObject& bar, const BattleScene& battle) {
    // On a half ground the button is still made, with its name and component, but at a height of
    // 999, out of sight. Its second camera is then the player's own, so the field is filled either
    // way.
    const bool needed = battle.setup.groundType != GroundType::half;
    Image& face = AddPanel(bar, WatchEnnemyBase::kObjectName, "ui/button_white",
                           Place::TopRight({-60, needed ? -62.f : 999}, kButtonSize));
    face.color = Color::Bytes(0, 202, 255);
    Button& pressed = MakeButton(face.gameObject());
    // The component is given a click sound of its own, so the button's is taken off to avoid
    // hearing two.
    WithoutItsClick(pressed);
    GameObject& button = pressed.gameObject();
    AddIcon(button, "Icon", "icons/eye", Place::Centre({0, 5}, {66, 66}));

    auto& watch = button.Add<WatchEnnemyBase>();
    watch.UIclic = AudioClip::Load("sounds/click");
    watch.cameraPlayer = Camera::Main();
    watch.cameraEnnemy = needed ? battle.theirs.root->AddChild("View", {0, 0.2f}) : watch.cameraPlayer->gameObject();
    watch.mainTxt = battle.message;
    // Both objects come from AddTreePanels and are used without a test, so that call has to come
    // first, and renaming either object there means renaming it here.
    watch.uiClose = battle.ui->FindBelow("CloseTreePanel")->Get<UIclose>();
    watch.uItrash = battle.ui->FindBelow("Trash")->Get<UItrash>();
}

void AddLeftHandToggle(GameObject& bar, const BattleScene& battle) {
    // On a half ground the toggle takes the place that the watch button leaves free. Otherwise it
    // moves 100 to the left, which for buttons 92 wide leaves a gap of 8.
    const float x = battle.setup.groundType == GroundType::half ? -60 : -160;
    Button& button = AddIconButton(bar, "LeftHand", "icons/hand", Place::TopRight({x, -62}, kButtonSize));
    auto& toggle = button.gameObject().Add<SetLeftHand>();
    toggle.treePlacer = battle.mine.root->GetInChildren<TreePlacer>();
    // The captures refer to the scene's objects, not to this function's locals, so they still hold
    // after it returns. Each press mirrors the icon: a scale of 1 across becomes -1, and the next
    // press brings it back to 1.
    button.onClick.Subscribe(&toggle, [&toggle, &icon = *button.gameObject().FindBelow("Icon")] {
        toggle.SetToLeftPlacer();
        icon.SetLocalScale(icon.LocalScale() * Vec2{-1, 1});
    });
}

void AddWardenCounter(GameObject& bar, bool shown) {
    GameObject& well =
        AddPanel(bar, "WardenCounter", "ui/panel_inset", Place::TopLeft({84, -160}, {128, 52})).gameObject();
    AddIcon(well, "Icon", "icons/warden", Place::Left({28, 0}, {48, 48}));
    // The counter sits on the bar and not in the well, so hiding the well does not switch the
    // counter off with it.
    bar.Add<CreepCounter>().currentWardenCountTxt =
        AddLabel(well, "WardensOut", "0", Place::Fill({54, 4, 10, 4}), Theme::kBody.Sized(28));
    well.SetActive(shown);
}

}  // namespace

void AddMessages(BattleScene& battle) {
    Image& hurt = AddPanel(*battle.hud, "Hurt", "battle/hurt", Place::Fill());
    // The flash fills the screen, so while it shows it must not take the presses meant for the
    // field.
    hurt.raycastTarget = false;
    hurt.gameObject().SetActive(false);
    battle.mine.base->hurt = hurt;

    battle.message = AddLabel(*battle.hud, "TextUI", "", Place::Top({0, -232}, {740, 60}), Theme::kHeading);
    // The box has no size and serves as the point where alerts appear. The template's function
    // gives each new alert its size and an empty label.
    AddBox(*battle.hud, "Alerts", Place::Centre({0, -290}, {})).Add<SystemInfoTxt>().textToDisplayPrefab = {
        "Alert", [](GameObject& alert) {
            Place::Sized({640, 60}).ApplyTo(alert);
            MakeLabel(alert, "", Theme::kBody.Sized(36).In(Theme::kTheirs));
        }};
}

void AddTopBar(BattleScene& battle) {
    GameObject& bar = AddBox(*battle.hud, "TopBar", Place::AlongTop(140));
    battle.wallet = AddWallet(bar, battle);
    AddClock(bar, *battle.hud);
    AddWatchButton(bar, battle);
    AddLeftHandToggle(bar, battle);
    AddWardenCounter(bar, battle.setup.wardenPanel);
}
