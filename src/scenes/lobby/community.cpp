/*
 * Builds two lobby dialogs that can open without a press: the rating prompt and the community
 * news. The prompt has two pages, stars and a store invitation, which a GoogReview component
 * outside the dialog holds as BG1 and BG2; the buttons of both pages call into that component. The
 * news dialog carries a NewsBoard, which reads the database whenever it is enabled and rebuilds
 * its list from the answer. Both builders return a closed dialog and keep the component that opens
 * it on the screen, outside the closed part.
 */
#include "scenes/lobby/community.h"

#include "frontend/menus/menu_nav.h"
#include "frontend/menus/ui_controller.h"
#include "platform/database.h"
#include "scenes/widgets/dialog.h"
#include "services/review/community_news.h"
#include "services/review/goog_review.h"

namespace {

constexpr Vec2 kPrompt{640, 580};
constexpr Vec2 kNews{680, 820};
constexpr int kStars = 5;
constexpr Vec2 kStar{96, 96};
constexpr int kVictoriesBeforeAsking = 3;

// Each star is a button that hands itself to starPos, and the stars go into starButton in the
// order they are made, so Star1 is at index 0.
void AddStarPage(GameObject& page, GoogReview& review) {
    GameObject& column = AddColumn(page, "StarColumn", Place::Fill(), 24);
    AddLabel(column, "RateQuestion", Localised("rateQuestion_id"), Place::Sized({560, 130}), Theme::kInk);
    GameObject& stars = AddRow(column, "Stars", Place::Sized({560, kStar.y}), 10);
    for (int i = 0; i < kStars; ++i) {
        Image& star = AddIcon(stars, "Star" + std::to_string(i + 1), "icons/star_empty", Place::Sized(kStar));
        // The icon is the whole button here, so it has to take the pointer itself.
        star.raycastTarget = true;
        Button& button = MakeButton(star.gameObject());
        button.onClick.Subscribe(&review, [&review, &button] { review.starPos(button); });
        review.starButton.push_back(button);
    }
    GameObject& choices = AddRow(column, "RateChoices", Place::Sized({560, Theme::kTouchSize}), 20);
    AddButton(choices, "NotNow", Localised("notNow_id"), Place::Sized({240, Theme::kTouchSize}), Tone::wood)
        .onClick.Subscribe(&review, &GoogReview::NotNow);
    AddButton(choices, "SendRating", Localised("sendRating_id"), Place::Sized({240, Theme::kTouchSize}))
        .onClick.Subscribe(&review, &GoogReview::AskReview);
}

void AddInvitation(GameObject& page, GoogReview& review) {
    GameObject& column = AddColumn(page, "InvitationColumn", Place::Fill(), 24);
    AddIcon(column, "Soul", "icons/soul", Place::Sized({110, 110}));
    AddLabel(column, "RateOnStore", Localised("rateOnStore_id"), Place::Sized({560, 170}), Theme::kInk);
    Button& rate = AddButton(column, "RateTheGame", Localised("rateTheGame_id"), Place::Sized({400, 96}), Tone::gold);
    // One press has three subscribers, added in this order: open the store, tell the review, close
    // the prompt.
    rate.onClick.Subscribe(&rate.gameObject().Add<UIController>(), &UIController::OpenGooglePlayStore);
    rate.onClick.Subscribe(&review, &GoogReview::AskToReview);
    rate.onClick.Subscribe(&review, &GoogReview::closeReview);
}

// Reads the news each time the panel opens, which it does by itself, unasked: so it shows nothing until they have come,
// and with none to tell, or none to be had (the player is offline), it closes again.
class NewsBoard : public Component {
public:
    Ref<GameObject> list;
    Ref<GameObject> sheet;
    Ref<Image> shade;

private:
    void OnEnable() override {
        // Hides the sheet and the shade but not the root: this component sits on the root, which
        // has to stay active while the read is under way.
        Shown(false);
        // The old rows go first, so that reopening the panel does not list an item twice.
        for (const Ref<GameObject>& item : items_) Destroy(*item);
        items_.clear();
        // Only the answer to the last opening counts.
        Database::Read({"news"}).Then(this, [this, asked = ++reads_](const Task<DataNode>& read) {
            // If the panel opens twice before the first answer comes, that answer holds 1 while
            // reads_ is 2, and is dropped; otherwise both answers would add their rows.
            if (asked != reads_) return;
            // The failure is tested first, so Result is read only after a read that succeeded.
            // Turning the object off also lets the next opening run OnEnable afresh.
            if (read.Failed() || read.Result().Children().empty()) return gameObject().SetActive(false);
            Shown(true);
            const DataNode& news = read.Result();
            // The last key first: the operator's keys, which come in their sorted order, say which is newer.
            for (auto item = news.Children().rbegin(); item != news.Children().rend(); ++item) Show(item->second);
        });
    }
    void Shown(bool shown) {
        sheet->SetActive(shown);
        shade->SetEnabled(shown);
    }
    void Show(const DataNode& item) {
        GameObject& row = AddPanel(*list, "NewsItem", "ui/row", Place::Sized({600, 180})).gameObject();
        AddIcon(row, "NewsLeaf", "icons/leaf", Place::TopLeft({48, -44}, {56, 56}));
        // An item without a title or text gets an empty label, and its row still shows.
        AddLabel(row, "NewsTitle", item["title"].AsText().value_or(""), Place::Fill({90, 14, 20, 116}),
                 Theme::kInk.Sized(32).Left().In(Theme::kOutline));
        AddLabel(row, "NewsText", item["text"].AsText().value_or(""), Place::Fill({90, 66, 20, 14}),
                 Theme::kInk.Sized(25).Left());
        items_.push_back(row);
    }

