#include "scenes/lobby/quest_panel.h"

#include "frontend/menus/menu_nav.h"
#include "frontend/text/text_localiser_ui.h"
#include "platform/backend_link.h"
#include "platform/tween.h"
#include "profile/player_data.h"
#include "scenes/balance/quest_table.h"
#include "scenes/rewards/chest_panel.h"
#include "scenes/widgets/dialog.h"
#include "services/quests/achievement_listener.h"
#include "services/quests/achive_notification.h"

namespace {

constexpr Vec2 kPanel{720, 1160};
constexpr Vec2 kRow{612, 176};
constexpr Vec2 kClaim{176, 96};
constexpr float kMiddle = 128;                 // where the texts begin
constexpr float kMiddleRight = 200;            // the claim button's column
constexpr Color kDone = Color::Hex(0xe4ffb8);  // the row of a quest whose reward is taken
constexpr float kPopSeconds = 0.22f;

// The picture of each quest, in the order of `QuestName`.
constexpr const char* kPictures[] = {
    "icons/flag",      "icons/trophy",    "icons/seed",      "cards/spikeep",  "icons/tree",
    "cards/arrowTree", "cards/saberTree", "cards/canonTree", "cards/manaTree", "cards/motherTree",
    "icons/swords",    "icons/medal",     "icons/soul",
};
static_assert(std::size(kPictures) == MemberNames(QuestName{}).names.size());

const char* const kCurrencyIcons[] = {"icons/soul", "icons/seed", "icons/water"};

// Says how far the row's quest has come: "3/10", full once it is complete.
class QuestCount : public Component {
public:
    Ref<VorlanthAchievementListener> row;
    Ref<Label> count;
    Ref<Image> back;

private:
    void Update() override {
        const AchievementListenerId& quest = row->achievementListenerId;
        const bool complete = row->Unlocked() || row->Finished();
        const int shown = complete ? quest.scoreToUnlock : std::min(quest.currentScore, quest.scoreToUnlock);
        count->text = Text(shown, "/", quest.scoreToUnlock);
        back->color = row->Finished() ? kDone : kWhite;
    }
};

// A word at the head of the list when there is something to say about all of it: the profile still loading, the
// server out of reach (the progress waits on this device), or every quest done.
class QuestStatus : public Component {
public:
    Ref<Label> words;
    std::vector<Ref<VorlanthAchievementListener>> rows;

private:
    void Update() override {
        const char* key = Say();
        words->gameObject().SetActive(key != nullptr);
        if (key) words->text = TextLocaliserUI::TranslateDynamically(key);
    }
    const char* Say() const {
        if (!PlayerDATA::playerData || !PlayerDATA::playerData->cloudConnected) return "loading_id";
        if (BackendLink::CurrentTrouble() != BackendLink::Trouble::none) return "questsOffline_id";
        const bool allDone = std::ranges::all_of(rows, [](const auto& row) { return row && row->Finished(); });
        return allDone ? "questsAllDone_id" : nullptr;
    }
};

// What the claim pays, from the left under the bar: a gift, then each currency's picture and count.
void AddRewardPreview(GameObject& row, const std::vector<RewardTypeList>& reward) {
    constexpr float kIcon = 40, kDigit = 16, kGap = 6;
    std::vector<std::pair<const char*, std::string>> entries{{"rewards/gift", ""}};
    for (const RewardTypeList& entry : reward)
        entries.emplace_back(kCurrencyIcons[static_cast<int>(entry.itemReward) - 1], Text(entry.rewardQty));
    float width = 0;
    for (const auto& [icon, qty] : entries) width += kIcon + kGap + (qty.empty() ? 0 : qty.size() * kDigit + kGap);
    GameObject& line = AddRow(row, "Reward", Place::TopLeft({kMiddle + width / 2, -150}, {width, 40}), kGap);
    for (const auto& [icon, qty] : entries) {
        AddIcon(line, "RewardIcon", icon, Place::Sized({kIcon, kIcon}));
        if (!qty.empty())
            AddLabel(line, "RewardQty", qty, Place::Sized({qty.size() * kDigit + kGap, 36}),
                     Theme::kInk.Sized(26).Left());
    }
}

// The chest that the claim opens, on the scene's chest screen; its continue sets it back and closes it.
void AddRowChest(GameObject& row, VorlanthAchievementListener& listener, const QuestTable::Quest& quest) {
    GiveReward& chest = AddChestPanel(
        ChestScreen(), row,
        {.name = "QuestChest" + std::string(NameOf(quest.quest)), .rewards = quest.reward, .updatePlayerLobby = true});
    listener.giveRewardGO = chest.RewardPanel;
    static_cast<ChestLook&>(listener) = chest;
    chest.continueButton->onClick.Subscribe(&listener, &VorlanthAchievementListener::ReinitReward);
}

VorlanthAchievementListener& AddQuestRow(GameObject& list, const QuestTable::Quest& quest) {
    const std::string name(NameOf(quest.quest));
    Image& back = AddPanel(list, name + "Row", "ui/row", Place::Sized(kRow));
    GameObject& row = back.gameObject();
    // First of the row's buttons, as the row expects.
    Button& claim =
        AddButton(row, "Claim" + name, Localised("questClaim_id"), Place::Right({-104, 0}, kClaim), Tone::wood);
    claim.interactable = false;
    claim.gameObject().GetInChildren<Label>(Among::all)->style.wrap = false;  // a state's word shrinks, whole

    AddIcon(row, "Picture", kPictures[static_cast<int>(quest.quest)], Place::Left({66, 0}, {100, 100}));
    const Theme::Lettering title = Theme::kInk.Sized(30).Left().In(Theme::kOutline);
    AddLabel(row, "Title", Localised(name + "Quest_id"), Place::Fill({kMiddle, 12, kMiddleRight, 124}), title);
    AddLabel(row, "Goal", Localised(name + "QuestGoal_id"), Place::Fill({kMiddle, 52, kMiddleRight, 84}),
             Theme::kInk.Sized(22).Left());
    const float barWidth = kRow.x - kMiddle - kMiddleRight - 8;
    Image& fill = AddBar(row, Place::TopLeft({kMiddle + barWidth / 2, -110}, {barWidth, 34}), Theme::kLeaf);
    fill.fillAmount = 0;
    Label& count = AddLabel(*fill.gameObject().Parent(), "Count", "", Place::Fill(), Theme::kBody.Sized(22));
    AddRewardPreview(row, quest.reward);

    auto& listener = row.Add<VorlanthAchievementListener>();
    listener.achievementListenerId = {.achievementId = quest.quest, .scoreToUnlock = quest.scoreToUnlock};
    listener.progressImg = fill;
    claim.onClick.Subscribe(&listener, &VorlanthAchievementListener::GetReward);
    AddRowChest(row, listener, quest);

    auto& shown = row.Add<QuestCount>();
    shown.row = listener;
    shown.count = count;
    shown.back = back;
    return listener;
}

// The red dot in the corner of the bar's quest button.
Image& AddRedDot(GameObject& bar) {
    GameObject& button = *bar.FindBelow("OpenQuests");
    Image& dot = AddIcon(button, "QuestsRedDot", "ui/badge", Place::TopRight({-14, -14}, {46, 46}));
    dot.color = Theme::kTheirs;
    AddLabel(dot.gameObject(), "Mark", "!", Place::Fill(), Theme::kBody.Sized(30));
    dot.gameObject().SetActive(false);
    return dot;
}

// The parked panel comes on the screen, springing to its size as a dialog does, with its list from the top.
void OpensWith(GameObject& bar, const Dialog& dialog, GameObject& list) {
    Button& opener = *bar.FindBelow("OpenQuests")->Get<Button>();
    auto& navigation = opener.gameObject().Add<MenuNav>();
    navigation.hideShow = true;
    navigation.panelToOpen = {dialog.root.RectOrNull()};
    opener.onClick.Subscribe(&navigation, &MenuNav::OpenPanel);
    opener.onClick.Subscribe(&dialog.sheet,
                             [sheet = Ref<GameObject>(&dialog.sheet), rows = Ref<RectTransform>(list.RectOrNull())] {
                                 rows->SetAnchoredPosition({});
                                 sheet->SetLocalScale({0.85f, 0.85f});
                                 Tween::Scale(*sheet, 1, kPopSeconds).WithEase(Ease::outBack);
                             });
}

}  // namespace

GameObject& AddQuestPanel(GameObject& screen, GameObject& bar) {
    const Dialog dialog = AddDialog(screen, "Quests", Localised("QuestsShortcut_id"), kPanel);
    dialog.AddCloseButton().gameObject().Get<MenuNav>()->hideShow = true;
    GameObject& list = AddScrollList(dialog.body, "QuestList", Place::Fill(), 10);

    auto& status = list.Add<QuestStatus>();
    status.words = AddLabel(list, "QuestStatus", "", Place::Sized({kRow.x, 90}), Theme::kInk.Sized(28));
    for (const QuestTable::Quest& quest : QuestTable::Get().quests) status.rows.push_back(AddQuestRow(list, quest));

    auto& notification = dialog.root.Add<AchiveNotification>();
    notification.redDot = AddRedDot(bar);
    OpensWith(bar, dialog, list);
    dialog.root.RectOrNull()->SetAnchoredPosition({-999, 999});
    return dialog.root;
}
