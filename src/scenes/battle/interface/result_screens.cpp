/*
 * Builds the two endings of a battle as screens over the hud, both below battle.ui. The victory
 * screen gives its pieces to a Victory component, which receives the variants for story and online
 * battles alike. The defeat screen keeps its Defeat component on an active root and hides the
 * contents, whose entrance then plays when they are shown. AddResultScreens finally gives the
 * local base its link to the victory screen.
 */
#include "scenes/battle/interface/result_screens.h"

#include "battle/base/zivozud_life.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/flow/scene_index.h"
#include "platform/tween.h"
#include "progression/results/defeat.h"
#include "progression/results/victory.h"
#include "progression/story/story_choice.h"
#include "scenes/widgets/controls.h"
#include "scenes/widgets/sparks.h"

namespace {

// Above the hud and below the intro curtain, which uses 20.
constexpr int kOverTheHud = 10;
constexpr Vec2 kCrestAt{0, 370};
// The crest's ribbon carries the screen's title.
constexpr Vec2 kRibbonAt = kCrestAt + Vec2{0, -108};
constexpr Vec2 kRibbonText{400, 72};
constexpr Theme::Lettering kRibbonLettering = Theme::kHeading.Sized(60);
constexpr float kTitleAfterCrest = 0.4f;
constexpr Vec2 kWideButton{400, 120};
constexpr float kStarSlot = 150;
constexpr Color kNight = Color::Hex(0x0a140c).WithAlpha(0.86f);
constexpr Color kDusk = Color::Hex(0x121820).WithAlpha(0.84f);
constexpr Color kEmber = Color::Hex(0xffb49c);

// Makes its object spring from nothing each time it appears, once the crest has come in.
class PopIn : public Component {
public:
    float delay = kTitleAfterCrest;

private:
    void OnEnable() override {
        // Shrunk at once and not when the tween begins, or the object would be seen at its old
        // size during the delay.
        gameObject().SetLocalScale({0, 0});
        Tween::Scale(gameObject(), 1, 0.3f).WithEase(Ease::outBack).WithDelay(delay);
    }
};

Label& AddTitle(GameObject& screen, std::string name, const Words& words, Color color) {
    Label& title =
        AddLabel(screen, std::move(name), words, Place::Centre(kRibbonAt, kRibbonText), kRibbonLettering.In(color));
    title.gameObject().Add<PopIn>();
    return title;
}

// Each time its object appears: the figure's entrance, then its idle motion, and a sound.
class Entrance : public Component {
public:
    Ref<Skeleton> figure;
    AudioClip sound;

private:
    void OnEnable() override {
        // Played once; the idle loop is queued behind it on the same track, so it takes over when
        // the entrance ends.
        figure->Play(0, "animation", false);
        figure->Queue(0, "Idle", true);
        AudioManager::audioManager->PlayThisAudioClip(sound, 1);
    }
};

Skeleton& AddCrest(GameObject& screen, const std::string& rig) {
    return screen.AddChild("Crest", kCrestAt).Add<Skeleton>(Rig::Load(rig));
}

// The wooden board and its three slots, the middle one raised, each over what wins it: the victory, a base that no
// warden reached, and a battle of under five minutes.
void AddStarBoard(GameObject& screen, Victory& victory) {
    GameObject& board =
        AddPanel(screen, "StarBoard", "ui/panel_wood", Place::Centre({0, -60}, {600, 230})).gameObject();
    victory.plancheWin = board;
    // This array and the two after it run in parallel: slot k, the text for what earns it and the
    // Victory field that holds its image. Reordering one alone would put a star over the wrong
    // text.
    const std::array<Vec2, 3> slots{Vec2{-175, -8}, Vec2{0, 18}, Vec2{175, -8}};
    const std::array<const char*, 3> earnedBy{"starWon_id", "starUnhurt_id", "starQuick_id"};
    std::array<Ref<Image>*, 3> fields{&victory.star1, &victory.star2, &victory.star3};
    for (std::size_t k = 0; k < slots.size(); ++k) {
        // The middle slot is 150 * 1.15 = 172.5 wide, the outer ones 150.
        const float size = k == 1 ? kStarSlot * 1.15f : kStarSlot;
        Image& slot = AddIcon(board, Text("Star", k + 1), "icons/star_empty", Place::Centre(slots[k], {size, size}));
        AddSparkBurst(slot.gameObject());
        *fields[k] = slot;
        // Centred at -146, below the board's lower edge at -115. The width of 170 keeps neighbours
        // apart, since the slots are 175 from each other.
        AddLabel(board, Text("EarnedBy", k + 1), Localised(earnedBy[k]), Place::Centre({slots[k].x, -146}, {170, 40}),
                 Theme::kBody.Sized(22));
    }
}

// What an online battle was, where a story level says it is complete: the wardens sent, those received, and how long
// it lasted.
void AddBattleFigures(GameObject& screen, Victory& victory) {
    GameObject& figures = screen.AddChild("BattleFigures", {0, 130});
    victory.battleFigures = figures;
    // The second strings are the names of the label objects, not texts to show.
    const std::array<std::pair<const char*, const char*>, 3> shown{{{"icons/warden", "Warden sent.txt"},
                                                                    {"icons/rival", "Warden receive.txt"},
                                                                    {"icons/clock", "gameDuration.txt"}}};
    for (std::size_t k = 0; k < shown.size(); ++k) {
        // Gives -230, 0 and 230. The cast comes before the subtraction, because k is unsigned and
        // 0 - 1 would wrap round to a huge number.
        const float x = (static_cast<float>(k) - 1) * 230;
        AddIcon(figures, Text("FigureIcon", k + 1), shown[k].first, Place::Centre({x - 60, 0}, {56, 56}));
        AddLabel(figures, shown[k].second, "", Place::Centre({x + 40, 0}, {130, 60}), Theme::kHeading.Sized(40));
    }
    // Shares its height with "LevelComplete", so the two are alternatives and this one starts
    // hidden.
    figures.SetActive(false);
}

void AddVictoryScreen(GameObject& parent) {
    GameObject& screen = MakeScreen("VictoryScreen", kOverTheHud);
    screen.SetParent(&parent);
    auto& victory = screen.Add<Victory>();
    victory.bGImg = AddPanel(screen, "Background", kNight, Place::Fill());
    victory.victoryAnim = AddCrest(screen, "victory");
    victory.victoryTxt = AddTitle(screen, "VictoryTitle", Localised("victoryTitle_id"), Theme::kGold);
    // Lies on the same ribbon as the victory title and starts empty, so that the two do not print
    // over each other.
    victory.stepNameTxt = AddTitle(screen, "StepTitle", "", Theme::kGold);
    victory.tutorialCompleteTxt = AddLabel(screen, "LevelComplete", Localised("levelComplete_id"),
                                           Place::Centre({0, 130}, {700, 70}), Theme::kHeading.Sized(46));
    // Follows the title by 0.2, at 0.4 + 0.2 = 0.6.
    victory.tutorialCompleteTxt->gameObject().Add<PopIn>().delay = kTitleAfterCrest + 0.2f;
    AddStarBoard(screen, victory);
    AddBattleFigures(screen, victory);
    victory.star = Sprite::Load("icons/star");
    victory.starBlack = Sprite::Load("icons/star_empty");

    Button& next = AddButton(screen, "Continue", Localised("continue_id"), Place::Centre({0, -330}, kWideButton));
    next.onClick.Subscribe(&victory, &Victory::Continue);
    victory.continueButton = next;

    // Fills the whole screen, the Continue button included, so it starts inactive as well as
    // transparent.
    victory.panelEnd = AddPanel(screen, "Fade", kBlack.WithAlpha(0), Place::Fill());
    victory.panelEnd->gameObject().SetActive(false);
    victory.victoryClip = AudioClip::Load("sounds/victory");
    victory.starSound = AudioClip::Load("sounds/star");
    victory.winAudioClip = AudioClip::Load("sounds/blessing");
}

void AddFallingLeaves(GameObject& screen) {
    screen.AddChild("Leaves", {0, 760})
        .Add<ParticleSystem>(
            ParticleSettings{.sprite = Sprite::Load("fx/leaf"),
                             .rate = 5,
                             .loop = true,
                             .area = {820, 0},
                             .lifetime = {7, 10},
                             .direction = {255, 285},
                             .speed = {90, 150},
                             .rotation = {0, 360},
                             .spin = {-80, 80},
                             .size = {26, 42},
                             .colorOverLife = {Color::Hex(0xc8a060).WithAlpha(0), Color::Hex(0xc8a060),
                                               Color::Hex(0x9a7040), Color::Hex(0x9a7040).WithAlpha(0)}})
        .Play();
}

void AddDefeatScreen(GameObject& parent) {
    GameObject& screen = MakeScreen("DefeatScreen", kOverTheHud);
    screen.SetParent(&parent);
    auto& defeat = screen.Add<Defeat>();
    // The contents hang from this panel and not from the screen itself, so hiding them leaves the
    // Defeat component on the screen active.
    GameObject& shown = AddPanel(screen, "Background", kDusk, Place::Fill()).gameObject();
    AddFallingLeaves(shown);
    auto& entrance = shown.Add<Entrance>();
    entrance.figure = AddCrest(shown, "defeat");
    entrance.sound = AudioClip::Load("sounds/defeat");
    AddTitle(shown, "DefeatTitle", Localised("defeatTitle_id"), kEmber);
    AddLabel(shown, "Consolation", Localised("defeatLine_id"), Place::Centre({0, 100}, {720, 130}),
             Theme::kBody.Sized(36));

    Button& retry = AddButton(shown, "Retry", Localised("retry_id"), Place::Centre({0, -140}, kWideButton));
    // Loads the running scene again and leaves StoryChoice as it is, unlike the lobby button
    // below, which clears it first.
    retry.onClick.Subscribe(&defeat, [] { Scenes::Load(Scenes::Active().name); });
    Button& lobby =
        AddButton(shown, "BackToLobby", Localised("backToLobby_id"), Place::Centre({0, -290}, kWideButton), Tone::blue);
    // A level picked on the map is left with it.
    lobby.onClick.Subscribe(&defeat, [] {
        StoryChoice::Current() = {};
        Scenes::Load(kLobbyScene);
    });
    defeat.objectToShow = {shown};
    shown.SetActive(false);  // so that its entrance waits for the defeat
}

}  // namespace

void AddResultScreens(BattleScene& battle) {
    AddVictoryScreen(*battle.ui);
    // Looked up by name below battle.ui, so it must follow AddVictoryScreen, and the screen must
    // keep this name.
    battle.mine.base->WIN = battle.ui->FindBelow("VictoryScreen");
    AddDefeatScreen(*battle.ui);
}