    std::vector<Ref<GameObject>> items_;
    int reads_ = 0;
};

}  // namespace

GameObject& AddRatingPrompt(GameObject& screen) {
    const Dialog dialog = AddDialog(screen, "RatingPrompt", Localised("rateTitle_id"), kPrompt);
    // Beside the prompt, whose start it has to make while the prompt is closed.
    auto& review = screen.AddChild("RatingKeeper").Add<GoogReview>();
    dialog.AddCloseButton().onClick.Subscribe(&review, &GoogReview::closeReview);
    review.winConditions = kVictoriesBeforeAsking;
    review.Container = dialog.root;
    review.goodStar = Sprite::Load("icons/star");
    review.badStar = Sprite::Load("icons/star_empty");
    review.updatePlayerLobby = true;
    GameObject& starPage = AddBox(dialog.body, "StarPage", Place::Fill());
    GameObject& invitation = AddBox(dialog.body, "Invitation", Place::Fill());
    AddStarPage(starPage, review);
    AddInvitation(invitation, review);
    // The stars come first; the invitation waits, closed, as the second page.
    invitation.SetActive(false);
    review.BG1 = starPage;
    review.BG2 = invitation;
    // Closed at first; its start, on the next frame, opens it when it is time.
    dialog.root.SetActive(false);
    return dialog.root;
}

GameObject& AddCommunityNews(GameObject& screen) {
    const Dialog dialog = AddDialog(screen, "News", Localised("newsTitle_id"), kNews);
    dialog.AddCloseButton();
    GameObject& list = AddScrollList(dialog.body, "NewsList", Place::Fill(), 12);
    auto& board = dialog.root.Add<NewsBoard>();
    board.list = list;
    board.sheet = dialog.sheet;
    board.shade = dialog.root.Get<Image>();
    dialog.root.SetActive(false);

    GameObject& opener = screen.AddChild("CommunityNews");
    opener.Add<MenuNav>().panelToOpen = {dialog.root.RectOrNull()};
    opener.Add<CommunityNews>();
    return dialog.root;
}
