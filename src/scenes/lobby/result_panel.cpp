/*
 * Builds the widgets that show the last battle's outcome and hands them to one AwardGame through
 * its public fields; the result's texts start empty here. The star track is made first because the
 * dialog needs it: LiftWhileOpen, on the dialog's root, moves the track beside the dialog at
 * opening and back at closing. The advertisement offer inside the dialog has a chest of its own,
 * and the offer's button and the chest's continue button both call that chest.
 */
#include "scenes/lobby/result_panel.h"

#include "profile/player_data.h"
#include "progression/results/award_game.h"
#include "scenes/rewards/advertisements.h"
#include "scenes/rewards/chest_panel.h"
#include "scenes/widgets/dialog.h"
#include "scenes/widgets/sparks.h"

namespace {

// Five slots of 66 take 330 of the track's width of 400. The flying star is given the same size as
// the slots.
constexpr float kSlot = 66;
constexpr Vec2 kEmblemSize{170, 170};
constexpr auto kBattleRewardAd = "MoreBattleRewardAd";

// Takes the track over the panel's shade while the panel is open, where it stands, so that the stars are seen landing,
// and puts it back among the lobby's own widgets when the panel closes.
class LiftWhileOpen : public Component {
public:
    Ref<GameObject> lifted;

private:
    // The parent and index are read before the move, because a new parent changes both. The track
    // becomes a sibling of the dialog rather than its child, so switching the dialog off doesn't
    // hide the track with it.
    void OnEnable() override {
        home_ = lifted->Parent();
        index_ = lifted->SiblingIndex();
        lifted->SetParent(gameObject().Parent(), Keep::worldPlace);
    }
    void OnDisable() override {
        // There is nothing to put back if the dialog has never been open, as home_ is still null,
        // or if one of the two objects has already gone with its scene.
        if (!lifted || !home_) return;
        lifted->SetParent(home_, Keep::worldPlace);
        // The index counts among the children of home_, so it can be set only after the move back.
        lifted->SetSiblingIndex(index_);
    }

    Ref<GameObject> home_;
    int index_ = 0;
};

// Hanging from the top bar's lower edge, and among its widgets, so that it follows the bar when it grows.
GameObject& AddTrack(GameObject& screen, AwardGame& award) {
    const Ref<GameObject> bar = screen.FindBelow("TopBar");
    Image& track =
        AddPanel(bar ? *bar : screen, "StarTrack", "ui/panel_inset", Place::At({0.5f, 0}, {0, -70}, {400, 86}));
    GameObject& row = AddRow(track.gameObject(), "Slots", Place::Fill(), 8);
    // The icons are stored in slot order: starWins[0] is TrackStar1, starWins[1] is TrackStar2,
    // and so on.
    for (int slot = 0; slot < AwardGame::kTrackSlots; ++slot)
        award.starWins.push_back(
            AddIcon(row, Text("TrackStar", slot + 1), "icons/star_empty", Place::Sized({kSlot, kSlot})));
    award.star = Sprite::Load("icons/star");
    award.starBlack = Sprite::Load("icons/star_empty");
    award.starPrefab = {"FlyingStar", [](GameObject& star) {
                            Place::Sized({kSlot, kSlot}).ApplyTo(star);
                            // A star in flight must not catch the taps meant for the widgets it
                            // passes over.
                            star.Add<Image>(Sprite::Load("icons/star")).raycastTarget = false;
                        }};
    return track.gameObject();
}

Label& AddLine(GameObject& column, std::string name) {
    return AddLabel(column, std::move(name), "", Place::Sized({560, 64}), Theme::kInk.Sized(34));
}

// The offer of the battle-reward advertisement, whose gift the chest then shows.
void AddBattleReward(GameObject& column, AwardGame& award) {
    GameObject& offer = AddRow(column, "BattleRewardOffer", Place::Sized({560, 110}), 16);
    Button& watch = AddAdButton(offer, "MoreBattleReward", Place::Sized({150, 100}));
    award.supRewardQtyTxt = AddLabel(offer, "BattleRewardSouls", "", Place::Sized({130, 80}), Theme::kInk.Sized(40));
    AddIcon(offer, "BattleRewardIcon", "icons/soul", Place::Sized({70, 70}));
    GiveReward& chest =
        AddChestPanel(ChestScreen(), offer, {.name = "BattleRewardChest", .adRefBattleReward = kBattleRewardAd});
    chest.GiveRewardPanel = chest.RewardPanel;
    // Its chest opens by itself once the advertisement has paid; a tap on it hands out nothing.
    chest.RewardPanel->FindBelow("TapTheChest")->SetActive(false);
    watch.onClick.Subscribe(&chest, &GiveReward::GiveMoreBattleReward);
    chest.continueButton->onClick.Subscribe(&chest, &GiveReward::DeactivateRewards);
}

}  // namespace

void AddResultPanel(GameObject& screen) {
    auto& award = screen.AddChild("AwardGame").Add<AwardGame>();
    GameObject& track = AddTrack(screen, award);

    const Dialog dialog = AddDialog(ChestScreen(), "ResultPanel", Localised("resultTitle_id"), {680, 820});
    dialog.AddCloseButton();
    // The component sits on the root so that opening and closing the dialog triggers its two
    // moves.
    dialog.root.Add<LiftWhileOpen>().lifted = track;
    award.panelResult = dialog.root;
    GameObject& column = AddColumn(dialog.body, "Column", Place::Fill(), 6);
    award.victoryImage = AddIcon(column, "Emblem", "icons/trophy", Place::Sized(kEmblemSize));
    const std::pair<Vec2, Color> bursts[] = {
        {{-60, 20}, Theme::kGold}, {{60, 30}, Theme::kLeaf}, {{0, -40}, Theme::kMine}};
    for (const auto& [at, color] : bursts)
        award.particleEffect.push_back(&AddSparkBurst(award.victoryImage->gameObject(), at, color, 16));
    award.soulQtyAward = AddLine(column, "ResultSouls");
    award.populateUnder = award.soulQtyAward->Get<RectTransform>();
    award.victoryAward = AddLine(column, "ResultCount");
    award.treeAward = AddLine(column, "ResultTree");
    // The lobby's own count of souls is looked up by name; if the screen has none, the field is
    // left as it was.
    if (const Ref<GameObject> souls = screen.FindBelow("Souls")) award.playerSoulQty = souls->Get<Label>();
    AddBattleReward(column, award);

    Button& collect = AddButton(column, "CollectStars", Localised("collectStars_id"), Place::Sized({420, 110}));
    // The button is hidden right after the call, so a second tap can't reach GiveBonus again.
    collect.onClick.Subscribe(&award, [&award, button = Ref<GameObject>(&collect.gameObject())] {
        award.GiveBonus();
        button->SetActive(false);
    });
    // The outcome is read once, while the panel is built, so after a lost battle the button stays
    // hidden. The profile must already exist at this point.
    collect.gameObject().SetActive(PlayerDATA::playerData->win);
    dialog.root.SetActive(false);
}
