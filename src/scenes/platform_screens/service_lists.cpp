/*
 * Makes two dialogs, for achievements and for scores, that open on the platform's show events.
 * Both share ListDialog, which starts with a loading word and, when the load ends, shows rows or a
 * word about why there are none. The functions at the end supply the load and the function that
 * turns its result into rows.
 */
#include "scenes/platform_screens/service_lists.h"

#include "frontend/text/text_localiser_ui.h"
#include "platform/game_services.h"
#include "platform/text_format.h"
#include "scenes/widgets/dialog.h"
#include "services/platform_achievement.h"

namespace {

constexpr float kRowWidth = 610;

// A dialog whose rows come from the backend, with a word on it while there are none.
struct ListDialog {
    ListDialog(GameObject& screen, const std::string& name, const std::string& titleKey, const std::string& icon) {
        const Dialog dialog = AddDialog(screen, name, Localised(titleKey), {720, 1140});
        dialog.AddCloseButton();
        root = dialog.root;
        rows = AddScrollList(dialog.body, name + "List", Place::Fill(), 8);
        status = AddLabel(dialog.body, "Status", "", Place::Centre({0, -50}, {520, 140}), Theme::kInk.Sized(32));
        AddIcon(status->gameObject(), "Icon", icon, Place::Top({0, 110}, {200, 200}));
        root->SetActive(false);
    }

    // The rows are emptied and scrolled back to the start before loading, so an earlier list never
    // shows under the loading word.
    template <class T>
    void Open(const Task<T>& load, void (*addRows)(GameObject&, const T&)) const {
        root->SetActive(true);
        rows->DestroyChildren();
        rows->RectOrNull()->SetAnchoredPosition({});
        Say("loading_id");
        // The handler keeps a copy of this struct, which is just three Refs, because the load may
        // end after the caller's own copy has gone.
        load.Then(root, [*this, addRows](const Task<T>& loaded) {
            // Emptied again because the dialog may have been opened twice before the first load
            // ended; the later answer then replaces the rows instead of adding to them.
            rows->DestroyChildren();
            if (loaded.Failed()) return Say("troubleUnreachable_id");
            addRows(*rows, loaded.Result());
            // An empty result counts as an answer too and gets its own word. Achievements have a
            // row whether won or not, so this word is meant for scores.
            rows->ChildCount() == 0 ? Say("noScores_id") : status->gameObject().SetActive(false);
        });
    }

    void Say(const char* key) const {
        status->gameObject().SetActive(true);
        status->text = TextLocaliserUI::TranslateDynamically(key);
    }

    Ref<GameObject> root;
    Ref<GameObject> rows;
    Ref<Label> status;
};

void AddAchievementRow(GameObject& rows, const std::string& name, bool unlocked) {
    Image& back = AddPanel(rows, name, "ui/row", Place::Sized({kRowWidth, 132}));
    if (unlocked) back.color = Color::Hex(0xe4ffb8);
    GameObject& row = back.gameObject();
    AddIcon(row, "Medal", "icons/medal", Place::Left({66, 2}, {92, 92})).material.grayscaleAmount = unlocked ? 0 : 1;
    AddIcon(row, unlocked ? "Unlocked" : "Locked", unlocked ? "icons/check" : "icons/lock",
            Place::Left({98, -30}, {44, 44}));
    const Theme::Lettering title = Theme::kInk.Sized(32).Left().In(Theme::kOutline);
    AddLabel(row, "Title", Localised(name + "Title_id"), Place::Fill({132, 14, 20, 76}), title);
    AddLabel(row, "Goal", Localised(name + "Goal_id"), Place::Fill({132, 56, 20, 16}), Theme::kInk.Sized(24).Left());
}

// Those won come first.
void AddAchievementRows(GameObject& rows, const std::vector<std::string>& unlockedIds) {
    // The first pass adds the unlocked achievements and the second the rest, each in the order of
    // the enum. An unlocked id that matches no member adds no row.
    for (const bool unlocked : {true, false}) {
        for (PlatformAchievement achievement : AllMembers<PlatformAchievement>()) {
            const std::string setting = NameOf(achievement);
            if ((std::ranges::count(unlockedIds, IdOf(achievement)) > 0) != unlocked) continue;
            // Cuts the ending off the member's name, so "XAchievementId" becomes "X" and its texts
            // are found under "XTitle_id" and "XGoal_id". A name without the ending is kept whole,
            // as rfind then gives npos.
            AddAchievementRow(rows, setting.substr(0, setting.rfind("AchievementId")), unlocked);
        }
    }
}

void AddScoreRows(GameObject& rows, const std::vector<GamePlatform::Score>& scores) {
    constexpr Color kPodium[] = {Theme::kGold, Color::Hex(0xd5dde6), Color::Hex(0xe0975a)};
    for (const GamePlatform::Score& score : scores) {
        Image& back = AddPanel(rows, "Score", "ui/row", Place::Sized({kRowWidth, 100}));
        if (score.mine) back.color = Color::Hex(0xc9f2ff);
        GameObject& row = back.gameObject();
        Image& badge = AddIcon(row, "Badge", "ui/badge", Place::Left({58, 2}, {68, 68}));
        // The bounds keep the index inside the three colours: rank 1 takes the first and rank 3
        // the last, while rank 0 or rank 4 gets the wood colour.
        badge.color = score.rank >= 1 && score.rank <= 3 ? kPodium[score.rank - 1] : Theme::kWood;
        AddLabel(badge.gameObject(), "Rank", Text(score.rank), Place::Fill(8)).style.wrap = false;
        Label& name = AddLabel(row, "Name", score.name, Place::Fill({108, 10, 180, 14}), Theme::kInk.Sized(32).Left());
        // Markup in a player's name is shown as plain characters, and a long name stays on one
        // line.
        name.style.richText = name.style.wrap = false;
        AddLabel(row, "Victories", Text(score.value), Place::Right({-132, 2}, {90, 50}), Theme::kInk.Sized(34).Right());
        AddIcon(row, "Icon", "icons/swords", Place::Right({-50, 2}, {56, 56}));
    }
}

}  // namespace

void AddAchievementsScreen(GameObject& screen) {
    const ListDialog dialog(screen, "Achievements", "achievements_id", "icons/medal");
    GamePlatform::OnShowAchievements().Subscribe(
        &screen, [dialog] { dialog.Open(GamePlatform::LoadUnlockedAchievements(), AddAchievementRows); });
}

void AddScoresScreen(GameObject& screen) {
    const ListDialog dialog(screen, "Scores", "mostVictories_id", "icons/podium");
    GamePlatform::OnShowLeaderboard().Subscribe(&screen, [dialog](const std::string& leaderboardId) {
        dialog.Open(GamePlatform::LoadScores(leaderboardId), AddScoreRows);
    });
}
