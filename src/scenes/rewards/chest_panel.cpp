/*
 * Builds a reward chest as a hidden panel plus a GiveReward on a separate holder, and gives that
 * component the widgets and pictures it works with. The builders write straight into the chest's
 * fields, so the component has to exist before they run. A tap on the chest area reaches
 * GiveTheRewards, and a click on the supplement button reaches GiveMoreReward. When the continue
 * button is activated, the ChestSummary on it asks the chest what it gave and lays that out in a
 * row.
 */
#include "scenes/rewards/chest_panel.h"

#include "frontend/menus/menu_nav.h"
#include "scenes/rewards/advertisements.h"
#include "scenes/widgets/controls.h"
#include "scenes/widgets/sparks.h"

namespace {

constexpr Color kNight = Color::Hex(0x0a140c).WithAlpha(0.9f);
constexpr Vec2 kChestArea{560, 520};
constexpr Vec2 kWideButton{420, 120};
constexpr float kChestScale = 1.35f;
constexpr Color kGainBacking = Theme::kOutline.WithAlpha(0.8f);

// The chest, under a glow that breathes, over the whole width so that a tap anywhere near it counts.
void AddChest(GameObject& panel, GiveReward& chest) {
    // The image is fully transparent and is there to take the taps; the visible chest stands in a
    // box inside it.
    Image& area = AddPanel(panel, "OpenChest", kWhite.WithAlpha(0), Place::Centre({0, 60}, kChestArea));
    MakeButton(area.gameObject()).sinks = false;
    GameObject& coffin = AddBox(area.gameObject(), "Coffin", Place::Fill({0, 0, 0, 80}));
    chest.coffinSKeleton = coffin.Add<Skeleton>(Rig::Load("chest"), "Idle", true);
    chest.coffinSKeleton->unitScale = kChestScale;
    // Goes with the chest when it is emptied.
    AddLabel(coffin, "TapTheChest", Localised("tapChest_id"), Place::Bottom({0, -30}, {640, 60}),
             Theme::kBody.Sized(30));
}

void AddGain(GameObject& panel, GiveReward& chest) {
    chest.txtBackground = AddPanel(panel, "GainBacking", "ui/rounded", Place::Centre({0, 440}, {340, 120}));
    chest.txtBackground->color = kGainBacking;
    GameObject& gain = chest.txtBackground->gameObject();
    chest.imgItem = AddIcon(gain, "GainIcon", "icons/soul", Place::Left({70, 0}, {96, 96}));
    chest.itemQtyTxt = AddLabel(gain, "Gain", "", Place::Fill({124, 8, 20, 8}), Theme::kHeading.Sized(60).Left());

    GameObject& total = AddRow(panel, "Total", Place::Centre({0, -330}, {420, 90}), 14);
    chest.imgItemXposure = AddIcon(total, "TotalIcon", "icons/soul", Place::Sized({84, 84}));
    AddSparkBurst(chest.imgItemXposure->gameObject(), {}, Theme::kGold, 22);
    chest.playrQtyTxt = AddLabel(total, "Total", "", Place::Sized({260, 80}), Theme::kHeading.Sized(54).Left());
}

// What the chest gave, in a row where the chest stood, once it is empty.
class ChestSummary : public Component {
public:
    Ref<GiveReward> chest;
    Ref<GameObject> row;

private:
    // Runs whenever the continue button is activated. The row is emptied first, so that a second
    // showing does not add to the first.
    void OnEnable() override {
        row->DestroyChildren();
        // One box per entry, in the order given, and nothing is merged: entries of 5 and 20 show
        // as "+5" and "+20" side by side, even when both are of the same kind.
        for (const RewardTypeList& entry : chest->Given()) {
            GameObject& gift = AddBox(*row, "Received", Place::Sized({200, 110}));
            // The soul icon merely gets the image made; its sprite is replaced at once by the
            // picture for the entry's kind.
            AddIcon(gift, "ReceivedIcon", "icons/soul", Place::Left({50, 0}, {90, 90})).sprite =
                chest->PictureOf(entry.itemReward);
            AddLabel(gift, "ReceivedQty", Text("+", entry.rewardQty), Place::Fill({100, 10, 0, 10}),
                     Theme::kHeading.Sized(48).Left());
        }
        row->SetActive(true);
    }
    void OnDisable() override {
        // The row is a separate object under the panel and may be gone before this button when the
        // scene is torn down, hence the test.
        if (row) row->SetActive(false);
    }
};

// The component sits on the continue button, so the button's own activation is the signal to fill
// the row and no further call is needed.
void AddSummary(GameObject& panel, GiveReward& chest, Button& next) {
    auto& summary = next.gameObject().Add<ChestSummary>();
    summary.chest = chest;
    summary.row = AddRow(panel, "ReceivedRow", Place::Centre({0, 120}, {640, 110}), 24);
    summary.row->SetActive(false);
}

// Built whatever useSupplementReward says, since that flag is just passed on to the chest. The
// amount on the label and the chest's supQty come from the same setting, so a change to one must
// reach the other.
void AddSupplement(GameObject& panel, GiveReward& chest, int souls) {
    Button& more = AddAdButton(panel, "MoreReward", Place::Centre({0, -320}, kWideButton));
    more.gameObject().Add<MenuNav>();
    AddLabel(more.gameObject(), "MoreRewardText", Text("+", souls), Place::Fill({170, 16, 110, 24}),
             Theme::kBody.Sized(44));
    AddIcon(more.gameObject(), "MoreRewardSoul", "icons/soul", Place::Right({-70, 4}, {76, 76}));
    more.onClick.Subscribe(&chest, &GiveReward::GiveMoreReward);
    chest.supplementReward = more.gameObject();
    more.gameObject().SetActive(false);
}

}  // namespace

