/*
 * Builds the screen on which a player waits for an opponent and hands its changing parts to one
 * WaitingRoom component. The seats are made while the room is being filled in, since it keeps the
 * rank images they return, and the later texts are attached as they are created. Cancelling goes
 * through an OpenScene component on the button itself.
 */
#include "scenes/waiting/waiting_scene.h"

#include "frontend/flow/open_scene.h"
#include "multiplayer/waiting/waiting_room.h"
#include "opponent/bot_initializer.h"
#include "scenes/start/glade.h"
#include "scenes/widgets/controls.h"
#include "scenes/widgets/sound.h"

namespace {

constexpr int kWaitingRoomView = 1;
// Two slots of 330 and the row's gap of 30 take 690 of its width of 700.
constexpr Vec2 kSlot{330, 330};

// A player's place: their rank over their name.
Ref<Image> AddSeat(GameObject& row, int seat, Color tint) {
    GameObject& slot = AddPanel(row, "Seat" + std::to_string(seat), "ui/panel_wood", Place::Sized(kSlot)).gameObject();
    Image& rank = AddIcon(slot, "Rank", "ranks/rank_1", Place::Top({0, -100}, {150, 150}));
    rank.color = tint;
    // The name stays plain text, so markup typed into one shows as characters instead of changing
    // the label.
    AddLabel(slot, "Player " + std::to_string(seat), "...", Place::Bottom({0, 62}, {290, 64}), Theme::kBody.Sized(34))
        .style.richText = false;
    return rank;
}

}  // namespace

void BuildWaitingScene() {
    MakeCamera();
    MakeSound({"lobby"});
    GameObject& screen = MakeScreen("WaitingScreen");
    AddGlade(screen);
    GameObject& board =
        AddPanel(screen, "Board", "ui/panel_parchment", Place::Centre({0, 60}, {740, 1000})).gameObject();
    AddLabel(board, "Title", Localised("waitingTitle_id"), Place::Top({0, -70}, {640, 80}), Theme::kInk.Sized(48));
    AddLabel(board, "PlayerNumb", "1/2", Place::Top({0, -150}, {300, 60}), Theme::kInk.Sized(40));

    GameObject& row = AddRow(board, "Seats", Place::Top({0, -380}, {700, 340}), 30);
    auto& room = GameObject::Create("WaitingRoom").Add<WaitingRoom>();
    // The id is a constant, so each client that builds this scene gives the room's view the same
    // one.
    room.gameObject().Add<NetView>().SetSceneViewId(kWaitingRoomView);
    room.player1Icon = AddSeat(row, 1, kWhite);
    room.player2Icon = AddSeat(row, 2, WaitingRoom::kEmptySeat);
    room.lvl1 = Sprite::Load("ranks/rank_1");
    room.lvl2 = Sprite::Load("ranks/rank_2");
    room.lvl3 = Sprite::Load("ranks/rank_3");
    room.lvl4 = Sprite::Load("ranks/rank_4");

    // Offsets run down from the board's top to each text's centre: the status spans 565 to 635,
    // the countdown 642 to 698, the clue 715 to 865. A taller text needs the next ones moved.
    AddLabel(board, "WaitStatus", "", Place::Top({0, -600}, {600, 70}), Theme::kInk.Sized(46));
    room.countdownTxt = AddLabel(board, "Countdown", "", Place::Top({0, -670}, {600, 56}), Theme::kInk.Sized(32));
    room.clueTxt = AddLabel(board, "Clue", "", Place::Top({0, -790}, {640, 150}), Theme::kInk.Sized(28));
    room.regionTxt = AddLabel(board, "Region", "", Place::Bottom({0, 70}, {600, 40}), Theme::kInk.Sized(22));

    Button& cancel =
        AddButton(screen, "Cancel", Localised("leaveRoom_id"), Place::Bottom({0, 120}, {400, 110}), Tone::red);
    auto& leaving = cancel.gameObject().Add<OpenScene>();
    leaving.useAsLeavingRoom = true;
    cancel.onClick.Subscribe(&leaving, &OpenScene::ChangeScene);
    room.Cancel = cancel.gameObject();

    GameObject::Create("BotInitializer").Add<BotInitializer>();
}