GameObject& ChestScreen() {
    constexpr int kOverTheScreens = 20;  // and over a battle's result screens
    struct Made {
        Ref<GameObject> screen;  // null again once its scene has gone
    };
    // One record per engine: the first call makes the screen and later calls return it, so several
    // chests share one canvas. Once the reference has gone null, the next call makes a fresh
    // screen.
    Ref<GameObject>& screen = PerEngine<Made>().screen;
    if (!screen) screen = MakeScreen("ChestScreen", kOverTheScreens);
    return *screen;
}

GiveReward& AddChestPanel(GameObject& screen, GameObject& holder, const ChestSettings& settings) {
    GameObject& panel = AddPanel(screen, settings.name, kNight, Place::Fill()).gameObject();
    auto& chest = holder.Add<GiveReward>();
    chest.RewardPanel = panel;
    AddChest(panel, chest);  // first, so that its button is the panel's first
    AddLabel(panel, "ChestTitle", Localised("chestTitle_id"), Place::Centre({0, 570}, {720, 90}),
             Theme::kHeading.Sized(56).In(Theme::kGold));
    AddGain(panel, chest);
    chest.ChestButton().onClick.Subscribe(&chest, &GiveReward::GiveTheRewards);

    Button& next =
        AddButton(panel, settings.name + "Continue", Localised("continue_id"), Place::Centre({0, -470}, kWideButton));
    // Off before AddSummary puts ChestSummary on it: OnEnable reads the chest and the row, which
    // are set after the component is added.
    next.gameObject().SetActive(false);
    chest.continueButton = next;
    AddSummary(panel, chest, next);
    AddSupplement(panel, chest, settings.supQty);

    chest.rewardTypeLists = settings.rewards;
    chest.storyMode = settings.storyMode;
    chest.useSupplementReward = settings.useSupplementReward;
    chest.useIntersticialAd = settings.useIntersticialAd;
    chest.updatePlayerLobby = settings.updatePlayerLobby;
    chest.supQty = settings.supQty;
    chest.adRefBattleReward = settings.adRefBattleReward;
    chest.giftClip = AudioClip::Load("sounds/gift");
    chest.soulImg = Sprite::Load("icons/soul");
    chest.seedImg = Sprite::Load("icons/seed");
    chest.waterImg = Sprite::Load("icons/water");
    panel.SetActive(false);
    return chest;
}
